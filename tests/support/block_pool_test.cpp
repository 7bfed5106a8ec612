/*
 * Checks how the pool grows, runs out and reuses what is released.
 */
#include "support/block_pool.h"

#include <gtest/gtest.h>

namespace quillbox {
namespace {

TEST(BlockPool, GrowsByBlocksUpToItsLimit) {
  // A block holds 100 items, so two blocks end at 200. Addresses need to rise just within a block.
  BlockPool<long, 2> pool;
  void* last = nullptr;
  for (int i = 0; i < 200; ++i) {
    void* next = pool.Allocate();
    ASSERT_TRUE(next && (i % 100 == 0 || next > last));
    ASSERT_EQ(pool.Blocks(), i / 100 + 1);
    last = next;
  }
  EXPECT_EQ(pool.Allocate(), nullptr);
  pool.Release(last);
  EXPECT_EQ(pool.Allocate(), last);
}

TEST(BlockPool, IgnoresNullAndASecondRelease) {
  BlockPool<long, 1> pool;
  void* first = pool.Allocate();
  pool.Release(first);
  pool.Release(nullptr);
  // If this counted, the same item would be handed out twice.
  pool.Release(first);
  EXPECT_EQ(pool.Allocate(), first);
  EXPECT_NE(pool.Allocate(), first);
}

}  // namespace
}  // namespace quillbox

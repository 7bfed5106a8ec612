/*
 * Walks a catalog file from its home block through the four index trees and reports broken
 * structure as test failures. CheckPage visits keys in order, going down into child pages between
 * the items, while Claim records each page used and CheckItem collects the entries. A failed
 * assertion leaves just the function it is in, so the walk goes on elsewhere.
 */
#include "tests/support/catalog_checker.h"

#include <set>

#include "tests/support/scratch_directory.h"

namespace quillbox {
namespace {

class Checker {
 public:
  explicit Checker(const std::string& path) : file(ReadFile(path)) {}

  void CheckHomeBlock(std::array<CheckedIndex, 4>& indexes) {
    ASSERT_EQ(file.substr(0, 8), "QUILV000");
    for (int i = 0; i < 4; ++i) {
      if (const int root = At(8 + 4 * i)) CheckPage(indexes[i], root, 0, 0, 1);
    }
    // The list of free pages starts at 28, and 28 + 4 * 249 = 1024 fills the block exactly.
    ASSERT_THAT(At(24), testing::AllOf(testing::Ge(0), testing::Le(249)));
    for (int i = 0; i < At(24); ++i) Claim(At(28 + 4 * i));
  }

 private:
  int At(int offset) const { return Int32At(file, offset); }

  bool Claim(int page) {
    // Page 0 is the home block, so it can be neither a tree page nor a free one.
    const bool valid = page > 0 && page % 1024 == 0 && page + 1024 <= std::ssize(file);
    if (valid && used.insert(page).second) return true;
    ADD_FAILURE() << "page " << page << " is misplaced or used twice";
    return false;
  }

  void CheckPage(CheckedIndex& index, int page, int parent, int place, int level) {
    // Stopping at a page already claimed also keeps a loop of links from recursing forever.
    if (!Claim(page)) return;
    ++index.pages;
    const int size = At(page);
    ASSERT_TRUE(size >= (parent ? 10 : 1) && size <= 20) << "page " << page << " holds " << size;
    ASSERT_EQ(At(page + 8), parent) << "page " << page;
    ASSERT_TRUE(parent == 0 || At(page + 12) == place) << "page " << page;

    const bool leaf = At(page + 4) == 0;
    if (leaf) {
      if (index.levels == 0) index.levels = level;
      ASSERT_EQ(level, index.levels) << "page " << page;
      index.leafSizes.push_back(size);
    } else {
      // The child before the first item has place -1; the others carry the number of the item they
      // follow.
      CheckPage(index, At(page + 4), page, -1, level + 1);
    }
    for (int i = 0; i < size; ++i) {
      const int item = page + 16 + 48 * i;
      CheckItem(index.entries, item);
      ASSERT_EQ(At(item + 44) == 0, leaf) << "page " << page;
      if (!leaf) CheckPage(index, At(item + 44), page, i, level + 1);
    }
  }

  void CheckItem(Entries& entries, int item) {
    const std::string key = file.c_str() + item;
    ASSERT_LT(key.size(), 36U);
    // The last key may come from another page, so this checks order across pages and rules out
    // duplicates.
    ASSERT_TRUE(entries.empty() || KeyOrder()(entries.rbegin()->first, key)) << key;
    ASSERT_LE(At(item + 40) + At(item + 36), std::ssize(file)) << key;
    entries.emplace_hint(entries.end(), key, file.substr(At(item + 40), At(item + 36)));
  }

  std::string file;
  std::set<int> used;
};

}  // namespace

std::array<CheckedIndex, 4> CheckCatalog(const std::string& path) {
  std::array<CheckedIndex, 4> indexes;
  Checker(path).CheckHomeBlock(indexes);
  return indexes;
}

}  // namespace quillbox

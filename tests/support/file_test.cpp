/*
 * Swaps the pread and pwrite entries of diskCalls for misbehaving ones, to check that File
 * finishes interrupted or one-byte transfers and turns a write of zero bytes into EIO.
 */
#include "support/file.h"

#include <fcntl.h>

#include "tests/support/scratch_directory.h"

namespace quillbox {
namespace {

using FileTest = InScratchDirectory;

// Moves one byte at a time, and is interrupted before each.
template <auto Call, typename Buffer>
ssize_t Trickle(int fd, Buffer buffer, size_t, off_t offset) {
  static bool interrupted = false;
  // Each instantiation has its own flag, so reads and writes separately alternate between EINTR
  // and one byte moved.
  interrupted = !interrupted;
  return interrupted ? FailWith<EINTR, ssize_t>() : Call(fd, buffer, 1, offset);
}

TEST_F(FileTest, SurvivesShortTransfersAndInterruptions) {
  diskCalls.pread = Trickle<::pread, void*>;
  diskCalls.pwrite = Trickle<::pwrite, const void*>;
  File file;
  ASSERT_TRUE(file.Open("f", O_RDWR | O_CREAT, 0600));
  EXPECT_TRUE(file.WriteAt(0, "abcdef"));
  std::string buffer(4, '?');
  EXPECT_EQ(file.ReadAt(1, buffer), 4);
  EXPECT_EQ(buffer, "bcde");
}

TEST_F(FileTest, ATransferThatStopsWithoutAReasonIsAnInputOutputError) {
  // errno is left alone here, so the EIO must come from File.
  diskCalls.pwrite = [](int, const void*, size_t, off_t) { return ssize_t{0}; };
  File file;
  ASSERT_TRUE(file.Open("f", O_RDWR | O_CREAT, 0600));
  EXPECT_FALSE(file.WriteAt(0, "a"));
  EXPECT_EQ(errno, EIO);
}

}  // namespace
}  // namespace quillbox

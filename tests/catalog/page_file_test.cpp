/*
 * Tests the page cache and the record storage beneath the trees, without a tree. Pages are named
 * by file offset, and indexing one loads it and makes it the most recently used of fifty. A
 * changed page that is new may be written when it is evicted, while one changed in place waits for
 * the close.
 */
#include "catalog/page_file.h"

#include <fcntl.h>

#include "tests/support/scratch_directory.h"

namespace quillbox {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

std::vector<std::string> transfers;

class PageFileTest : public InScratchDirectory {
 protected:
  void OpenWithSize(size_t size) {
    WriteFile("f", std::string(size, 'x'));
    ASSERT_EQ(file.open("f", Direction::inout, O_RDWR, 0, false), openold);
  }

  void Touch(int first, int last) {
    for (int n = first; n <= last; ++n) file[n * 1024];
  }

  void Change(int n) {
    file[n * 1024]->size = n;
    file(n * 1024)->isdirty = true;
  }

  static void LogTransfers() {
    transfers.clear();
    diskCalls.pread = [](int fd, void* buffer, size_t size, off_t offset) {
      transfers.push_back("read " + std::to_string(offset / 1024));
      return pread(fd, buffer, size, offset);
    };
    diskCalls.pwrite = [](int fd, const void* buffer, size_t size, off_t offset) {
      transfers.push_back("write " + std::to_string(offset / 1024));
      return pwrite(fd, buffer, size, offset);
    };
  }

  PageFile file;
};

TEST_F(PageFileTest, EvictsTheLeastRecentOfFiftyPagesAndHoldsBackThoseChangedInPlace) {
  OpenWithSize(60 << 10);
  file.MarkNew(3 * 1024);
  Touch(1, 2);
  Change(3);
  Change(4);
  Touch(5, 50);
  LogTransfers();
  // Touching 1 again leaves 2 as the oldest, which is unchanged and makes room for 51 without a
  // write. Page 3 is marked new, so it is written to make room for 52. Reading it back passes over
  // 4, changed in place, and evicts 5.
  Touch(1, 1);
  Touch(51, 52);
  EXPECT_EQ(file[3 * 1024]->size, 3);
  EXPECT_EQ(file[4 * 1024]->size, 4);
  Change(1);
  Change(9);
  file.close();
  file.close();
  EXPECT_THAT(transfers, ElementsAre("read 51", "write 3", "read 52", "read 3", "write 9",
                                     "write 4", "write 1"));
}

TEST_F(PageFileTest, AnAppendedPageIsNotHeldBack) {
  OpenWithSize(60 << 10);
  file.NewPage();
  Change(60);
  Touch(1, 50);
  // The file is still open here: 50 other pages pushed page 60 out, and that alone wrote it.
  EXPECT_EQ(Int32At(ReadFile("f"), 60 << 10), 60);
}

TEST_F(PageFileTest, AppendsPagesAtTheNextMultipleOfThePageSize) {
  OpenWithSize(1030);
  EXPECT_EQ(file.NewPage(), 2048);
  EXPECT_EQ(file.NewPage(), 3072);
  EXPECT_EQ(ReadFile("f"), std::string(1030, 'x') + std::string(4096 - 1030, '\0'));
}

TEST_F(PageFileTest, RewritesARecordInPlaceOnlyIfItFits) {
  OpenWithSize(1);
  EXPECT_EQ(file.WriteRecord(""), (DiskRecord{0, 1}));
  DiskRecord record = file.WriteRecord("abc").value();
  EXPECT_EQ(file.ReWriteRecord(record, "de"), (DiskRecord{2, 1}));
  // The call before cut the record to two bytes, so three no longer fit and go to the end, and the
  // c stays behind.
  EXPECT_EQ(file.ReWriteRecord(record, "fgh"), (DiskRecord{3, 4}));
  EXPECT_EQ(ReadFile("f"), "xdecfgh");

  std::string buffer(2, '?');
  EXPECT_EQ(file.ReadRecord({3, 4}, buffer), 2);
  EXPECT_EQ(buffer, "fg");
}

TEST_F(PageFileTest, PageFailuresEndTheProgramWithTheirOwnMessages) {
  OpenWithSize((60 << 10) + 1);
  // Page 1 is new, changed and the oldest, so loading a 51st page has to write it.
  file.MarkNew(1024);
  Change(1);
  Touch(2, 50);
  EXPECT_EXIT((file[61 * 1024]), ExitedWithCode(EIO), "^%%% PageRead error: page no. = 62464\n$");
  diskCalls.pwrite = FailWith<ENOSPC>;
  const auto full = ExitedWithCode(ENOSPC);
  EXPECT_EXIT(Touch(51, 51), full, "^%%% PageWrite error: page no. = 1024\n$");
  // The file ends one byte into the block at 61440, so the new page would be at 62464.
  EXPECT_EXIT(file.NewPage(), full, "^%%% PageWrite error: page no. = 62464\n$");
  EXPECT_EXIT(file.close(), full, "^%%% PageWrite error\\. Page no. = 1024\n$");
  diskCalls = {};
}

TEST_F(PageFileTest, RefusesToGrowPastTheLargestOffset) {
  WriteFile("f", "");
  // This sets the size without writing data. Five more bytes would end past INT32_MAX, four end
  // exactly there.
  std::filesystem::resize_file("f", INT32_MAX - 4);
  file.open("f", Direction::inout, O_RDWR, 0, false);
  EXPECT_FALSE(file.WriteRecord("12345"));
  EXPECT_EQ(errno, EFBIG);
  EXPECT_EQ(file.WriteRecord("1234"), (DiskRecord{4, INT32_MAX - 4}));
  EXPECT_EXIT(file.NewPage(), ExitedWithCode(EFBIG), "PageWrite error");
}

}  // namespace
}  // namespace quillbox

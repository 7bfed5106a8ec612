/*
 * Checks what reaches the disk and in which order, by putting fake system calls into diskCalls. A
 * commit first writes the pages that the committed tree does not use, syncs, then overwrites old
 * pages and the home block and syncs again. Further tests make calls fail, replace the file under
 * an open catalog, and run readers beside the writer. A hook stays in place until diskCalls is
 * assigned again.
 */
#include <cstdio>

#include "catalog/open_catalog.h"
#include "tests/catalog/catalog_fixture.h"

namespace quillbox {
namespace {

using Durability = WithCatalog;
using testing::ExitedWithCode;

std::string events;

void LogWrites() {
  events.clear();
  diskCalls.pwrite = [](int fd, const void* buffer, size_t size, off_t offset) {
    // The home block is at offset 0, and a write elsewhere is logged as a page. Syncs are only
    // logged, not carried out.
    events += offset == 0 ? "home " : "page ";
    return pwrite(fd, buffer, size, offset);
  };
  diskCalls.fsync = [](int) {
    events += "sync ";
    return 0;
  };
}

TEST_F(Durability, NewPagesReachTheDiskBeforeAnythingIsOverwritten) {
  const auto commit = [&] {
    LogWrites();
    EXPECT_TRUE(tree->Commit());
    CheckCatalog("cat");
    return events;
  };
  InsertRange(1, 20);
  EXPECT_EQ(commit(), "page sync home sync ");
  InsertRange(21, 21);
  // The 21st key splits the full page: the new leaf and root go out before the sync, the halved
  // leaf and the home block after it.
  EXPECT_EQ(commit(), "page page sync page home sync ");

  // Two pages are freed and taken again: first within one change, then in two.
  tree->DeleteId(Numbered(21));
  InsertRange(21, 21);
  // The committed tree still uses both pages, so they may be overwritten only after the sync. Once
  // the deletion has a commit of its own, as below, they are unused and go out first, like new
  // ones.
  EXPECT_EQ(commit(), "sync page page page home sync ");
  tree->DeleteId(Numbered(21));
  commit();
  InsertRange(21, 21);
  EXPECT_EQ(commit(), "page page sync page home sync ");

  // A split that takes a listed page changes the home block, though the root stays.
  tree->InsertTitle("t", Record("r"));
  commit();
  tree->DeleteTitle("t");
  commit();
  InsertRange(22, 32);
  EXPECT_EQ(commit(), "page sync page page home sync ");

  tree->InsertTitle("t", Record("r"));
  LogWrites();
  Close();
  // Closing writes what is pending but does not sync.
  EXPECT_EQ(events, "page home ");

  LogWrites();
  Reopen();
  Close();
  EXPECT_EQ(events, "");
}

TEST_F(Durability, AnAppendThatFailsHalfwayLeavesTheIndexAsItWas) {
  tree->InsertId("a", Record("old"));
  diskCalls.pwrite = [](int fd, const void* buffer, size_t, off_t offset) {
    // The first call writes one byte and leaves the failure to the next. The child process makes
    // this switch for itself, so the parent still has the half write ahead for its own try.
    diskCalls.pwrite = FailWith<ENOSPC>;
    return pwrite(fd, buffer, 1, offset);
  };
  EXPECT_EXIT(tree->InsertId("a", Record("new")), ExitedWithCode(ENOSPC),
              "^Error: No space left on device PageFile::WriteRecord\n$");

  int reported = 0;
  tree->ErrorFun() = [&](ErrKind, const char*) { reported = errno; };
  EXPECT_EQ(tree->InsertId("a", Record("new")), DiskRecord());
  EXPECT_EQ(reported, ENOSPC);
  diskCalls = {};
  tree->InsertId("b", Record("later"));
  EXPECT_EQ(Ids().entries, (Entries{{"A", "old"}, {"B", "later"}}));
}

TEST_F(Durability, FailuresOfTheHomeBlockTheSyncAndTheCloseAreReported) {
  diskCalls.pwrite = FailWith<ENOSPC>;
  EXPECT_EXIT(Close(), ExitedWithCode(ENOSPC), "PageFile::ReWriteRecord");
  EXPECT_EXIT(OpenCatalogOrExit("new", ReadWrite | Create), ExitedWithCode(ENOSPC), "No space");
  EXPECT_FALSE(std::filesystem::exists("new"));
  diskCalls = {.fsync = FailWith<EDQUOT>};
  EXPECT_EXIT(tree->Commit(), ExitedWithCode(EDQUOT), "PageFile::Sync");
  diskCalls = {.close = FailWith<EIO>};
  EXPECT_EXIT(Close(), ExitedWithCode(EIO), "PageFile::close");
  diskCalls = {};
}

TEST_F(Durability, AChangeToAFileWithNoNameLeftFails) {
  InsertRange(1, 1);
  std::filesystem::rename("cat", "renamed");
  // A renamed file still has a name; it loses its last one when the other file is moved over it.
  EXPECT_TRUE(tree->Commit());

  WriteFile("other", "");
  std::filesystem::rename("other", "renamed");
  InsertRange(2, 2);
  EXPECT_EXIT(tree->Commit(), ExitedWithCode(ENOENT), "the catalog was removed or replaced");
}

TEST_F(Durability, AReaderNoticesAnyChangeAndDoesNotTakeItForDamage) {
  InsertRange(1, 21);
  tree->Commit();
  const auto written = std::chrono::file_clock::now();
  std::filesystem::last_write_time("cat", written);
  vBTree reader("cat", ReadOnly, 0);
  EXPECT_GT(std::chrono::file_clock::now(), written + std::chrono::milliseconds(10))
      << "a coarse clock would give the next write the same time";
  Reopen();
  reader.FailIfChanged();

  tree->DeleteId(Numbered(1));  // appends nothing, and empties the root that the reader knows
  tree->Commit();
  EXPECT_EXIT(reader.FailIfChanged(), ExitedWithCode(EAGAIN), "^The catalog changed");
  EXPECT_EXIT(reader.CountPages(), ExitedWithCode(EAGAIN), "^The catalog changed");
}

TEST_F(Durability, ThereIsOneWriterAtATimeAndAnyNumberOfReaders) {
  EXPECT_EXIT(OpenCatalogOrExit("cat", ReadWrite), ExitedWithCode(EWOULDBLOCK),
              "^Could not open cat: The catalog is in use");
  const vBTree reader("cat", ReadOnly, 0);
  EXPECT_EQ(reader.OpenStat(), openold);

  // A child that outlives the writer must not keep the lock alive.
  FILE* child = popen("yes '' 2>/dev/null", "r");
  // The first line proves that the child is running, with whatever open files it inherited. pclose
  // later ends it by closing the pipe.
  ASSERT_EQ(fgetc(child), '\n');
  Reopen();
  EXPECT_EQ(tree->OpenStat(), openold);
  pclose(child);
}

TEST_F(Durability, AReaderSeesRecordsAppendedAfterItOpened) {
  InsertRange(1, 1);
  tree->Commit();
  vBTree reader("cat", ReadOnly, 0);
  // This record lies past the end of the file as it was when the reader opened.
  tree->InsertId("later", Record("news"));
  tree->Commit();
  CoreItem item;
  ASSERT_TRUE(reader.SearchId("later", item));
  EXPECT_EQ(item.data.bytes(), "news");
}

}  // namespace
}  // namespace quillbox

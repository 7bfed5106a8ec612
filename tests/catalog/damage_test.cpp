/*
 * Patches single fields of a sound catalog file and checks that the program stops with an error
 * message where it meets them. ReopenWith starts from the sound bytes each time, so damage does
 * not add up, and operations expected to exit run in a child process that leaves the test's own
 * tree as it was. Walk descends from the root, while List steps from key to key and also needs the
 * links back to the parents.
 */
#include <random>

#include "tests/catalog/catalog_fixture.h"

namespace quillbox {
namespace {

using testing::ExitedWithCode;

// Starts from a root over two leaves.
class Damage : public WithCatalog {
 protected:
  // The first record takes the block at 1024, which puts the first page at 2048; the other 20
  // records start at 3072, so the split adds pages at 4096 and 5120.
  static constexpr int LeftLeaf = 2048;
  static constexpr int RightLeaf = 4096;
  static constexpr int RootPage = 5120;
  // Four integers come first: size, left child, parent and position in the parent. Each item then
  // has 48 bytes: 36 of key, the record's size and address, and the right child.
  static constexpr int FirstItem = 16;

  Damage() {
    InsertRange(1, 21);
    Close();
    sound = ReadFile("cat");
  }

  void ReopenWith(int offset, std::string_view bytes) {
    Close();
    WriteFile("cat", sound);
    Patch("cat", offset, bytes);
    Reopen();
  }

  void Walk() {
    tree->TraverseId([](const CoreItem&, int) {});
  }

  void List() {
    CoreItem item;
    for (bool more = tree->SearchId("", item); more;) more = tree->SearchIdAgain(item);
  }

  static constexpr const char* PageRead = "^%%% PageRead error: page no. = -?[0-9]+\n$";
  std::string sound;
};

TEST_F(Damage, ADamagedPageEndsEveryOperationThatMeetsIt) {
  // A page holds 1 to 20 items, and a key must end in a zero byte within its 36. Links must be
  // multiples of 1024 inside the file and, in a root over leaves, neither zero nor the root
  // itself. Byte 8 of the file holds the Id root.
  const std::pair<int, std::string> cases[] = {
      {LeftLeaf, Int32(21)},           {LeftLeaf, Int32(0)},
      {RootPage, Int32(-1)},           {LeftLeaf + FirstItem, std::string(36, 'K')},
      {RootPage + 4, Int32(0)},        {RootPage + 4, Int32(LeftLeaf + 1)},
      {RootPage + 4, Int32(-1024)},    {RootPage + 4, Int32(1 << 20)},
      {RootPage + 4, Int32(RootPage)}, {8, Int32(1)},
  };
  for (const auto& [offset, bytes] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes) + " at " + std::to_string(offset));
    ReopenWith(offset, bytes);
    EXPECT_EXIT(Walk(), ExitedWithCode(EIO), PageRead);
    EXPECT_EXIT(List(), ExitedWithCode(EIO), PageRead);
    EXPECT_EXIT(InsertRange(0, 0), ExitedWithCode(EIO), PageRead);
    EXPECT_EXIT(tree->DeleteId(Numbered(1)), ExitedWithCode(EIO), PageRead);
  }
}

TEST_F(Damage, APageIsCheckedThoughItsSlotHeldASoundOne) {
  Reopen();
  InsertRange(22, 20 * PageFile::CacheSize);
  tree->Commit();
  Patch("cat", LeftLeaf, Int32(0));  // long since out of the cache
  EXPECT_EXIT(Walk(), ExitedWithCode(EIO), "page no. = 2048");
}

TEST_F(Damage, APageReachedTwiceEndsAWalk) {
  ReopenWith(RootPage + 4, Int32(RightLeaf));
  EXPECT_EXIT(tree->CountPages(), ExitedWithCode(EIO), "page no. = 4096");
}

TEST_F(Damage, BadBackLinksEndAListButNotAWalk) {
  // The right leaf hangs on item 0 of the root, so its position at byte 12 must be 0; -1 would
  // mark the left child. Byte 8 names the parent.
  for (const auto& [field, value] : {std::pair{12, -1}, {12, 20}, {12, -7}, {8, RightLeaf}}) {
    ReopenWith(RightLeaf + field, Int32(value));
    EXPECT_EXIT(List(), ExitedWithCode(EIO), PageRead);
    EXPECT_EQ(tree->Count().Entries(Index::id), 21);
  }
}

TEST_F(Damage, ABadFreeListStopsAWriterButNotAReader) {
  // A count above 249, a negative one, a misaligned address and the home block itself. The title
  // index is empty and needs a page for its root, so the insertion turns to the list.
  for (const std::string& list :
       {Int32(250), Int32(-1), Int32(1) + Int32(7), Int32(1) + Int32(0)}) {
    ReopenWith(24, list);
    EXPECT_EQ(tree->Count().Entries(Index::id), 21);
    EXPECT_EXIT(tree->InsertTitle("t", Record("r")), ExitedWithCode(EIO), PageRead);
  }
}

TEST_F(Damage, ARecordThatCannotBeReadWholeIsAnErrorOrEmptyUnderAHook) {
  const int end = static_cast<int>(sound.size());
  for (const auto& [size, address] : {std::pair{4, end - 2},
                                      {-1, 1024},
                                      {INT32_MAX, 1024},
                                      {4, INT32_MAX},
                                      {4, -4},
                                      {4, 0},
                                      {0, 0},
                                      {0, 1023}}) {
    ReopenWith(LeftLeaf + FirstItem + 36, Int32(size) + Int32(address));
    EXPECT_EXIT(Walk(), ExitedWithCode(EIO), "^Error: Input/output error PageFile::ReadRecord\n$");

    int errors = 0;
    tree->ErrorFun() = [&](ErrKind kind, const char*) { errors += kind == sysErr; };
    // The stale data must be gone after the failed read, even though the key is found.
    CoreItem item{"", Record("stale")};
    EXPECT_TRUE(tree->SearchId("K", item));
    EXPECT_EQ(item.key, Numbered(1));
    EXPECT_TRUE(item.data.empty());
    EXPECT_EQ(errors, 1);
  }

  ReopenWith(0, "");
  tree->CountPages();  // from here on, only records are read
  diskCalls.pread = FailWith<ENXIO>;
  EXPECT_EXIT(Walk(), ExitedWithCode(ENXIO), "PageFile::ReadRecord");
}

TEST_F(Damage, CrossedLinksNeverCrashAWriter) {
  Reopen();
  InsertRange(22, 600);
  Close();
  sound = ReadFile("cat");
  const int root = Int32At(sound, 8);
  const auto child = [&](int page, int i) { return page + FirstItem + 48 * i + 44; };
  const int inner = Int32At(sound, child(root, 0));
  const int pages[] = {root, inner, Int32At(sound, root + 4), Int32At(sound, child(inner, 1))};

  std::mt19937 random(2);
  const auto churn = [&] {
    for (int step = 0; step < 2000; ++step) {
      const int n = static_cast<int>(random() % 300);
      step % 1000 < 600 ? tree->DeleteId(Numbered(n)) : InsertRange(n, n);
    }
    // Crossed links may go unnoticed, so a churn that gets through leaves with the same code, and
    // only a crash or another exit fails the test.
    Fail(EIO, "");
  };
  for (const int target : pages) {
    for (const int link : {root + 4, child(root, 0), inner + 4, child(inner, 0), child(inner, 9)}) {
      ReopenWith(link, Int32(target));
      EXPECT_EXIT(churn(), ExitedWithCode(EIO), "");
    }
    // Here a page still in use is listed as free, and the insertions split pages and so take it.
    ReopenWith(24, Int32(1) + Int32(target));
    EXPECT_EXIT((InsertRange(601, 700), churn()), ExitedWithCode(EIO), "");
  }
}

}  // namespace
}  // namespace quillbox

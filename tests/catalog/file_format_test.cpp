/*
 * Pins down the catalog's file format byte by byte, along with which files may be opened or
 * created and what the printing and dump functions show. The file is a row of 1024-byte blocks: a
 * home block with the four roots and the free pages, then tree pages with records appended between
 * them. Expected contents are put together from padded strings and integers and compared whole or
 * in slices.
 */
#include <sys/stat.h>

#include "catalog/open_catalog.h"
#include "tests/catalog/catalog_fixture.h"

namespace quillbox {
namespace {

using FileFormat = InScratchDirectory;
using testing::ExitedWithCode;

std::string Padded(std::string bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

std::string Ints(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += Int32(value);
  return bytes;
}

std::string LeafItem(const std::string& key, int size, int address) {
  return Padded(key, 36) + Ints({size, address, 0});
}

TEST_F(FileFormat, ASmallCatalogByteForByte) {
  {
    vBTree tree("cat", ReadWrite | Create, 1);
    EXPECT_EQ(tree.OpenStat(), opennew);
    tree.InsertId("b", Record("old"));
    tree.InsertId("a1", Record("first"));
    tree.InsertSubj(std::string(40, 's'), Record("list"));
    // Inserting under an existing key appends the new data and redirects the key; the bytes of the
    // old record stay in the file.
    EXPECT_EQ(tree.InsertId("B", Record("new")), (DiskRecord{3, 4096}));
  }
  const std::string root = Ints({0, 0, -1});
  // The page set aside becomes the Id root at 1024. Records start at 2048, so first is at 2051 and
  // list at 2056; the subject page takes the next block, 3072, and new is appended at 4096. The
  // free count is 0, though the address 1024 still stands behind it.
  EXPECT_EQ(ReadFile("cat"),
            Padded("QUILV000" + Ints({1024, 0, 0, 3072, 0, 1024}), 1024) +
                Padded(Int32(2) + root + LeafItem("A1", 5, 2051) + LeafItem("B", 3, 4096), 1024) +
                Padded("oldfirstlist", 1024) +
                Padded(Int32(1) + root + LeafItem(std::string(35, 'S'), 4, 2056), 1024) + "new");

  struct stat status {};
  stat("cat", &status);
  EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST_F(FileFormat, SetsAsideUpTo249PagesAndListsThemAtTheClose) {
  for (const auto& [asked, given] : {std::pair{-5, 0}, {3, 3}, {300, 249}}) {
    const std::string name = std::to_string(asked);
    {
      const vBTree tree(name, ReadWrite | Create, asked);
      EXPECT_EQ(ReadFile(name), Padded("QUILV000", size_t{1024} * (given + 1)));
    }
    EXPECT_EQ(Int32At(ReadFile(name), 24), given);
  }
  // Pages are taken from the end of the list, so 1024 is the first to be used.
  EXPECT_EQ(ReadFile("3").substr(28, 12), Ints({3072, 2048, 1024}));
}

TEST_F(FileFormat, SplitsTakePagesFromTheLeafUpAndMergesFreeThemLikewise) {
  vBTree tree("cat", ReadWrite | Create, 3);
  for (char key = 'A'; key <= 'U'; ++key) tree.InsertTitle({&key, 1}, Record("r"));
  tree.Commit();
  std::string file = ReadFile("cat");
  EXPECT_EQ(file.substr(12, 16), Ints({3072, 0, 0, 0}));
  EXPECT_EQ(file.substr(1024, 16), Ints({10, 0, 3072, -1}));
  EXPECT_EQ(file.substr(2048, 16), Ints({10, 0, 3072, 0}));
  // K is the 11th record, at 4096 + 10, and sits alone in the root; the leaves above name 3072 as
  // their parent and -1 and 0 as their positions in it.
  EXPECT_EQ(file.substr(3072, 64),
            Ints({1, 1024, 0, -1}) + Padded("K", 36) + Ints({1, 4106, 2048}));

  tree.DeleteTitle("k");
  tree.Commit();
  file = ReadFile("cat");
  // J replaces K, which leaves 9 keys on the left; with J and the 10 on the right they fit one
  // page of 20. The emptied leaf is listed before the old root.
  EXPECT_EQ(file.substr(12, 24), Ints({1024, 0, 0, 2, 2048, 3072}));
  EXPECT_EQ(file.substr(1024, 16), Ints({20, 0, 0, 0}));
  // Deleting gives no record space back, so the 21 bytes remain.
  EXPECT_EQ(file.size(), 4096U + 21);
}

TEST_F(FileFormat, OnlyReadWriteWithCreateCreates) {
  for (const OpenMode mode : {ReadOnly, ReadWrite, ReadOnly | Create}) {
    EXPECT_EXIT(OpenCatalogOrExit("cat", mode), ExitedWithCode(ENOENT),
                "^Could not open cat: No such file or directory\n$");
    EXPECT_FALSE(std::filesystem::exists("cat"));
  }
}

TEST_F(FileFormat, WhatIsNoCatalogIsRefusedAndLeftAlone) {
  for (const std::string& bytes :
       {Padded("", 0), Padded("QUILV000", 1000), Padded("QUILV1", 1024)}) {
    WriteFile("cat", bytes);
    EXPECT_EXIT(OpenCatalogOrExit("cat", ReadWrite | Create, 5, "create"), ExitedWithCode(1),
                "^Could not create cat: Not a card catalog file\n$");
    EXPECT_EQ(ReadFile("cat"), bytes);
  }
}

using Diagnostics = WithCatalog;

TEST_F(Diagnostics, PrintDrawsTheIndexesSideways) {
  InsertRange(1, 21);
  tree->InsertSubj("art", Record("xy"));
  testing::internal::CaptureStdout();
  tree->Print(2);
  // Keys print in order, eight columns deeper for the lower level. K00011 is at 3072 + 9 * 4, as
  // the first record stands alone at 1024.
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::AllOf(testing::StartsWith("          (K00001 [4:1024])\n"),
                             testing::HasSubstr("])\n  (K00011 [4:3108])\n          (K00012 "),
                             testing::EndsWith("])\n  (ART [2:6144])\n")));
}

TEST_F(Diagnostics, DumpsOfAPageAndAHomeBlock) {
  Page page;
  page.size = 1;
  page.left = 1024;
  page.parentidx = -1;
  page.items[0] = {strucase("a"), {5, 6}, 2048};
  testing::internal::CaptureStdout();
  vBTree::DumpPage(page);
  const std::string dump = testing::internal::GetCapturedStdout();
  EXPECT_THAT(dump, testing::StartsWith("*** Page* at 0x"));
  // The address before the first colon can differ from run to run.
  EXPECT_EQ(dump.substr(dump.find(':')), R"(:
    ->size = 1
    ->left.record_address = 1024
    ->parent.record_address = 0
    ->parentidx = -1
    ->items[0].key = A
    ->items[0].data = [5:6]
    ->items[0].right.record_address = 2048
)");

  HomeBlock block;
  // Stored low byte first, so it shows as 00ac 0000 at offset 12.
  block.TitleRoot = 0xAC00;
  testing::internal::CaptureStderr();
  vBTree::dumphome(block, "now");
  const std::string hex = testing::internal::GetCapturedStderr();
  EXPECT_THAT(hex, testing::StartsWith(R"(
HomeBlock (now):

  Addr     0 1  2 3  4 5  6 7  8 9  A B  C D  E F 0 2 4 6 8 A C E
--------  ---- ---- ---- ---- ---- ---- ---- ---- ----------------
00000000  5155 494c 5630 3030 0000 0000 00ac 0000 QUILV000........
)"));
  EXPECT_THAT(hex, testing::EndsWith(
                       "\n000003f0  0000 0000 0000 0000 0000 0000 0000 0000 ................\n"));
}

}  // namespace
}  // namespace quillbox

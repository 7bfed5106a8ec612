/*
 * Checks the order, searching and rebalancing of the catalog's B-trees. A long random run applies
 * the same insertions and deletions to the Id index and to a map, and compares the two both as
 * walked through the open tree and as read back from the file. The remaining tests build small
 * trees of known shape, where a page is full at 20 keys and one that falls below 10 is refilled
 * from a neighbour or merged with it.
 */
#include <random>

#include "support/ascii.h"
#include "tests/catalog/catalog_fixture.h"

namespace quillbox {
namespace {

using testing::ElementsAre;

class BTree : public WithCatalog {
 protected:
  std::vector<std::string> Matches(std::string_view prefix) {
    std::vector<std::string> keys;
    CoreItem item;
    for (bool found = tree->SearchId(prefix, item); found; found = tree->SearchIdAgain(item)) {
      keys.push_back(item.key);
    }
    return keys;
  }
};

// Drives the Id index and a std::map side by side.
class RandomRun : public BTree {
 protected:
  // Few letters and short keys, so that keys repeat and prefix one another.
  std::string RandomKey() {
    constexpr std::string_view Letters = "aAbZ_0 \x80\xE9\xFF";
    std::string key(random() % 8, ' ');
    for (char& c : key) c = Letters[random() % Letters.size()];
    // About one key in 50 has 31 to 38 characters, to straddle the 35 that are kept.
    return random() % 50 == 0 ? std::string(31, 'x') + key : key;
  }

  void Insert() {
    const std::string key = RandomKey();
    const std::string data = random() % 20 == 0 ? "" : std::to_string(random());
    tree->InsertId(key, Record(data));
    model[UpperCase(key.substr(0, 35))] = data;
  }

  void Delete() {
    std::string key = RandomKey();
    if (random() % 4 != 0 && !model.empty()) {
      // Three deletions in four take the first stored key at or after the random one, or the very
      // first if there is none, since random keys alone would often miss.
      const auto near = model.lower_bound(UpperCase(key));
      key = (near == model.end() ? model.begin() : near)->first;
    }
    tree->DeleteId(key);
    model.erase(UpperCase(key));
  }

  void Search() {
    const std::string key = RandomKey();
    const std::string prefix = UpperCase(key);
    std::vector<std::string> expected;
    for (auto at = model.lower_bound(prefix); at != model.end(); ++at) {
      if (!at->first.starts_with(prefix)) break;
      expected.push_back(at->first);
    }
    ASSERT_EQ(Matches(key), expected);

    CoreItem item;
    // The prefix above is not cut, so an overlong key is expected to match nothing there, whereas
    // the exact search cuts it to 35.
    const auto exact = model.find(prefix.substr(0, 35));
    ASSERT_EQ(tree->SearchExact(Index::id, key, item), exact != model.end());
    ASSERT_EQ(item.data.bytes(), exact != model.end() ? exact->second : "");
  }

  CheckedIndex ReopenAndCompare() {
    std::vector<std::pair<const std::string, std::string>> walked;
    tree->TraverseId([&](const CoreItem& item, int) {
      CoreItem other;
      tree->SearchId(RandomKey(), other);  // stirs the cache under the walk
      walked.emplace_back(item.key, item.data.bytes());
    });
    EXPECT_TRUE(std::ranges::equal(walked, model));

    Reopen();
    CheckedIndex ids = CheckCatalog("cat")[0];
    EXPECT_TRUE(ids.entries == model);
    EXPECT_EQ(tree->CountPages(), ids.pages);
    EXPECT_EQ(tree->Count().Entries(Index::id), std::ssize(model));
    return ids;
  }

  void Round(unsigned insertionsInTen) {
    for (int step = 1; step <= 4000; ++step) {
      random() % 10 < insertionsInTen ? Insert() : Delete();
      if (step % 100 == 0) Search();
    }
  }

  std::mt19937 random{1};
  Entries model;
};

// The loops also stop on a failure, as a broken tree might never reach the wanted depth.
TEST_F(RandomRun, AgreesWithAMapWhileGrowingToFourLevelsAndShrinkingToNothing) {
  while (ReopenAndCompare().levels < 4 && !HasFailure()) Round(9);
  for (int i = 0; i < 3; ++i) {
    Round(5);
    ReopenAndCompare();
  }
  while (ReopenAndCompare().levels > 0 && !HasFailure()) Round(0);
  // The list of free pages is full: its count is at byte 24, and 249 addresses of 4 bytes fill the
  // block from 28 to 1024.
  EXPECT_EQ(Int32At(ReadFile("cat"), 24), 249);
  Round(9);
  ReopenAndCompare();
}

TEST_F(BTree, AKeySortsAfterItsPrefixesAndOtherwiseBySignedBytes) {
  for (const char* key : {"caf\xE9", "cafe", "caf", "CAF\xE9", "caf\xC9", "CAF"}) {
    tree->InsertId(key, Record("r"));
  }
  // As signed bytes C9 is -55 and E9 is -23, both below E, and neither has its case changed.
  EXPECT_THAT(Matches("caf"), ElementsAre("CAF", "CAF\xC9", "CAF\xE9", "CAFE"));
}

TEST_F(BTree, TheIndexesAreSeparateAndOnlyTheLastSearchContinues) {
  for (const char* key : {"smith", "smithson", "smythe"}) {
    tree->InsertAuthor(key, Record("author"));
    tree->InsertTitle(key, Record("title"));
  }
  tree->DeleteTitle("Smythe");
  tree->DeleteAuthor("smi");
  EXPECT_EQ(tree->Count().Entries(Index::title), 2);
  EXPECT_EQ(tree->Count().Entries(Index::author), 3);

  CoreItem item;
  ASSERT_TRUE(tree->SearchTitle("smi", item));
  ASSERT_TRUE(tree->SearchAuthor("smi", item));
  EXPECT_FALSE(tree->SearchTitleAgain(item));
  EXPECT_EQ(item.key, "SMITH");
  EXPECT_TRUE(tree->SearchAuthorAgain(item));
  EXPECT_FALSE(tree->SearchAuthorAgain(item));
  EXPECT_EQ(item.key, "SMITHSON");
  EXPECT_EQ(item.data.bytes(), "author");

  ASSERT_TRUE(tree->SearchAuthor("", item));
  // Even a search that finds nothing ends the one before it.
  EXPECT_FALSE(tree->SearchSubj("", item));
  EXPECT_FALSE(tree->SearchAuthorAgain(item));
}

TEST_F(BTree, AnUnderfullPageSharesWithItsRightNeighbourIfItHasOne) {
  InsertRange(2, 74, 2);
  ASSERT_THAT(Ids().leafSizes, ElementsAre(10, 10, 15));
  // 9 keys stay beside 15, and with the one between them that makes 25: 12, one in the parent and
  // 12. The left neighbour is not touched.
  tree->DeleteId(Numbered(24));
  EXPECT_THAT(Ids().leafSizes, ElementsAre(10, 12, 12));
}

TEST_F(BTree, TheLastPageSharesWithItsLeftNeighbourWhichGetsTheLargerHalf) {
  InsertRange(2, 42, 2);
  InsertRange(1, 19, 2);
  ASSERT_THAT(Ids().leafSizes, ElementsAre(20, 10));
  // 20 and 9 keys and the one between make 30, of which one goes to the parent and 29 split into
  // 15 and 14.
  tree->DeleteId(Numbered(42));
  EXPECT_THAT(Ids().leafSizes, ElementsAre(15, 14));
}

TEST_F(BTree, AnInnerKeyGivesWayToItsPredecessor) {
  InsertRange(2, 42, 2);
  // An eleventh key on the left lets that page give up K00020 and still hold 10, so nothing
  // merges.
  InsertRange(1, 1);
  tree->DeleteId(Numbered(22));
  std::string levels;
  tree->TraverseId([&](const CoreItem& item, int level) {
    levels += level == 0 ? item.key : std::to_string(level);
  });
  EXPECT_EQ(levels, "1111111111K000201111111111");
}

}  // namespace
}  // namespace quillbox

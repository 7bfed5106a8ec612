// Seeded sweeps of damage through the built programs. Shell fails a test on a crash or a hang.
#include <cstdio>
#include <random>

#include "catalog/btree.h"
#include "tests/support/catalog_checker.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"

namespace quillbox {
namespace {

constexpr std::array Readers{"Quilldump -infile cat", "Deckwright -infile cat -by author"};

// Sixty cards make indexes of two levels; a thousand, more pages than the cache holds.
std::string CatalogText(int cards) {
  std::string ids = std::to_string(cards);
  std::string lists = ids;
  for (int n = 0; n < cards; ++n) {
    const std::string key = " \"K" + std::to_string(n) + "\"";
    ids += key + R"( #C(:TYPE Book :YEAR 1990 :TITLE "A \"title\"" :DESCRIPTION "Some words"))";
    // K1 is in every list, and twice in its own.
    lists += key + " #(" + key + ", \"K1\")";
  }
  return "2 " + ids + "\n" + lists + "\n" + lists + "\n1 \"S\" #(\"K0\")";
}

class DamageSweep : public InScratchDirectory {
 protected:
  int Below(size_t limit) { return static_cast<int>(random() % limit); }

  // A value that a damaged field might plausibly hold, and so get past a careless check.
  int32_t Misleading(const std::vector<int>& pages) {
    // Mixes a real page address, its neighbour and its negative with small numbers and the
    // extremes of an int.
    const int32_t page = pages[Below(pages.size())];
    const int32_t values[] = {0,    -1,   1,        20,    21,        250,
                              page, page, page + 1, -page, INT32_MAX, INT32_MIN};
    return values[Below(std::size(values))];
  }

  // Runs the exporter and a printer on "cat". Returns whether either failed.
  static bool ReadersFail() {
    bool failed = false;
    for (const char* command : Readers) {
      const Outcome outcome = Shell(command);
      // A failure must come with a message, and a message with a failure.
      EXPECT_EQ(outcome.status != 0, !outcome.err.empty()) << command << ": " << outcome.err;
      failed |= outcome.status != 0;
    }
    return failed;
  }

  // Loads the catalog "cat" and returns its bytes and the addresses of its pages.
  static std::pair<std::string, std::vector<int>> SoundCatalog() {
    Load(CatalogText(60));
    const std::string file = ReadFile("cat");
    std::vector<int> pages{Int32At(file, 8), Int32At(file, 12), Int32At(file, 16)};
    // Loops over a copy, because the body appends to pages and only the roots are to be followed.
    for (const int root : std::vector(pages)) {
      pages.push_back(Int32At(file, root + 4));
      for (int i = 0; i < Int32At(file, root); ++i) {
        // Items of 48 bytes follow a 16-byte header, and an item's child address is at byte 44, so
        // for item 2 it is at root + 156.
        pages.push_back(Int32At(file, root + 16 + 48 * i + 44));
      }
    }
    return {file, pages};
  }

  // The fixed seed makes every run repeat the same damage.
  std::mt19937 random{8};
};

TEST_F(DamageSweep, OverwrittenFieldsOfTheHomeBlockAndThePages) {
  const auto [sound, pages] = SoundCatalog();
  int failures = 0;
  for (int round = 0; round < 150; ++round) {
    const int page = pages[Below(pages.size())];
    // Rounds take turns between a number in the home block, one in a page header, and one of the
    // three that follow an item's 36-byte key: record length, record offset or child address.
    const int fields[] = {4 * Below(8), page + 4 * Below(4),
                          page + 16 + 48 * Below(Int32At(sound, page)) + 36 + 4 * Below(3)};
    const int offset = fields[round % 3];
    const int32_t value = Misleading(pages);
    SCOPED_TRACE(std::to_string(value) + " at " + std::to_string(offset));
    WriteFile("cat", sound);
    Patch("cat", offset, Int32(value));
    failures += ReadersFail();
  }
  // Some damage changes nothing that the readers notice, so the sweep asks only that more than a
  // third of the rounds fail.
  EXPECT_GT(failures, 50) << "the sweep has lost its teeth";
}

TEST_F(DamageSweep, OverwrittenRecordsAndKeys) {
  const auto [sound, pages] = SoundCatalog();
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    const int page = pages[Below(pages.size())];
    const int item = page + 16 + 48 * Below(Int32At(sound, page));
    const bool key = round % 4 == 0;
    std::string bytes(key ? 36 : Int32At(sound, item + 36), '\0');
    // Letters are drawn from the first 1 to 8 of the string below. NUL comes last, so it appears
    // only when all eight are in use.
    const int alphabet = 1 + Below(8);
    for (char& c : bytes)
      c = "%VtD\xFF"
          "9\n\0"[Below(alphabet)];
    // Odd rounds damage the body of a record but keep its ending, and these must still be read
    // without an error.
    if (!key && round % 2 == 1) bytes.replace(bytes.size() - 2, 2, EndOfRecord);
    WriteFile("cat", sound);
    Patch("cat", key ? item : Int32At(sound, item + 40), bytes);
    // What decides is the terminator: a key must hold a NUL somewhere in its 36 bytes, and a
    // record must close with EndOfRecord.
    EXPECT_EQ(ReadersFail(),
              key ? bytes.find('\0') == std::string::npos : !bytes.ends_with(EndOfRecord));
  }
}

TEST_F(DamageSweep, DamageInPlainSightIsReportedOnceAndTheRestIsRead) {
  Load(R"(0 2 "a" #C(:title "First") "b" #C(:title "Second") 0 2 "v" #("a") "w" #("b") 0)");
  const std::string sound = ReadFile("cat");
  // Bytes 8 and 16 lead to the two indexes that are filled here, the Ids and the authors.
  for (const int root : {Int32At(sound, 8), Int32At(sound, 16)}) {
    const int extent = root + 16 + 36;
    const int end = Int32At(sound, extent) + Int32At(sound, extent + 4);
    // Each case gives the place, the new bytes, the expected message and whether the first card
    // must still appear. The cases hit the first item or its page, so Second has to be printed
    // every time. Zeroing both length and offset is damage, but a zero length alone is an empty
    // record.
    const std::tuple<int, std::string, std::string, bool> cases[] = {
        {extent, Int32(0) + Int32(0), "PageFile::ReadRecord", false},
        {end - 2, std::string(1, '\0'), "\\(the record of \"[AV]\" is damaged\\)", true},
        {root + 8, Int32(1024), "\\(the root of an index names a parent[^\n]*", true},
        {extent, Int32(0), "", false},  // an empty record is no damage
    };
    for (const auto& [offset, bytes, message, firstIsRead] : cases) {
      WriteFile("cat", sound);
      Patch("cat", offset, bytes);
      for (const char* command : Readers) {
        SCOPED_TRACE(command + (" with damage at " + std::to_string(offset)));
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, message.empty() ? 0 : EIO);
        EXPECT_THAT(
            outcome.err,
            testing::MatchesRegex(
                message.empty() ? "" : "Error: System:5 Input/output error " + message + "\n"));
        EXPECT_THAT(outcome.out, testing::HasSubstr("Second"));
        EXPECT_TRUE(!firstIsRead || outcome.out.find("First") != std::string::npos);
      }
    }
  }
}

TEST_F(DamageSweep, AReaderThatOverlapsAChangeSaysSo) {
  for (const char* command : Readers) {
    // Loaded again for each reader, because the deletion below changes the catalog.
    Load(CatalogText(3000));
    vBTree writer("cat", ReadWrite, 0);
    // An open writer that has changed nothing must not disturb a reader.
    EXPECT_EQ(Shell(command).status, 0);

    // Its output is more than a pipe holds, so the reader waits for us in mid-run.
    FILE* output = popen(WithPrograms(command + std::string(" 2>errors")).c_str(), "r");
    // The first byte proves that the reader has begun, so the commit falls in the middle of its
    // run.
    ASSERT_NE(std::fgetc(output), EOF);
    writer.DeleteId("K0");
    writer.Commit();
    while (std::fgetc(output) != EOF) continue;
    const int status = pclose(output);
    EXPECT_EQ(WEXITSTATUS(status), EAGAIN) << command;
    EXPECT_EQ(ReadFile("errors"), "The catalog changed while it was being read: try again\n");
  }
}

TEST_F(DamageSweep, AFileCutShortNeverPassesForWhole) {
  const std::string sound = SoundCatalog().first;
  for (int round = 0; round < 60; ++round) {
    // The size runs from 0 to one byte less than the whole, so something is missing in every
    // round.
    const int size = Below(sound.size());
    WriteFile("cat", sound.substr(0, size));
    EXPECT_TRUE(ReadersFail()) << size;
  }
}

TEST_F(DamageSweep, MangledTextGivesASoundCatalogOrAMessage) {
  const std::string sound = CatalogText(25);
  int failures = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    std::string text = sound;
    for (int wounds = 1 + Below(3); wounds > 0; --wounds) {
      // Up to 14 copies of one character replace up to nine characters. When either product factor
      // is 0, the wound only deletes.
      const std::string bytes(Below(3) * Below(8), "\"\\#():C9- \n\xFF\0"[Below(13)]);
      text.replace(Below(text.size()), Below(10), bytes);
    }
    const Outcome outcome = Shell("rm -f cat; Quillload -outfile cat", text);
    const bool refused = outcome.err.find("Syntax error reading ") != std::string::npos;
    EXPECT_EQ(outcome.status, refused ? 1 : 0) << outcome.err;
    if (std::filesystem::exists("cat")) {
      // Refused text may leave a catalog behind, but no card in it.
      EXPECT_TRUE(CheckCatalog("cat")[0].entries.empty() || !refused);
    }
    failures += refused;
  }
  EXPECT_GT(failures, 50) << "the sweep has lost its teeth";
}

TEST_F(DamageSweep, AnImportThatRunsOutOfRoomSaysSoAndLeavesAnEmptyCatalog) {
  const std::string text = CatalogText(1000);
  Load(text);
  // The largest number of 512-byte blocks that is still smaller than the file: a file of 1025
  // bytes gives 2, or 1024 bytes, one too few.
  const int blocks = static_cast<int>(ReadFile("cat").size() - 1) / 512;
  // Tries every limit near the start and the end, and jumps by 1 to 10 blocks in between.
  for (int room = 1; room <= blocks; room += room < 12 || room > blocks - 12 ? 1 : 1 + Below(10)) {
    SCOPED_TRACE(room);
    const Outcome outcome =
        Shell("rm -f cat; ulimit -f " + std::to_string(room) + "; Quillload -outfile cat", text);
    EXPECT_EQ(outcome.status, EFBIG);
    EXPECT_NE(outcome.err, "");
    if (!std::filesystem::exists("cat")) continue;
    // The import may have written many pages before it failed, yet no index may refer to any of
    // them.
    for (const CheckedIndex& index : CheckCatalog("cat")) EXPECT_EQ(index.pages, 0);
  }
}

}  // namespace
}  // namespace quillbox

// Seeded sweeps of damage through the built programs. Shell fails a test on a crash or a hang.
#include <random>

#include "tests/support/catalog_checker.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"

namespace quillbox {
namespace {

// Sixty cards make indexes of two levels; a thousand, more pages than the cache holds.
std::string CatalogText(int cards) {
  std::string ids = std::to_string(cards);
  std::string lists = ids;
  for (int n = 0; n < cards; ++n) {
    const std::string key = " \"K" + std::to_string(n) + "\"";
    ids += key + R"( #C(:TYPE Book :YEAR 1990 :TITLE "A \"title\"" :DESCRIPTION "Some words"))";
    lists += key + " #(" + key + ", \"K1\")";
  }
  return "2 " + ids + "\n" + lists + "\n" + lists + "\n1 \"S\" #(\"K0\")";
}

class DamageSweep : public InScratchDirectory {
 protected:
  int Below(size_t limit) { return static_cast<int>(random() % limit); }

  // A value that a damaged field might plausibly hold, and so get past a careless check.
  int32_t Misleading(const std::vector<int>& pages) {
    const int32_t page = pages[Below(pages.size())];
    const int32_t values[] = {0,    -1,   1,        20,    21,        250,
                              page, page, page + 1, -page, INT32_MAX, INT32_MIN};
    return values[Below(std::size(values))];
  }

  // Runs the exporter and a printer on "cat". Returns whether either failed.
  static bool ReadersFail() {
    bool failed = false;
    for (const char* command : {"Quilldump -infile cat", "Deckwright -infile cat -by author"}) {
      const Outcome outcome = Shell(command);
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
    for (const int root : std::vector(pages)) {
      pages.push_back(Int32At(file, root + 4));
      for (int i = 0; i < Int32At(file, root); ++i) {
        pages.push_back(Int32At(file, root + 16 + 48 * i + 44));
      }
    }
    return {file, pages};
  }

  std::mt19937 random{8};
};

TEST_F(DamageSweep, OverwrittenFieldsOfTheHomeBlockAndThePages) {
  const auto [sound, pages] = SoundCatalog();
  int failures = 0;
  for (int round = 0; round < 150; ++round) {
    const int page = pages[Below(pages.size())];
    const int fields[] = {4 * Below(8), page + 4 * Below(4),
                          page + 16 + 48 * Below(Int32At(sound, page)) + 36 + 4 * Below(3)};
    const int offset = fields[round % 3];
    const int32_t value = Misleading(pages);
    SCOPED_TRACE(std::to_string(value) + " at " + std::to_string(offset));
    WriteFile("cat", sound);
    Patch("cat", offset, Int32(value));
    failures += ReadersFail();
  }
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
    const int alphabet = 1 + Below(8);
    for (char& c : bytes)
      c = "%VtD\xFF"
          "9\n\0"[Below(alphabet)];
    WriteFile("cat", sound);
    Patch("cat", key ? item : Int32At(sound, item + 40), bytes);
    EXPECT_EQ(ReadersFail(), key && bytes.find('\0') == std::string::npos);
  }
}

TEST_F(DamageSweep, AFileCutShortNeverPassesForWhole) {
  const std::string sound = SoundCatalog().first;
  for (int round = 0; round < 60; ++round) {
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
      const std::string bytes(Below(3) * Below(8), "\"\\#():C9- \n\xFF\0"[Below(13)]);
      text.replace(Below(text.size()), Below(10), bytes);
    }
    const Outcome outcome = Shell("rm -f cat; Quillload -outfile cat", text);
    const bool refused = outcome.err.find("Syntax error reading ") != std::string::npos;
    EXPECT_EQ(outcome.status, refused ? 1 : 0) << outcome.err;
    if (std::filesystem::exists("cat")) {
      EXPECT_TRUE(CheckCatalog("cat")[0].entries.empty() || !refused);
    }
    failures += refused;
  }
  EXPECT_GT(failures, 50) << "the sweep has lost its teeth";
}

TEST_F(DamageSweep, AnImportThatRunsOutOfRoomSaysSoAndLeavesAnEmptyCatalog) {
  const std::string text = CatalogText(1000);
  Load(text);
  const int blocks = static_cast<int>(ReadFile("cat").size() - 1) / 512;
  for (int room = 1; room <= blocks; room += room < 12 || room > blocks - 12 ? 1 : 1 + Below(10)) {
    SCOPED_TRACE(room);
    const Outcome outcome =
        Shell("rm -f cat; ulimit -f " + std::to_string(room) + "; Quillload -outfile cat", text);
    EXPECT_EQ(outcome.status, EFBIG);
    EXPECT_NE(outcome.err, "");
    if (!std::filesystem::exists("cat")) continue;
    for (const CheckedIndex& index : CheckCatalog("cat")) EXPECT_EQ(index.pages, 0);
  }
}

}  // namespace
}  // namespace quillbox

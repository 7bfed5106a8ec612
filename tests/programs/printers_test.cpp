/*
 * Runs the label printer and the card printer on one small catalog and compares exit status,
 * output and error text as a single Outcome. The fixture loads the catalog before each test.
 * Labels writes the template file and then runs Tagwright on it, while Flowed replaces the catalog
 * with a single card and returns just the description part of what Deckwright prints.
 */
#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"

namespace quillbox {
namespace {

// At 40 characters the Id is longer than the 35 that a key keeps, so the programs print LongKey in
// its place.
const std::string LongId = "L" + std::string(39, '0');
const std::string LongKey = LongId.substr(0, 35);

class Printers : public InScratchDirectory {
 protected:
  // The lists hold traps: "B1" differs in case from its card, "c2" is merely the start of "c22",
  // and "gone" has no card. The first must be found and the other two passed over.
  Printers() {
    Load(R"(4 3
      "b1" #C(:TYPE Book :AUTHOR "Herbert" :TITLE "Dune" :PUBLISHER "Chilton" :CITY "Philadelphia"
              :VOLUME 2 :YEAR 1965 :DESCRIPTION "Sand.
More sand.")
      "c22" #C(:TYPE CD :AUTHOR "Davis" :TITLE "Kind of Blue" :VOLUME 0 :YEAR 1959)
      ")" +
         LongId + R"(" #C(:TYPE DAT :TITLE "Tape" :YEAR 1991)
      2 "Dune" #("b1") "Tape" #(")" +
         LongId + R"(")
      2 "Herbert" #("B1") "Davis" #("c2", "c22", "gone")
      2 "Sf" #("b1") "Favourites" #("c22", "b1"))");
  }

  static Outcome Labels(std::string_view text, const std::string& options = "") {
    WriteFile("template", text);
    return Shell("Tagwright -infile cat -templatefile template " + options);
  }

  // The description lines of a card, as printed.
  static std::string Flowed(const std::string& description, const std::string& largep) {
    Load("0 1 \"a\" #C(:DESCRIPTION \"" + description + "\") 0 0 0");
    // Eight lines come before the description, from the heading to the blank line after the
    // volume, so printing starts at the ninth.
    return Shell("Deckwright -infile cat -largep " + largep + " | tail -n +9").out;
  }
};

TEST_F(Printers, LabelsFollowTheChosenIndex) {
  // Labels follow the entries of the index, not the cards: c22 has no title entry and gets no
  // label by title, while b1 is listed under two subjects and gets two.
  const std::pair<std::string, std::string> cases[] = {
      {"", "B1 C22 " + LongKey + " "},      {"-by id -only 'YEAR < 1990'", "B1 C22 "},
      {"-by TITLE", "B1 " + LongKey + " "}, {"-by Author", "C22 B1 "},
      {"-by subject", "C22 B1 B1 "},        {"-by subject -only 'TYPE != CD'", "B1 B1 "},
  };
  for (const auto& [options, ids] : cases) EXPECT_EQ(Labels("%ID ", options), (Outcome{0, ids}));
}

TEST_F(Printers, DirectivesAreFilledIn) {
  // A field name ends at the first character that is not a letter, so %TITLE1 gives Dune1. %%
  // gives one percent sign, and a lone one at the end stays.
  EXPECT_EQ(Labels("%id|%Type|%AUTHOR.%TITLE1|%PUBLISHER %CITY|%VOLUME/%YEAR\xFF%%TITLE\n"
                   "%DESCRIPTION%",
                   "-only 'VOLUME = 2'"),
            (Outcome{0,
                     "B1|Book|Herbert.Dune1|Chilton Philadelphia|2/1965\xFF%TITLE\n"
                     "Sand.\nMore sand.%"}));
  EXPECT_EQ(Labels(""), Outcome());
}

TEST_F(Printers, BadDirectivesAreReportedForEachLabel) {
  const std::string complaints = "Bad field name TITLES ignored.\nBad field name char 5 ignored.\n";
  // Two cards are reached by author, so the complaints come twice. The bad directive itself leaves
  // nothing between the brackets.
  EXPECT_EQ(Labels("<%Titles%5>", "-by author"), (Outcome{0, "<><>", complaints + complaints}));
}

TEST_F(Printers, TheTemplateIsReadOnceAndOnlyIfNeeded) {
  const std::string run = "Tagwright -infile cat -by author -templatefile ";
  // Standard input can be read just once, so the second label proves that the template text was
  // kept.
  EXPECT_EQ(Shell("echo %YEAR | " + run + "/dev/stdin"), (Outcome{0, "1959\n1965\n"}));
  // No card is chosen, so the missing template must go unnoticed.
  EXPECT_EQ(Shell(run + "missing -only 'YEAR = 1'"), Outcome());
  EXPECT_EQ(Shell(run + "missing"),
            (Outcome{ENOENT, "",
                     "Tagwright: template file open: No such file or directory\n"
                     "Tagwright: could not open missing\n"}));
  EXPECT_EQ(Shell(run + ".").status, EISDIR);
}

TEST_F(Printers, AFaultyExpressionIsReportedOnStandardOutput) {
  EXPECT_EQ(Labels("%ID", "-by nonsense -only 'YEAR = x'"),
            (Outcome{1, "Unknown word\nYEAR = x\n........^\n"}));
}

TEST_F(Printers, CardsInBothSizes) {
  const std::string dune =
      "\n\nHerbert, 1965\n    Dune\n    Book\n    Published by Chilton Philadelphia\n"
      "    Volume: 2\n\n    Sand.\n    More sand.\n";
  // A small card has 18 lines, ten of them used here, and a large one 30. Headings are centred on
  // column 25 or 40: 2 + 18 + 10 / 2 = 25 for "Shelf List".
  const std::string small = dune + std::string(8, '\n');
  const std::pair<std::string, std::string> cases[] = {
      {"-largep 1 -only 'TYPE = Book'", "B1" + std::string(18, ' ') + "Shelf List" + small},
      {"-largep True -only 'TYPE = Book'",
       "B1" + std::string(33, ' ') + "Shelf List" + dune + std::string(20, '\n')},
      {"-by author -only 'TYPE = Book'", "B1" + std::string(19, ' ') + "HERBERT" + small},
      {"-by subject -only 'TYPE = Book'", "B1" + std::string(18, ' ') + "FAVOURITES" + small +
                                              "B1" + std::string(22, ' ') + "SF" + small},
      {"-by title -only 'TYPE = DAT'",
       LongKey + "TAPE\n\n, 1991\n    Tape\n    DAT\n    Published by  \n" + std::string(12, '\n')},
  };
  for (const auto& [options, cards] : cases) {
    EXPECT_EQ(Shell("Deckwright -infile cat " + options), (Outcome{0, cards}));
  }
}

TEST_F(Printers, DescriptionsWrapExpandTabsAndStopAtTheFootOfTheCard) {
  const std::string full(45, 'x');
  const std::string nearly(44, 'n');
  // A small card holds 45 characters after the indent and marks a broken line with a backslash.
  // Tab stops count from the paper's edge: 4 + 44 = 48 is one, so that tab becomes eight blanks.
  // Ten lines fit, and "lost" is dropped.
  EXPECT_EQ(Flowed(full + "\n" + full + "y\n\n\tab\tc\n" + nearly + "\tz\n8\n9\n" + full + "lost",
                   "false"),
            "    " + full + "\n    " + full + "\\\n    y\n\n        ab      c\n    " + nearly +
                "        \\\n    z\n    8\n    9\n    " + full + "\\\n");

  std::string wrapped;
  for (int i = 0; i < 22; ++i) wrapped += "    " + std::string(75, 'w') + "\\\n";
  EXPECT_EQ(Flowed(std::string(2000, 'w'), "t"), wrapped);
}

TEST_F(Printers, AnUnreadableCardIsSkippedAndFailsTheRun) {
  // The first page starts at 1024, its items 16 bytes later, and the record size lies 36 bytes
  // into an item. This spoils B1, which comes after C22 by author.
  Patch("cat", 1024 + 16 + 36, Int32(-1));
  EXPECT_EQ(Labels("%ID ", "-by author"),
            (Outcome{EIO, "C22 ", "Error: System:5 Input/output error PageFile::ReadRecord\n"}));
}

}  // namespace
}  // namespace quillbox

/*
 * Checks the text form of a catalog in both directions, with Quillload reading it and Quilldump
 * writing it. Most tests load a text and compare the dump, the error output or the records that
 * CheckCatalog finds in the file. The text has a page count and then four groups, cards, titles,
 * authors and subjects, each led by its own count.
 */
#include "support/quoted_form.h"
#include "tests/support/catalog_checker.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"

namespace quillbox {
namespace {

using namespace std::string_literals;
using testing::StartsWith;

class TextFormat : public InScratchDirectory {
 protected:
  static Outcome Dump() { return Shell("Quilldump -infile cat"); }
  static Outcome TryLoad(std::string_view text) {
    // The importer refuses a file that exists, so the old catalog has to go first.
    return Shell("rm -f cat; Quillload -outfile cat", text);
  }
};

const std::string Empty = "0\n0\n0\n0\n0\n";

// Written as lines, because a broken line ends with a blank.
const std::string Sample =
    "4\n2\n"
    "\"A1\" #C(:TYPE Book :AUTHOR \"Herbert, Frank\" :TITLE \"Children of Dune\" \n"
    "        :PUBLISHER \"P\" :CITY \"C\" :VOLUME -2 :YEAR 1965 :DESCRIPTION\n"
    "\"say \\\"hi\\\"\n\\\\\")\n"
    "\"B\" #C(:TYPE CD :AUTHOR \"\" :TITLE \"\" :PUBLISHER \"\" :CITY \"\" :VOLUME 0 \n"
    "       :YEAR 0 :DESCRIPTION\n"
    "\"\")\n"
    "1\n\"T\" #(\"a1\", \"B\")\n"
    "1\n\"\" #()\n"
    "1\n\"S\" #(\"gone\")\n";

// Sample covers escaped quotes and backslashes, a negative volume, an empty key with an empty
// list, and an Id that has no card.
TEST_F(TextFormat, ADumpLoadsAndDumpsUnchanged) {
  for (const std::string& text : {Empty, Sample}) {
    Load(text);
    EXPECT_EQ(Dump(), (Outcome{0, text}));
  }
}

TEST_F(TextFormat, LinesBreakWhenTheyWouldPassColumn75) {
  // A list item is counted with two columns for a comma and a blank, even when it is the last: 6 +
  // 5 + 62 + 2 = 75 stays on the line for 60 letters, and 61 letters break it.
  const auto x = [](int n) { return "\"" + std::string(n, 'x') + "\""; };
  const std::string tail = ":VOLUME 0 :YEAR 0 ";
  // clang-format off
  const std::string text =
      "2\n2\n"
      // 7 + 9 + 59 columns; then 7 + 10 + 14 + 14 + 18 + 12.
      "\"A\" #C(:TYPE CD :AUTHOR " + x(48) + " \n" +
      "       :TITLE \"\" :PUBLISHER \"\" :CITY " + x(5) + " " + tail + ":DESCRIPTION\n\"\")\n" +
      // One character more each time.
      "\"B\" #C(:TYPE CD \n" +
      "       :AUTHOR " + x(49) + " \n" +
      "       :TITLE \"\" :PUBLISHER \"\" :CITY " + x(6) + " " + tail + "\n" +
      "       :DESCRIPTION\n\"\")\n" +
      "3\n" +
      "\"A\" #(" + x(1) + ", " + x(60) + ")\n" +
      "\"B\" #(" + x(1) + ", \n      " + x(61) + ")\n" +
      "\"C\" #(\n      " + x(66) + ", \n      " + x(1) + ")\n" +
      "0\n0\n";
  // clang-format on
  Load(text);
  EXPECT_EQ(Dump().out, text);
}

TEST_F(TextFormat, ARoundTripKeepsEveryByteAndLongValuesAndLists) {
  // The letters are capitals because keys are stored in upper case; small ones would not compare
  // equal below.
  const std::string awkward = "Q\"B\\ T\tN\nR\r) #\x80\xFF\\";
  const std::string value = awkward + std::string(100'000, 'v');
  const std::string key = QuoteStringBuffer(awkward);
  std::string text = "0 1 " + key + " #C(:TYPE DAT :VOLUME -2147483648 :YEAR 2147483647";
  for (const char* item : {" :AUTHOR ", " :TITLE ", " :PUBLISHER ", " :CITY ", " :DESCRIPTION "}) {
    text += item + QuoteStringBuffer(value);
  }
  std::string list;
  std::string listRecord;
  for (int i = 0; i < 5000; ++i) {
    list += QuoteStringBuffer(awkward + std::to_string(i));
    listRecord += awkward + std::to_string(i) + '\0';
  }
  text += ")";
  for (int i = 0; i < 3; ++i) text += " 1 " + key + " #(" + list + ")";
  // The s suffix keeps the NUL inside the literal, which would otherwise end the string.
  std::string cardRecord = "%t4\0"s;
  for (const char* tag : {"%A", "%T", "%P", "%C", "%D"}) cardRecord += tag + value + '\0';
  cardRecord += "%V-2147483648\0%Y2147483647\0"s;

  Load(text);
  // The second load takes the dump of the first, so the records checked below have passed through
  // both programs.
  Load(Dump().out);
  const auto indexes = CheckCatalog("cat");
  for (int i = 0; i < 4; ++i) {
    // A plain comparison keeps a failure from printing records of half a megabyte.
    EXPECT_TRUE(indexes[i].entries ==
                (Entries{{awkward, (i == 0 ? cardRecord : listRecord) + "\n\0"s}}));
  }
}

TEST_F(TextFormat, HandWrittenTextIsReadLeniently) {
  const std::string id(35, 'I');
  // Unknown words between the parts are skipped, fields may come in any order or case, and a later
  // :TITLE replaces an earlier one. The two long Ids share their first 35 characters, so the
  // second card replaces the first. The quoted value of the unknown :colour is read as two more
  // bad keys.
  EXPECT_EQ(TryLoad("+0 5\n"
                    "\"a\" #C()\n"
                    "note \"b\" more # C (\xA0:year 7 :Type cd :title \"x\" :TITLE \"\\  y\" "
                    ":colour \"dark red\" :volume 3)\n"
                    "\"c\" #C(:city \"z\")\n\"" +
                    id + "1\" #C(:year 1)\n\"" + id + "2\" #C(:year 2 :type " +
                    std::string(100, 'B') + " )\n1 \"t\" # (\"a\"\"b\" and \"c\" ) 0 0 ignored"),
            (Outcome{0, "",
                     "Bad key in Card #1: :COLOUR\nBad key in Card #1: \"DARK\n"
                     "Bad key in Card #1: RED\"\n"}));
  const auto indexes = CheckCatalog("cat");
  // Card c names just a city: its texts are empty, but type, volume and year carry on from the
  // card before it.
  EXPECT_EQ(indexes[0].entries, (Entries{{"A", "%tO\0%A\0%T\0%P\0%C\0%D\0%V0\0%Y0\0\n\0"s},
                                         {"B", "%tD\0%A\0%Ty\0%P\0%C\0%D\0%V3\0%Y7\0\n\0"s},
                                         {"C", "%tD\0%A\0%T\0%P\0%Cz\0%D\0%V3\0%Y7\0\n\0"s},
                                         {id, "%tO\0%A\0%T\0%P\0%C\0%D\0%V3\0%Y2\0\n\0"s}}));
  EXPECT_EQ(indexes[1].entries, (Entries{{"T", "a\0b\0c\0\n\0"s}}));
}

TEST_F(TextFormat, ASyntaxErrorSaysWhereItIsAndLeavesAnEmptyCatalog) {
  // Items are numbered from 0. The case with a NUL needs the s suffix, or the bytes after it would
  // never reach the importer.
  const std::pair<std::string, std::string> cases[] = {
      {R"(0 2 "a" #C() "b" #D()", "Card 1: expected a C, saw a D"},
      {R"(0 1 "a" #C[)", "Card 0: expected a (, saw a ["},
      {R"(0 0 1 "t" #C()", "Title 0: expected a (, saw a C"},
      {R"(0 0 0 1 "a" #x)", "Author 0: expected a (, saw a x"},
      {R"(0 0 0 0 1 "s" #x)", "Subject list 0: expected a (, saw a x"},
      {R"(0 0 x)", "the Title count: expected a number, saw a x"},
      {R"(0 1 "a" #C(:YEAR 2147483648))",
       "Card 0: expected a number that fits in 32 bits, saw 2147483648"},
      {R"(0 1 "a" #C(:CITY "x)", "Card 0: expected a closing quote, saw the end of the input"},
      {"0 1 \"a\" #C(:CITY \"x\0%Tforged\")"s, "Card 0: expected a closing quote, saw a NUL byte"},
      {"0 0 1 \"t\" #(\"\nx\")", "Title 0: expected an Id, saw one that begins with a newline"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(TryLoad(text), (Outcome{1, "", "Syntax error reading " + message + "\n"}));
    // In the first case card "a" was read without error, and even that one must not remain.
    EXPECT_EQ(Dump().out, Empty);
  }
}

TEST_F(TextFormat, ADumpCutAnywhereIsRefused) {
  // The largest size leaves out just the last parenthesis. With it the text would be complete,
  // since the final newline is not needed.
  for (size_t size = 0; size <= Sample.rfind(')'); ++size) {
    const Outcome outcome = TryLoad(Sample.substr(0, size));
    EXPECT_EQ(outcome.status, 1) << size;
    EXPECT_THAT(outcome.err, StartsWith("Syntax error reading ")) << size;
  }
}

TEST_F(TextFormat, TheImporterSetsPagesAsideAndNeverOverwrites) {
  Shell("Quillload -outfile raised -minpages 5", "3 0 0 0 0");
  Shell("Quillload -outfile cat -minpages 2", "3 0 0 0 0");
  // The larger of the option and the number in the text counts: 5 over 3 gives 6 pages with the
  // home block, and 3 over 2 gives 4.
  EXPECT_EQ(ReadFile("raised").size(), 6U * 1024);
  const std::string before = ReadFile("cat");
  EXPECT_EQ(before.size(), 4U * 1024);

  EXPECT_EQ(Shell("Quillload -outfile cat", Sample), (Outcome{1, "", "cat already exists!\n"}));
  EXPECT_EQ(ReadFile("cat"), before);
  EXPECT_EQ(Shell("Quillload -outfile no/cat", Sample),
            (Outcome{ENOENT, "", "Could not create no/cat: No such file or directory\n"}));
  EXPECT_EQ(Shell("Quillload -outfile new <."),
            (Outcome{EISDIR, "", "Error: Is a directory reading standard input\n"}));
}

TEST_F(TextFormat, AnUnreadableRecordIsReportedOnceAndFailsTheExport) {
  Load(R"(2 1 "a" #C() 1 "t" #("a") 0 0)");
  // The home block and the two index pages fill 3 * 1024 bytes, and the records follow. Keeping
  // five bytes leaves the keys readable but cuts both records short, hence two error lines.
  std::filesystem::resize_file("cat", 3 * 1024 + 5);
  const std::string line = "Error: System:5 Input/output error PageFile::ReadRecord\n";
  EXPECT_EQ(Dump(), (Outcome{EIO, "2\n1\n\"A\" #C()\n1\n\"T\" #()\n0\n0\n", line + line}));
}

}  // namespace
}  // namespace quillbox

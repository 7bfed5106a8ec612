/*
 * Types commands and answers into a fake console and checks the lists of cards, titles, authors
 * and subjects that come back. The fixture fills a small catalog and hands each command an action
 * that only notes the id it was given, so a test can tell which card a list led to.
 */
#include "browse/list_commands.h"

#include "catalog/list_record.h"
#include "tests/support/menu_fixture.h"

namespace quillbox {
namespace {

// Five characters more than the 35 a key keeps: lists show the 35 L's alone, while the author's
// record names the card by all 40.
const std::string LongId = std::string(35, 'L') + "onger";

class Lists : public AtMainMenu {
 protected:
  Lists()
      : AtMainMenu({{"cards", [this] { return ListCards(action); }},
                    {"titles", [this] { return ListTitles(action); }},
                    {"authors", [this] { return ListAuthors(action); }},
                    {"subjects", [this] { return ListSubjects(action); }}}) {
    const std::string quoted = '"' + LongId + '"';
    Open(R"(0 4 "ab" #C(:title "X") "ac" #C(:title "Emma") "b" #C(:title "Emil") )" + quoted +
         R"( #C(:title "Long")
         3 "Emma" #("ac") "Emil: a life" #("b") "Empty" #()
         1 "Austen" #("b", "a", "ac", )" +
         quoted + R"()
         1 "Stale" #("gone", "too"))");
  }

  static std::string CardLine(std::string id, const std::string& title) {
    // 35 columns for the longest id and two blanks.
    id.resize(37, ' ');
    return id + title + "\n";
  }

  std::string opened;
  const CardAction action{"Which?", [this](std::string_view id) { opened.append(id) += ' '; }};
};

TEST_F(Lists, CardsAreListedByPrefixAndAnyIdMayBeTyped) {
  Run("cards", "a\r");
  EXPECT_EQ(Heading(), "Ids matching a");
  EXPECT_EQ(console.Rows(3, 5), CardLine("AB", "X") + CardLine("AC", "Emma") + "\n");
  EXPECT_EQ(console.Row(20), "Which?");

  for (const std::string answer : {"q", "", "unlisted"}) {
    Run("cards", "\r" + answer + "\r");
    ExpectMenu();
  }
  EXPECT_EQ(opened, "unlisted ");
}

TEST_F(Lists, EntriesArePickedByNumber) {
  Run("titles", "em\r");
  EXPECT_EQ(Heading(), "Titles matching em");
  EXPECT_EQ(console.Rows(3, 6), "  1: EMIL: A LIFE\n  2: EMMA\n  3: EMPTY\n\n");
  EXPECT_EQ(console.Row(20), "Ref#, RETURN for more, q to exit:");

  for (const std::string answer : {"1", " 2nd", "3", "q"}) {
    Run("titles", "em\r" + answer + "\r");
    ExpectMenu();
  }
  for (const std::string answer : {"0", "4", "-1", "x"}) {
    Run("titles", "em\r" + answer + "\r");
    ExpectMenu("Bad reference number");
  }
  // Answer 1 leads to b and 2nd, read as 2, to ac, while 3 names a title without cards.
  EXPECT_EQ(opened, "b ac ");
}

TEST_F(Lists, ALoneEntryLeadsStraightToTheCardsThatExist) {
  Run("authors", "\r");
  EXPECT_EQ(Heading(), "Ids for author AUSTEN");
  // Cards come in the order of the author's record, and a is dropped because no card has that id.
  EXPECT_EQ(console.Rows(3, 6), CardLine("B", "Emil") + CardLine("AC", "Emma") +
                                    CardLine(LongId.substr(0, 35), "Long") + "\n");
  Run("subjects", "\r");
  ExpectMenu();
  Run("authors", "\rac\r");
  // Only one title matches and it has one card, so b opens without a question.
  Run("titles", "emi\r");
  EXPECT_EQ(opened, "ac b ");
}

TEST_F(Lists, ASearchThatFindsNothingSaysSo) {
  for (const std::string kind : {"cards", "titles", "authors", "subjects"}) {
    Run(kind, "z\r");
    ExpectMenu("No " + (kind == "cards" ? "ids" : kind) + " found");
    EXPECT_EQ(console.Row(18), "Search prefix: z");
  }
}

TEST_F(Lists, AListLongerThanThePoolIsCutAndStillLeadsOn) {
  const Record cards = ListRecord({"ab", "b"});
  // Of these 100,001 subjects line n shows 99,999 + n, so the last line kept, 100000, is subject
  // 199999.
  for (int n = 100'000; n <= 200'000; ++n) Tree->InsertSubj(std::to_string(n), cards);
  Run("subjects", "\r");
  EXPECT_EQ(console.Row(3), "  1: 100000");
  EXPECT_EQ(console.Row(23), "The list was cut after 100000 lines");

  Run("subjects", "\r100000\r");
  EXPECT_EQ(Heading(), "Ids for subject 199999");
  EXPECT_EQ(console.Rows(3, 4), CardLine("AB", "X") + CardLine("B", "Emil"));
}

}  // namespace
}  // namespace quillbox

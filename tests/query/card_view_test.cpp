/*
 * Drives the card view of the query menu with typed keys and reads the result from the console's
 * rows. Each test opens a catalog from text, chooses List Cards through Run, and checks either the
 * rows shown or the return to the menu.
 */
#include "query/query_menu.h"
#include "tests/support/menu_fixture.h"

namespace quillbox {
namespace {

class CardView : public AtMainMenu {
 protected:
  CardView() : AtMainMenu(QueryMenu()) {}
};

TEST_F(CardView, ShowsACardUntilReturn) {
  Open(R"(0 1 "cd1" #C(:type cd :author "Smith" :year 1991 :title "X" :publisher "Acme"
          :city "Paris" :volume 3 :description "ab)"
       "\tc\n\n\x1B[2J\") 0 0 0");
  Run("List Cards", "\r");
  EXPECT_EQ(console.Row(20), "Card to view (RETURN for more, q to exit):");

  Run("List Cards", "\rcd1\rq");
  EXPECT_EQ(console.Rows(1, 14), R"(

CD1

Smith, 1991
    X
    CD
    Published by Acme Paris
    Volume: 3

    ab  c

    .[2J

)");
  EXPECT_EQ(console.Row(20), "Hit RETURN to continue");
  // The q is not RETURN, so it rings the bell and leaves the card on the screen.
  EXPECT_EQ(console.bells, 1);

  Run("List Cards", "\rcd1\r\r");
  ExpectMenu();
}

TEST_F(CardView, PagesThroughLongValuesAndTwentyTwoLinesOfDescription) {
  std::string description;
  for (int line = 1; line <= 30; ++line) description += std::to_string(line) + "\n";
  // The title takes 61 rows: four boxfuls more.
  Open(R"(0 1 "a" #C(:title ")" + std::string(4800, 't') + R"(" :description ")" + description +
       R"(") 0 0 0)");
  Run("List Cards", "\ra\r" + keys::Times(5, "\r"));
  // A boxful is rows 3 to 17, fifteen lines, so the last one holds 8 to 22 and the rest of the
  // thirty are not shown.
  EXPECT_EQ(console.Row(3), "    8");
  EXPECT_EQ(console.Row(17), "    22");
  Run("List Cards", "\ra\r" + keys::Times(6, "\r"));
  ExpectMenu();
}

TEST_F(CardView, ShowsNothingForAMissingCardOrAnEmptyRecord) {
  Open(R"(0 1 "ab" #C() 0 0 0)");
  Tree->InsertId("hollow", Record());
  // "a" is just the start of "ab", and "hollow" exists but has no content.
  for (const std::string id : {"a", "hollow"}) {
    Run("List Cards", "\r" + id + "\r");
    ExpectMenu();
  }
}

}  // namespace
}  // namespace quillbox

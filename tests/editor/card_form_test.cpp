/*
 * Drives the card editor by keystrokes and checks both the screen and the catalog file. Return
 * ends an answer or a field, i starts typing into a field, and Home leaves the form, which first
 * asks about unsaved changes. Filed gives the ids and the entries of the other indexes as text, so
 * a test can see a save move a card's id between them.
 */
#include "tests/editor/editor_fixture.h"

namespace quillbox {
namespace {

using namespace keys;

class CardForm : public InEditor {
 protected:
  // The subject history names the card twice in different case, and other names a longer id, so
  // the form must show ART and HISTORY once each.
  CardForm() {
    Open(R"(0 1 "smith1" #C(:type cd :title "Songs" :author "Smith" :publisher "Acme"
              :city "Paris" :year 1991 :volume 3 :description "One
Two")
            1 "Songs" #("smith1") 1 "Smith" #("smith1")
            3 "history" #("smith1" "SMITH1") "art" #("Smith1") "other" #("smith10"))");
  }

  void Edit(const std::string& typed) { Run("Edit a Card", typed); }
};

TEST_F(CardForm, ShowsAStoredCardWithItsSubjects) {
  Edit("smith1\r");
  EXPECT_EQ(Heading(), "Editing a Card");
  EXPECT_EQ(console.Rows(3, 9), R"( Id: SMITH1                                       Type: CD
 Title: Songs
 Author: Smith
 Publisher: Acme                                            Year: 1991
 City: Paris                                                Vol: 3
 Description: One
              Two
)");
  EXPECT_EQ(console.Row(19), R"( Subjects: "ART","HISTORY")");
  EXPECT_EQ(console.Reversed(), "Editing a Card\nCD\n");
}

TEST_F(CardForm, AnUnknownIdIsOfferedAsANewBook) {
  Edit("smith\r");
  EXPECT_EQ(console.Row(21), "Card not found, create it?");
  Edit("smith\ry");
  EXPECT_THAT(console.Rows(3, 4), testing::MatchesRegex(" Id: smith +Type: Book\n Title:\n"));

  const std::string longest(35, 'x');
  // The 36th character rings the bell and is dropped.
  Edit(longest + "z\ry");
  EXPECT_THAT(console.Row(3), testing::StartsWith(" Id: " + longest + " "));
  EXPECT_EQ(console.bells, 1);

  const std::string before = ReadFile("cat");
  // Refusing to create, leaving unchanged and refusing to save must all write nothing.
  for (const std::string& typed : {std::string("n"), "y" + Home, "yicd\r" + Home + "n"}) {
    Edit("smith\r" + typed);
    ExpectMenu();
  }
  EXPECT_EQ(ReadFile("cat"), before);

  Edit("\ryiLP\r" + Home);
  EXPECT_THAT(console.Row(3), testing::EndsWith("Type: Other"));
  EXPECT_EQ(console.Row(20), "Card modified - save it?");
  // An empty id can be stored too: it sorts before the others and is filed under its title.
  Edit("\ry\tiNameless\r" + Home + "y");
  EXPECT_THAT(Filed(), testing::StartsWith(" SMITH1 | NAMELESS= SONGS=smith1 |"));
}

TEST_F(CardForm, ASecondSaveMovesTheIdOnFromTheFirst) {
  // Return moves on to the next field, so Up goes back to the author. The second save has to take
  // the id away from Jones, not from the Smith first loaded.
  Edit("smith1\r\t\tiJones\r" + Save + Up + "iBrown\r" + Save + Home);
  ExpectMenu();
  EXPECT_THAT(Filed(), testing::HasSubstr("| SONGS=smith1 | BROWN=SMITH1 |"));
}

TEST_F(CardForm, SavedShowsOnlyOnceTheDiskHasTheCard) {
  static FakeConsole* screen;
  static std::string lastSynced;
  screen = &console;
  diskCalls.fsync = [](int) {
    EXPECT_EQ(screen->Row(23), "");
    lastSynced = ReadFile("cat");
    return 0;
  };
  Edit("new\ry\tiTitle\r" + Save);
  EXPECT_EQ(console.Row(23), "Saved");
  Reopen();
  // Closing the catalog must leave the file as the last sync saw it, so the change was complete
  // before Saved appeared.
  EXPECT_EQ(lastSynced, ReadFile("cat"));
  EXPECT_THAT(Filed(), testing::StartsWith("NEW SMITH1 | SONGS=smith1 TITLE=new |"));

  diskCalls = {.fsync = FailWith<EIO>};
  EXPECT_EXIT(Edit("new\r" + Save), testing::ExitedWithCode(EIO), "PageFile::Sync");
}

TEST_F(CardForm, ARetypedFieldTakesSavedAway) {
  Edit("smith1\r" + Save + "\t");
  EXPECT_EQ(console.Row(23), "Saved");
  Edit("smith1\r" + Save + "\tiOther songs\r");
  EXPECT_EQ(console.Row(23), "");
  EXPECT_EQ(console.Reversed(), "Editing a Card\nSmith\n");
}

TEST_F(CardForm, SavingNeverCutsAStoredValue) {
  const std::string value = '"' + std::string(10'000, 'v') + '"';
  Open("0 1 \"a\" #C(:author " + value + " :title " + value + " :publisher " + value + " :city " +
       value + " :description " + value + ") 0 0 0");
  const Entries before = CheckCatalog("cat")[0].entries;
  // No field is touched, so the save has to write back five values of 10,000 characters just as
  // they were loaded.
  Edit("a\r" + Save);
  EXPECT_EQ(console.Row(23), "Saved");
  EXPECT_TRUE(CheckCatalog("cat")[0].entries == before);
}

TEST_F(CardForm, EveryFieldHasItsHelp) {
  Edit("smith1\rH");
  EXPECT_EQ(console.Rows(0, 2), "Hit any key to resume editing:\n\nType field - enter one of:\n");
  Edit("smith1\rhx");
  EXPECT_EQ(Heading(), "Editing a Card");

  std::string moves;
  for (const std::string field :
       {"Title", "Author", "Publisher", "Year", "City", "Volumn", "Description", "Subjects"}) {
    // One more Down each time, so the fields are met in the form's order, with Year before City.
    moves += Down;
    Edit("smith1\r" + moves + "h");
    EXPECT_THAT(console.Row(23), testing::StartsWith(field + " field - enter the "));
  }
}

}  // namespace
}  // namespace quillbox

/*
 * Drives one form of labels and several kinds of field, with scripted keys and a function in place
 * of the editor. Press runs the form until it wants more keys, while direct calls to RunForm look
 * at its result: false after Esc, true after Home. The notes are edited through a scratch file,
 * and when that goes wrong they must stay as they were and the form unmodified.
 */
#include "ui/edit_form.h"

#include "tests/support/fake_console.h"
#include "tests/support/scratch_directory.h"

namespace quillbox {
namespace {

using namespace keys;
using namespace std::string_literals;
namespace fs = std::filesystem;

class Form : public InScratchDirectory {
 protected:
  // Runs before the base class removes the directory, so the current directory is still the test's
  // own.
  ~Form() override { EXPECT_TRUE(fs::is_empty(".")) << "a scratch file was left behind"; }

  void Press(const std::string& typed) {
    console.RunUntilWaiting(typed, [&] { form.RunForm(); });
  }

  // Opens the last field in an editor that does `edit` to the file and then ends so.
  void EditNotes(const std::function<void(const std::string&)>& edit, ChildResult ending) {
    // The form must hand over the old text in a file named ED and six more characters, open to its
    // owner alone, before `edit` touches it.
    console.child = [&](const std::vector<std::string>& argv) {
      EXPECT_THAT(argv, testing::ElementsAre(testing::_, testing::MatchesRegex("ED.{6}")));
      EXPECT_EQ(ReadFile(argv[1]), "old notes");
      EXPECT_EQ(fs::status(argv[1]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
      edit(argv[1]);
      return ending;
    };
    // Four steps down from the name pass count, price and flag to reach the notes.
    Press(Times(4, Down) + "i");
  }

  void ExpectNotesKept(const std::string& message) {
    EXPECT_EQ(console.Row(23), message);
    EXPECT_EQ(notes, "old notes");
    EXPECT_FALSE(form.IsModified);
  }

  std::string name = "old name";
  int count = 7;
  float price = 0.5;
  bool flag = false;
  std::string notes = "old notes";
  int bindingRuns = 0;

  FakeConsole console;
  Terminal term;
  EditForm form{"Form",
                {{Field::Literal{"Name:"}, 3, 0, 5},
                 {Field::String{&name}, 3, 6, 10},
                 {Field::Literal{"Count:"}, 4, 0, 6, 0},
                 {Field::Int{&count}, 4, 7, 4},
                 {Field::Float{&price}, 5, 0, 10},
                 {Field::Special{[this] { return flag ? "on" : "off"; },
                                 [this](std::string_view typed) { flag = typed == "1"; }},
                  6, 0, 3},
                 {Field::EditorString{&notes}, 7, 0, 6, 2}},
                {{[this](EditForm&) { ++bindingRuns; }, "b - bound", 'b'},
                 {[this](EditForm&) { ++bindingRuns; }, "? - shadowed", '?'}}};
};

TEST_F(Form, MovesOverLabelsAndStopsAtTheEnds) {
  // Up rings at the name, the tabs and Right lead to the notes, and Down rings there. Left and two
  // Ups come back over flag and price to the count.
  Press(Up + Times(3, "\t") + Right + Down + Left + Times(2, Up) + "\x0C");
  EXPECT_EQ(console.Rows(3, 8), "Name: old name\nCount: 7\n0.500000\noff\nold no\\\ntes\n");
  EXPECT_EQ(console.Reversed(), "Form\n7\n");
  EXPECT_EQ(console.Cursor(), std::pair(4, 7));
  EXPECT_EQ(console.bells, 2);
  console.Type(Esc);
  EXPECT_FALSE(form.RunForm());
}

TEST_F(Form, EachKindOfFieldIsRetypedFromNothing) {
  // Each \r also moves on to the next field. The count takes four characters, so " -123" becomes
  // -12, and the x after 2.25 has no effect.
  Press("inew\rI -123\ri2.25x\ri1\r");
  EXPECT_EQ(std::tuple(name, count, price, flag), std::tuple("new", -12, 2.25F, true));
  EXPECT_EQ(console.Rows(3, 6), "Name: new\nCount: -12\n2.250000\non\n");
  EXPECT_EQ(console.Row(0), "*");
  // Labels are counted too, from 1, so the notes are field 7.
  EXPECT_EQ(form.CurField(), 7);

  form.ResetField();
  console.Type("i\ri\r" + Home);
  EXPECT_TRUE(form.RunForm());
  EXPECT_EQ(std::tuple(name, count), std::tuple("", 0));
}

TEST_F(Form, AFieldThatIsOffTheScreenKeepsItsValue) {
  EditForm wide("", {{Field::String{&name}, 3, 80, 10}}, {});
  // Column 80 is one past the last, so `i` edits nothing and Esc reaches the form itself.
  console.Type("i" + Esc);
  EXPECT_FALSE(wide.RunForm());
  EXPECT_EQ(name, "old name");
}

TEST_F(Form, HelpListsTheBindingsAndTheFormsOwnKeysComeFirst) {
  // b runs its binding, x rings, and ? opens the help rather than its own binding, so the count
  // stays 1.
  Press("bx?");
  EXPECT_EQ(bindingRuns, 1);
  EXPECT_EQ(console.bells, 1);
  EXPECT_EQ(console.Rows(0, 14), R"(Hit any key to resume editing:

Global Key bingings:

UP,LEFT: Previous field
i,I: Insert/update field
DOWN,RIGHT,TAB: Next field
HOME: Exit
^L: Repaint
?: This screen

Local Key Bindings

b - bound
? - shadowed
)");
  // The Esc only closes the help; had it left the form, Press would fail.
  Press("?" + Esc);
  EXPECT_EQ(console.Reversed(), "Form\nold name\n");
}

TEST_F(Form, WhatTheEditorSavedIsReadBackWhole) {
  const std::string tail(50'000, 'x');
  EditNotes(
      [&](const std::string& file) {
        // After the rename, the new text can be reached only by name, not through a descriptor
        // opened earlier. CRLF becomes a newline, a lone CR stays and the NUL is dropped.
        WriteFile("replacement", "a\r\nb\r\0c"s + tail);
        fs::rename("replacement", file);
      },
      {ChildResult::Exited, 0});
  EXPECT_EQ(notes, "a\nb\rc" + tail);
  EXPECT_EQ(console.Reversed(), "Form\na\nb.cxxx\\\nNUL bytes cannot be kept: left out\n");
  EXPECT_EQ(console.Row(0), "*");
  EXPECT_EQ(console.bells, 1);
}

TEST_F(Form, AnEditorThatFailsChangesNothing) {
  // The exit status is worded as an error number: 1 gives "Operation not permitted".
  EditNotes([](const std::string& file) { WriteFile(file, "new"); }, {ChildResult::Exited, 1});
  EXPECT_EQ(console.Row(0), "Hit any key to continue");
  ExpectNotesKept("Error in child: Operation not permitted");
}

TEST_F(Form, AnEditorThatDoesNotStartChangesNothing) {
  EditNotes([](const std::string&) {}, {ChildResult::NotStarted, ENOENT});
  ExpectNotesKept("Error in fork: No such file or directory");
}

TEST_F(Form, AScratchFileThatVanishesChangesNothing) {
  EditNotes([](const std::string& file) { fs::remove(file); }, {ChildResult::Exited, 0});
  ExpectNotesKept("Could not read the scratch file back: No such file or directory");
}

TEST_F(Form, AScratchFileThatCannotBeWrittenChangesNothing) {
  diskCalls.pwrite = FailWith<ENOSPC>;
  EditNotes([](const std::string&) { FAIL() << "the editor ran"; }, {ChildResult::Exited, 0});
  ExpectNotesKept("Could not write the scratch file: No space left on device");
}

}  // namespace
}  // namespace quillbox

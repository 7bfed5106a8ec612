/*
 * Types commands and answers into the editor's menu and checks the screen, the message and what is
 * left in the catalog. Every test starts from two cards, one Id being a prefix of the other, and a
 * subject list that repeats an Id and names one without a card.
 */
#include <cstdlib>

#include "tests/editor/editor_fixture.h"

namespace quillbox {
namespace {

class EditorCommands : public InEditor {
 protected:
  EditorCommands() {
    Open(R"(0 2 "ab" #C(:title "t" :author "w") "ab-longer" #C(:title "t" :author "w")
            1 "t" #("ab-longer" "ab") 1 "w" #("ab-longer" "ab") 1 "s" #("ab" "gone" "ab"))");
  }
};

TEST_F(EditorCommands, ADeletionThatFindsNothingSaysSoOverTheRepaintedMenu) {
  const std::string before = Filed();
  const std::pair<std::string, std::string> cases[] = {{"Delete a Card", "No Such Card"},
                                                       {"Delete by Author", "No such author"},
                                                       {"Delete by Title", "No such title"},
                                                       {"Delete by Subject", "No such subject"}};
  for (const auto& [command, message] : cases) {
    Run(command, "\r");  // a prefix of every key, and the whole of none
    ExpectMenu(message);
    EXPECT_EQ(console.Rows(16, 18), "\n\n\n");
  }
  EXPECT_EQ(Filed(), before);
}

TEST_F(EditorCommands, OneCardGoesWithoutAQuestion) {
  // The backspace takes the hyphen away again, so the answer is Ab: it matches AB whatever its
  // case and leaves AB-LONGER alone.
  Run("Delete a Card", "Ab-\b\r");
  ExpectMenu();
  EXPECT_EQ(Filed(), "AB-LONGER | T=ab-longer | W=ab-longer | S=gone");
}

TEST_F(EditorCommands, EachListedCardGetsItsOwnQuestionAndGoesBeforeTheNext) {
  Run("Delete by Title", "T\ry");
  // The single y has already deleted ab-longer, the first Id listed, while the question about ab
  // still waits.
  EXPECT_EQ(console.Rows(16, 17), "Title to delete by: T\nDelete ab?\n");
  EXPECT_EQ(Filed(), "AB | T=ab | W=ab | S=ab,gone,ab");

  Run("Delete by Author", "w\rn");
  ExpectMenu();
  EXPECT_EQ(Filed(), "AB | T=ab | W=ab | S=ab,gone,ab");

  Run("Delete by Subject", "s\ryyy");
  ExpectMenu();
  // Deleting ab removes both of its listings under S. No card answers to gone, so that listing
  // stays.
  EXPECT_EQ(Filed(), "| | | S=gone");
}

TEST_F(EditorCommands, OnlyAShellThatDidNotStartLeavesAMessage) {
  const auto spawn = [&](const std::string& expected, ChildResult ending) {
    // Captures the arguments of spawn by reference, so it may be called only while spawn runs.
    console.child = [&](const std::vector<std::string>& argv) {
      EXPECT_THAT(argv, testing::ElementsAre(expected));
      return ending;
    };
    Run("Spawn Shell", "");
  };
  unsetenv("SHELL");
  spawn("command.com", {ChildResult::NotStarted, ENOENT});
  ExpectMenu("Error in fork: No such file or directory");

  // The space shows that the path reaches the child as one argument, unsplit.
  const std::string shell = "/a long path/" + std::string(200, 's');
  setenv("SHELL", shell.c_str(), 1);
  spawn(shell, {ChildResult::Exited, 2});
  ExpectMenu();
}

}  // namespace
}  // namespace quillbox

/*
 * Runs a three-command menu on the fake console and checks the selection, the results of commands
 * and the limit on entries. `menu` lives through a test, so a later RunScreen starts from the
 * entry selected earlier.
 */
#include "ui/command_screen.h"

#include <gtest/gtest.h>

#include "tests/support/fake_console.h"

namespace quillbox {
namespace {

using namespace keys;

class Menu : public testing::Test {
 protected:
  CommandFunction Saying(int result) {
    return [this, result] {
      term.Message("said " + std::to_string(result));
      return result;
    };
  }

  void Press(const std::string& typed) {
    console.RunUntilWaiting(typed, [&] { menu.RunScreen(); });
  }

  FakeConsole console;
  Terminal term;
  CommandScreen menu{"Main Command Menu",
                     {{"End", Saying(0)}, {"Keep", Saying(5)}, {"Repaint", Saying(-2)}}};
};

TEST_F(Menu, MovesWithoutWrappingRound) {
  // Up rings on the first entry, the third Down rings on the last, and x rings as well. \x10 then
  // goes up to Keep.
  Press(Up + Times(3, Down) + "x\x10");
  EXPECT_EQ(console.Rows(0, 6),
            "\n" + std::string(31, ' ') + "Main Command Menu\n\n End\n Keep\n Repaint\n\n");
  EXPECT_EQ(console.Reversed(), "Main Command Menu\nKeep\n");
  EXPECT_EQ(console.Cursor(), std::pair(4, 1));
  EXPECT_EQ(console.bells, 3);
}

TEST_F(Menu, ACommandsResultDecidesWhatComesNext) {
  Press(Down + "\r");
  EXPECT_EQ(console.Row(23), "said 5");
  Press(Down + "\r");
  EXPECT_EQ(console.Reversed(), "Main Command Menu\nRepaint\n");

  // Home leaves with false and entry 3 selected. The rest is for the second run: two steps up to
  // End, whose 0 makes RunScreen return true.
  console.Type(Home + Up + Up + "\r");
  EXPECT_FALSE(menu.RunScreen());
  EXPECT_EQ(menu.CurrentCommand(), 3);
  EXPECT_TRUE(menu.RunScreen());
}

TEST_F(Menu, HoldsAtMostTwentyEntries) {
  const std::vector<CommandDescr> entries(21, {"Entry", Saying(0)});
  EXPECT_EXIT(CommandScreen("", entries), testing::ExitedWithCode(1), "");

  std::string error;
  // The handler refers to a local, so it is taken out again below. As it returns, the first twenty
  // entries stay, in rows 3 to 22.
  Terminal::ErrorFun() = [&](ErrKind, const char* message) { error = message; };
  CommandScreen("", entries).RePaint();
  Terminal::ErrorFun() = nullptr;
  EXPECT_EQ(error, "Too many commands on a command screen!");
  EXPECT_EQ(console.Rows(22, 23), " Entry\n\n");
}

}  // namespace
}  // namespace quillbox

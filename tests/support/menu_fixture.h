#pragma once

#include <memory>
#include <utility>

#include "browse/main_menu.h"
#include "tests/support/fake_console.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"

namespace quillbox {

// A test of an interactive program's commands, on the fake console and the catalog "cat".
class AtMainMenu : public InScratchDirectory {
 protected:
  explicit AtMainMenu(std::vector<CommandDescr> commands) : menu(std::move(commands)) {}

  // Starts over with the catalog that `text` describes.
  void Open(std::string_view text) {
    catalog.reset();
    Load(text);
    Reopen();
  }

  void Reopen() {
    catalog.reset();
    catalog = std::make_unique<vBTree>("cat", ReadWrite, 0);
    Tree = catalog.get();
  }

  // Picks `command` from a fresh menu and types `typed`.
  void Run(std::string_view command, const std::string& typed) {
    const auto entry = std::ranges::find(menu, command, &CommandDescr::Text);
    ASSERT_NE(entry, menu.end());
    console.RunUntilWaiting(
        keys::Times(static_cast<int>(entry - menu.begin()), keys::Down) + "\r" + typed,
        [&] { RunMainMenu(*catalog, menu); });
  }

  std::string Heading() const {
    const std::string row = console.Row(1);
    return row.substr(std::min(row.find_first_not_of(' '), row.size()));
  }

  void ExpectMenu(const std::string& message = "") const {
    EXPECT_EQ(Heading(), "Main Command Menu");
    EXPECT_EQ(console.Row(23), message);
  }

  std::vector<CommandDescr> menu;
  FakeConsole console;
  std::unique_ptr<vBTree> catalog;
};

}  // namespace quillbox

// What the editor and the query program share: a terminal, an open catalog and a main menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/btree.h"
#include "ui/command_screen.h"
#include "ui/terminal.h"

namespace quillbox {

// Through these the commands borrow the terminal and the catalog while the main menu runs.
extern Terminal* Term;
extern vBTree* Tree;

// Takes over the screen and runs a menu of `commands` on `catalog` until the user leaves it.
void RunMainMenu(vBTree& catalog, std::vector<CommandDescr> commands);

int Quit();

// Asks for an Id, a name or a prefix. There is no answer if the screen has no room for one.
std::optional<std::string> AskForKey(int row, std::string_view prompt);

}  // namespace quillbox

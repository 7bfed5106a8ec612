#pragma once

#include <vector>

#include "ui/command_screen.h"

namespace quillbox {

// The main menu of the query program.
std::vector<CommandDescr> QueryMenu();

}  // namespace quillbox

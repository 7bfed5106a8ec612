#pragma once

#include <vector>

#include "ui/command_screen.h"

namespace quillbox {

// The main menu of the editor.
std::vector<CommandDescr> EditorMenu();

}  // namespace quillbox

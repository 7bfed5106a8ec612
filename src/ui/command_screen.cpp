/*
 * Shows a menu with one entry to a row and runs it as a loop over keys. `currentCommand` counts
 * from 1, while the vector behind it counts from 0. A chosen entry's Function runs inside
 * RunScreen, and the sign of its result ends the menu, repaints it or leaves the screen as it is.
 */
#include "ui/command_screen.h"

#include <utility>

namespace quillbox {
namespace {

constexpr int FirstRow = 3;
constexpr int Column = 1;

}  // namespace

CommandScreen::CommandScreen(std::string title, std::vector<CommandDescr> commands)
    : Title(std::move(title)), CommandSpecs(std::move(commands)) {
  if (Commands() > MaxNumCommands) {
    // Error comes back only if an installed errFun returns, and then the menu goes on with its
    // first 20 entries.
    term.Error(termErr, "Too many commands on a command screen!");
    CommandSpecs.resize(MaxNumCommands);
  }
  for (int i = 0; i < Commands(); ++i) CommandSpecs[i].LineNumber = FirstRow + i;
}

bool CommandScreen::RunScreen() {
  RePaint();
  while (true) {
    const int key = term.GetKey();
    if (key == escCmd) return false;
    if (key == downCmd && currentCommand < Commands()) {
      MoveTo(currentCommand + 1);
    } else if (key == upCmd && currentCommand > 1) {
      MoveTo(currentCommand - 1);
    } else if ((key == '\n' || key == '\r') && Commands() > 0) {
      const int result = CommandSpecs[currentCommand - 1].Function();
      if (result == EndMenu) return true;
      if (result < 0) RePaint();
    } else {
      term.Bell();
    }
  }
}

void CommandScreen::RePaint() {
  term.NewScreen(Title);
  for (int command = 1; command <= Commands(); ++command) HiliteCommand(command, false);
  if (Commands() > 0) HiliteCommand(currentCommand, true);
}

void CommandScreen::HiliteCommand(int command, bool hilite) {
  const CommandDescr& entry = CommandSpecs[command - 1];
  term.ChoosePen(hilite);
  term.PutStrAt(entry.LineNumber, Column, entry.Text);
  term.ChoosePen(!hilite);
  term.PenPos(entry.LineNumber, Column);
}

void CommandScreen::MoveTo(int command) {
  // The new entry must come last: each HiliteCommand call leaves the cursor on its entry and the
  // pen in the opposite style, so this order ends with the plain pen.
  HiliteCommand(currentCommand, false);
  currentCommand = command;
  HiliteCommand(currentCommand, true);
}

}  // namespace quillbox

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/terminal.h"

namespace quillbox {

// A command's result tells its menu what to do next. Only the sign counts.
enum CommandResult { RepaintMenu = -1, EndMenu = 0, KeepScreen = 1 };
using CommandFunction = std::function<int()>;

struct CommandDescr {
  std::string Text;
  CommandFunction Function;
  int LineNumber = 0;  // set by the menu
};

// A full-screen menu: Up and Down choose an entry, Enter runs it, Esc or Home leaves.
class CommandScreen {
 public:
  static constexpr int MaxNumCommands = 20;

  // More than MaxNumCommands entries are a fatal error.
  CommandScreen(std::string title, std::vector<CommandDescr> commands);

  // Returns true if a command ended the menu and false if the user left it.
  bool RunScreen();

  void RePaint();

  // Entries are counted from 1.
  void HiliteCommand(int command, bool hilite);
  int Commands() const { return static_cast<int>(CommandSpecs.size()); }
  int CurrentCommand() const { return currentCommand; }

 private:
  void MoveTo(int command);

  Terminal& term = *Terminal::term;
  std::string Title;
  std::vector<CommandDescr> CommandSpecs;
  int currentCommand = 1;
};

}  // namespace quillbox

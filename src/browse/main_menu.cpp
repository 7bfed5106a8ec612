/*
 * Lends a terminal and a catalog to the commands through two global pointers for as long as the
 * menu runs.
 */
#include "browse/main_menu.h"

#include <utility>

namespace quillbox {

Terminal* Term = nullptr;
vBTree* Tree = nullptr;

void RunMainMenu(vBTree& catalog, std::vector<CommandDescr> commands) {
  Terminal terminal;
  Term = &terminal;
  Tree = &catalog;
  CommandScreen mainScreen("Main Command Menu", std::move(commands));
  mainScreen.RunScreen();
  // The terminal is a local object, so its pointer must not outlive this call.
  Term = nullptr;
  Tree = nullptr;
}

int Quit() { return EndMenu; }

std::optional<std::string> AskForKey(int row, std::string_view prompt) {
  std::string key;
  if (Term->PromptLine(row, 0, prompt, key, KeySize, EnterKeys) < 0) return std::nullopt;
  return key;
}

}  // namespace quillbox

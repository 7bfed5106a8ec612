#include "ui/scroll_prompt.h"

#include <vector>

namespace quillbox {

// One column more than the box, where a wide screen shows the backslashes of the page before.
void PagedDisplay::ClearBox() {
  term.PutStrInBox(ScrollRow, ScrollCol, ScrollWidth + 1, ScrollHeight, "");
}

int LLScrollPrompt::Scroll(const LineList* scrolltext, std::string_view prompt, std::string& answer,
                           int answersize) {
  term.NewScreen(Title);
  std::vector<const LineList*> stack;  // the first line of each page before this one
  for (const LineList* page = scrolltext; page;) {
    const LineList* following = ShowPage(page);
    const int result = term.PromptLine(PromptRow, 0, prompt, answer, answersize, EnterKeys);
    if (answer == "q" || answer == "Q") return 0;
    if (result != 0 && answer != "+" && answer != "-") return result;

    if (answer == "-" && !stack.empty()) {
      page = stack.back();
      stack.pop_back();
    } else {
      stack.push_back(std::exchange(page, following));
    }
  }
  return 0;
}

// Returns the first line of the next page.
const LineList* LLScrollPrompt::ShowPage(const LineList* line) {
  ClearBox();
  for (int row = ScrollRow; line && row < ScrollRow + ScrollHeight; ++row) {
    term.PutStrInBox(row, ScrollCol, ScrollWidth, 1, line->Text());
    line = line->nextline;
  }
  return line;
}

int ScrollPrompt::Scroll(std::string_view scrolltext, std::string_view prompt, std::string& answer,
                         int answersize) {
  term.NewScreen(Title);
  int result = 0;
  for (std::optional<std::string_view> rest = scrolltext; rest && result == 0;) {
    ClearBox();
    rest = term.PutStrInBox(ScrollRow, ScrollCol, ScrollWidth, ScrollHeight, *rest);
    result = term.PromptLine(PromptRow, 0, prompt, answer, answersize, EnterKeys);
  }
  return result;
}

}  // namespace quillbox

// The two paged displays: a title, a box that shows a page at a time, and a prompt beneath it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/line_list.h"
#include "ui/terminal.h"

namespace quillbox {

class PagedDisplay {
 public:
  // The defaults are the layout that every list and view of the suite shares.
  explicit PagedDisplay(std::string title, int row = 3, int col = 0, int width = 80,
                        int height = 15, int prow = 20)
      : Title(std::move(title)),
        ScrollRow(row),
        ScrollCol(col),
        ScrollWidth(width),
        ScrollHeight(height),
        PromptRow(prow) {}

 protected:
  void ClearBox();

  Terminal& term = *Terminal::term;
  std::string Title;
  int ScrollRow;
  int ScrollCol;
  int ScrollWidth;
  int ScrollHeight;
  int PromptRow;
};

// Pages through a list of lines: Enter or "+" goes on, "-" goes back and "q" quits.
class LLScrollPrompt : public PagedDisplay {
 public:
  using PagedDisplay::PagedDisplay;

  // Returns the length of the first answer that is none of those, 0 if the user quit or paged past
  // the end, or -1 if there is no room to answer.
  int Scroll(const LineList* scrolltext, std::string_view prompt, std::string& answer,
             int answersize);

 private:
  const LineList* ShowPage(const LineList* line);
};

// Pages through one text, forwards only.
class ScrollPrompt : public PagedDisplay {
 public:
  using PagedDisplay::PagedDisplay;

  // Returns the length of the first answer that is not empty, 0 if there was none, or -1 if there
  // is no room to answer.
  int Scroll(std::string_view scrolltext, std::string_view prompt, std::string& answer,
             int answersize);
};

}  // namespace quillbox

#include "window/base_window.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace quillbox {

void viewport::setport(int top, int left, int bottom, int right) {
  this->top = top;
  this->left = left;
  this->bottom = bottom;
  this->right = right;
}

basewin::basewin(int top, int left, int bottom, int right) {
  open(top, left, bottom, right);
  if (status != 0) return;
  viewport::setport(0, 0, nrows - 1, ncols - 1);
  fill(0, 0, nrows - 1, ncols - 1, ' ');
}

void basewin::setpos(int r, int c) { vidbuf::setpos(shifted(r, top), shifted(c, left)); }

void basewin::getpos(int& r, int& c) const {
  r = shifted(crow, -top);
  c = shifted(ccol, -left);
}

void basewin::setport(int top, int left, int bottom, int right) {
  if (!holds(top, left) || !holds(bottom, right)) return;
  viewport::setport(top, left, bottom, right);
  setpos(0, 0);
}

basewin& basewin::clear(char ch) {
  setpos(0, 0);
  fill(top, left, bottom, right, ch);
  return *this;
}

basewin& basewin::clreol(char ch) {
  fill(crow, ccol, crow, right, ch);
  return *this;
}

basewin& basewin::NL() {
  clreol().CR();
  if (crow < bottom) {
    ++crow;
  } else if (autoscroll) {
    scroll(top, left, bottom, right, 1);
  }
  return *this;
}

basewin& basewin::CR() {
  ccol = left;
  return *this;
}

basewin& basewin::BS() {
  if (ccol > left) {
    --ccol;
  } else if (crow > top) {
    --crow;
    ccol = right;
  }
  return *this;
}

basewin& basewin::put(char c) {
  if (c == '\r') return CR();
  if (c == '\n') return NL();
  if (c == '\b') return BS();
  if (ccol > right || !holds(crow, ccol)) return *this;
  fill(crow, ccol, crow, ccol, c);
  return ++ccol > right && autowrap ? NL() : *this;
}

basewin& basewin::put(std::string_view s) {
  for (const char c : s) put(c);
  return *this;
}

basewin& basewin::center(int r, std::string_view s) {
  setpos(r, 0);
  clreol();
  if (std::ssize(s) > ncols) return *this;
  setpos(r, (ncols - static_cast<int>(s.size())) / 2);
  return put(s);
}

basewin& basewin::printf(const char* fmt, ...) {
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, fmt);
  std::vsnprintf(text.data(), text.size(), fmt, arguments);
  va_end(arguments);
  return put(text.data());
}

void basewin::scroll(int r1, int c1, int r2, int c2, int n) {
  if (n == 0 || !holds(r1, c1, r2, c2)) return;
  // Rows are filled from the edge that the text moves towards, so none is lost before it is copied.
  for (int i = 0; i <= r2 - r1; ++i) {
    const int r = n > 0 ? r1 + i : r2 - i;
    if (const int from = shifted(r, n); from >= r1 && from <= r2) {
      std::copy_n(at(from, c1), c2 - c1 + 1, at(r, c1));
    } else {
      clrline(r, c1, c2, ' ', attr);
    }
  }
  touch(r1, c1, r2, c2);
}

void basewin::mark(int r) {
  if (!holds(r, 0)) return;
  firstrow = std::min(firstrow, r);
  lastrow = std::max(lastrow, r);
}

void basewin::markline(int r, int c) {
  if (!holds(r, c)) return;
  marks[r] = {std::min(marks[r].first, c), std::max(marks[r].last, c)};
}

void basewin::touch(int r1, int c1, int r2, int c2) {
  if (!holds(r1, c1) || !holds(r2, c2)) return;
  mark(r1);
  mark(r2);
  for (int r = r1; r <= r2; ++r) {
    markline(r, c1);
    markline(r, c2);
  }
}

void basewin::unmark() {
  firstrow = INT_MAX;
  lastrow = 0;
  marks.fill({});
}

void basewin::refresh(bool show) {
  for (int r = firstrow; r <= lastrow; ++r) {
    const auto [first, last] = marks[r];
    if (first <= last) display(r, first, last - first + 1, show);
  }
  unmark();
  setcursor(show);
}

void basewin::fill(int r1, int c1, int r2, int c2, char ch) {
  if (top > bottom || left > right || !holds(r1, c1, r2, c2)) return;
  vidbuf::clear(r1, c1, r2, c2, ch, attr);
  touch(r1, c1, r2, c2);
}

}  // namespace quillbox

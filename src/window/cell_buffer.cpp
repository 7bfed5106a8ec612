#include "window/cell_buffer.h"

#include <algorithm>
#include <climits>

namespace quillbox {

vidbuf Screen;

int initscr(int mode, const char* name) {
  static bool initscrCalled = false;
  static int initscrResult = 0;  // still 0 when the open below asks for it
  if (initscrCalled) return initscrResult;
  initscrCalled = true;

  vid_open(mode, name);
  Screen.open(0, 0, vid_rows() - 1, vid_cols() - 1);
  Screen.clear(0, 0, vid_rows() - 1, vid_cols() - 1, ' ', vid_defaultatt);
  Screen.refresh(true);
  return initscrResult = Screen.status;
}

void vidbuf::open(int top, int left, int bottom, int right) {
  close();
  if (top < 0 || bottom < top || bottom >= vid_ROWS) return;
  if (left < 0 || right < left || right >= vid_COLS) return;
  if (initscr(-1, nullptr) != 0) return;

  nrows = bottom - top + 1;
  ncols = right - left + 1;
  srow = top;
  scol = left;
  crow = ccol = 0;
  cells.assign(static_cast<size_t>(nrows) * ncols, vidchr());
  status = 0;
}

void vidbuf::close() {
  cells = std::vector<vidchr>();
  status = -1;
}

void vidbuf::setpos(int r, int c) {
  crow = r;
  ccol = c;
}

void vidbuf::getpos(int& r, int& c) const {
  r = crow;
  c = ccol;
}

void vidbuf::clrline(int r, int c1, int c2, int ch, int att) {
  if (!holds(r, c1, r, c2)) return;
  std::fill_n(at(r, c1), c2 - c1 + 1, vidchr{static_cast<char>(ch), static_cast<uint8_t>(att)});
}

void vidbuf::clear(int r1, int c1, int r2, int c2, int ch, int att) {
  r2 = std::min(r2, nrows - 1);
  c2 = std::min(c2, ncols - 1);
  if (!holds(r1, c1, r2, c2)) return;
  for (int r = r1; r <= r2; ++r) clrline(r, c1, c2, ch, att);
}

void vidbuf::display(int r, int c, int n, bool show) {
  if (!holds(r, c) || n < 1 || n > ncols - c) return;
  if (this != &Screen && Screen.holds(srow + r, scol + c, srow + r, scol + c + n - 1)) {
    std::copy_n(at(r, c), n, Screen.at(srow + r, scol + c));
  }
  if (show) vid_write(srow + r, scol + c, at(r, c), n);
}

void vidbuf::setcursor(bool show) {
  if (status != 0) return;
  const int row = shifted(crow, srow);
  const int col = shifted(ccol, scol);
  if (this != &Screen) Screen.setpos(row, col);
  if (show) vid_setcpos(row, col);
}

void vidbuf::refresh(bool show) {
  for (int r = 0; r < nrows; ++r) display(r, 0, ncols, show);
  setcursor(show);
}

bool vidbuf::inwindow(int& r, int& c) const {
  if (r < srow || c < scol || !holds(r - srow, c - scol)) return false;
  r -= srow;
  c -= scol;
  return true;
}

void vidbuf::cpscreen() {
  if (status != 0 || this == &Screen) return;
  if (!Screen.holds(srow, scol, srow + nrows - 1, scol + ncols - 1)) return;
  for (int r = 0; r < nrows; ++r) std::copy_n(Screen.at(srow + r, scol), ncols, at(r, 0));
  crow = shifted(Screen.crow, -srow);
  ccol = shifted(Screen.ccol, -scol);
}

bool vidbuf::holds(int r, int c) const {
  return status == 0 && r >= 0 && r < nrows && c >= 0 && c < ncols;
}

bool vidbuf::holds(int r1, int c1, int r2, int c2) const {
  return r1 <= r2 && c1 <= c2 && holds(r1, c1) && holds(r2, c2);
}

int vidbuf::shifted(int position, long long distance) {
  return static_cast<int>(std::clamp<long long>(position + distance, INT_MIN, INT_MAX));
}

}  // namespace quillbox

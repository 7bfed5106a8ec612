#pragma once

#include <vector>

#include "window/video.h"

namespace quillbox {

// A rectangle of cells that stands at a fixed place on the screen. Bounds are inclusive, and rows
// and columns count from the buffer's top left cell unless they are said to be the screen's. An
// operation on cells that the buffer lacks, as a closed one lacks all, changes nothing.
//
// `show` chooses between updating only the image in Screen and writing to the display as well.
class vidbuf {
 public:
  vidbuf() = default;
  vidbuf(const vidbuf&) = delete;
  vidbuf& operator=(const vidbuf&) = delete;
  virtual ~vidbuf() = default;

  // Covers a rectangle of the screen, once the video layer is open. `status` tells if it worked.
  void open(int top, int left, int bottom, int right);
  void close();

  virtual void setpos(int r, int c);
  virtual void getpos(int& r, int& c) const;

  void clrline(int r, int c1, int c2, int ch, int att);

  // The rectangle is cut off at the buffer's bottom and right edges.
  void clear(int r1, int c1, int r2, int c2, int ch, int att);

  // Brings `n` cells from (r, c), the cursor, or everything, to the screen.
  void display(int r, int c, int n, bool show);
  void setcursor(bool show);
  virtual void refresh(bool show);

  // Converts a screen position to the buffer's coordinates, if it lies within the buffer.
  bool inwindow(int& r, int& c) const;

  // Takes the cells that lie under the buffer, and the cursor, from Screen.
  void cpscreen();

  int status = -1;  // 0 while open
  int nrows = 0, ncols = 0;
  int srow = 0, scol = 0;  // the screen position of the top left cell
  int crow = 0, ccol = 0;  // the cursor, which may lie outside
  std::vector<vidchr> cells;

 protected:
  bool holds(int r, int c) const;
  bool holds(int r1, int c1, int r2, int c2) const;
  vidchr* at(int r, int c) { return &cells[r * ncols + c]; }

  // Arithmetic on a cursor, which may be anywhere: it stops at the limits of int.
  static int shifted(int position, long long distance);
};

// The image of the whole display, open from the first initscr.
extern vidbuf Screen;

// Opens the video layer and a blank Screen, the first time only. Returns 0 if that worked, else -1.
int initscr(int mode, const char* name);

}  // namespace quillbox

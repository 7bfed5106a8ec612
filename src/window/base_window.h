#pragma once

#include <array>
#include <climits>
#include <string_view>

#include "window/cell_buffer.h"

namespace quillbox {

// A rectangle with inclusive bounds.
class viewport {
 public:
  virtual ~viewport() = default;

  virtual void setport(int top, int left, int bottom, int right);
  void setport(const int* v) { setport(v[0], v[1], v[2], v[3]); }
  void setport(const viewport& v) { setport(v.top, v.left, v.bottom, v.right); }

  int top = 0, left = 0, bottom = 0, right = 0;
};

// A cell buffer to write text into. The text goes into its viewport, at first the whole buffer, and
// the cells changed are marked so that a refresh writes only those.
class basewin : public vidbuf, public viewport {
 public:
  // Opens over a rectangle of the screen, blank and wholly marked. `status` tells if that worked.
  basewin(int top, int left, int bottom, int right);

  // The cursor, counted from the viewport's top left cell.
  void setpos(int r, int c) override;
  void getpos(int& r, int& c) const override;

  virtual void setattr(uint8_t a) { attr = a; }
  virtual int getattr() const { return attr; }

  // Moves the cursor to the new viewport's top left cell. Its corners must lie within the buffer.
  // An empty viewport takes no text.
  void setport(int top, int left, int bottom, int right) override;
  using viewport::setport;

  // Whether text that reaches the right edge goes on in the next row instead of being dropped.
  void setautowrap(bool on) { autowrap = on; }

  // Whether a new line on the bottom row scrolls the viewport instead of restarting that row.
  void setautoscroll(bool on) { autoscroll = on; }

  using vidbuf::clear;
  basewin& clear(char ch = ' ');
  basewin& clreol(char ch = ' ');
  basewin& NL();
  basewin& CR();
  basewin& BS();

  // Newline, carriage return and backspace act as NL, CR and BS.
  basewin& put(char c);
  basewin& put(std::string_view s);

  // Blanks row `r` and writes `s` there, centred on the buffer's width, if it is no wider.
  basewin& center(int r, std::string_view s);

  // The text is cut at 511 characters.
  [[gnu::format(printf, 2, 3)]] basewin& printf(const char* fmt, ...);

  // Moves the text of a region up by `n` rows, or down if `n` is negative.
  void scroll(int r1, int c1, int r2, int c2, int n);

  // A refresh covers the rows between the outermost given to mark and, in each, the columns between
  // the outermost given to markline. touch does both for a region.
  void mark(int r);
  void markline(int r, int c);
  void touch(int r1, int c1, int r2, int c2);
  void unmark();
  void refresh(bool show) override;

 protected:
  uint8_t attr = vid_defaultatt;

 private:
  struct Mark {
    int first = INT_MAX;
    int last = 0;
  };

  void fill(int r1, int c1, int r2, int c2, char ch);

  bool autowrap = false;
  bool autoscroll = false;
  int firstrow = INT_MAX;
  int lastrow = 0;
  std::array<Mark, UINT8_MAX> marks;  // one for each row that a buffer can have
};

}  // namespace quillbox

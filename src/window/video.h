// The video layer: the only part of the window toolkit that touches the screen.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace quillbox {

using vidchr = Cell;

// The attribute of new windows and of a blank screen.
extern uint8_t vid_defaultatt;

// The screen's size, at most 255 each way, and whether it has colour. All are 0 when not open.
extern int vid_ROWS;
extern int vid_COLS;
extern int vid_ISCOLOR;

// Takes the console over, unless the layer is open already. vid_close, which also runs at exit,
// gives it back as it was found.
void vid_open(int mode, const char* name);
void vid_close();

// The text mode for vid_open to set: always -1, which keeps the present one.
int vid_envmode(int mode, const char* name);

bool vid_isopen();
bool vid_iscolor();
int vid_rows();
int vid_cols();

// These three return 0, or -1 and change nothing if the place is not wholly on the screen.
int vid_write(int row, int col, const vidchr* cells, int n);
int vid_read(int row, int col, vidchr* cells, int n);
int vid_setcpos(int row, int col);

// The row and column last given to vid_setcpos.
void vid_getcpos(unsigned char* rc);

void vid_clear(uint8_t att);

// The cursor shows only while an 8-bit hide count is 0. vid_hidecursor sets the count to `n`, or
// for 0 steps it down by one; vid_forcecursor zeroes it and hands back what it was, for
// vid_hidecursor to restore; vid_showcursor leaves it alone.
void vid_hidecursor(int n);
void vid_showcursor();
void vid_forcecursor(int& old);

// The shape that the cursor has when it shows. Setting it returns the previous one.
int vid_cursortype();
int vid_cursortype(int t);

// Sounds `n` tones of `freq` hertz and `ms` milliseconds, a third of a second apart.
void beep(int n, unsigned ms, unsigned freq);

}  // namespace quillbox

#include "window/video.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace quillbox {

uint8_t vid_defaultatt = NormalAttribute;
int vid_ROWS = 0;
int vid_COLS = 0;
int vid_ISCOLOR = 0;

namespace {

ConsoleState tInfo{0, 0};                 // the console as vid_open found it,
std::vector<std::vector<vidchr>> pSvImg;  // and its cells, row by row
uint8_t nRows, nCols;
uint8_t cRow, cCol;
uint8_t curscnt;
uint8_t curstype;
bool fOpen, fColor;

uint8_t InEightBits(int size) { return static_cast<uint8_t>(std::min(size, UINT8_MAX)); }

void zflags() {
  vid_ROWS = vid_COLS = vid_ISCOLOR = 0;
  fOpen = fColor = false;
  pSvImg.clear();
}

}  // namespace

void vid_open(int mode, const char* name) {
  if (fOpen) return;
  Console& console = Console::Current();
  tInfo = console.State();
  if (const int wanted = vid_envmode(mode, name); wanted != -1) console.SetTextMode(wanted);

  const ConsoleState& now = console.State();
  vid_ROWS = nRows = InEightBits(now.rows);
  vid_COLS = nCols = InEightBits(now.columns);
  vid_ISCOLOR = fColor =
      now.textMode != MonochromeMode && now.textMode != GreyMode && now.textMode != NarrowGreyMode;

  pSvImg.assign(tInfo.rows, std::vector<vidchr>(tInfo.columns));
  for (int row = 0; row < tInfo.rows; ++row) console.ReadCells(row, 0, pSvImg[row]);

  curscnt = 0;
  vid_cursortype(NormalCursor);
  fOpen = true;
  std::atexit([] {
    if (fOpen) vid_close();
  });
}

void vid_close() {
  Console& console = Console::Current();
  if (fOpen) {
    console.SetTextMode(tInfo.textMode);
    console.SetAttribute(tInfo.attribute);
    for (int row = 0; row < tInfo.rows; ++row) console.WriteCells(row, 0, pSvImg[row]);
    console.MoveCursor(tInfo.cursorRow, tInfo.cursorColumn);
  }
  console.SetCursorShape(NormalCursor);
  zflags();
  console.Flush();
}

int vid_envmode(int /*mode*/, const char* /*name*/) { return -1; }

bool vid_isopen() { return fOpen; }
bool vid_iscolor() { return fColor; }
int vid_rows() { return nRows; }
int vid_cols() { return nCols; }

int vid_write(int row, int col, const vidchr* cells, int n) {
  return n >= 0 && Console::Current().WriteCells(row, col, {cells, cells + n}) ? 0 : -1;
}

int vid_read(int row, int col, vidchr* cells, int n) {
  return n >= 0 && Console::Current().ReadCells(row, col, {cells, cells + n}) ? 0 : -1;
}

int vid_setcpos(int row, int col) {
  if (row < 0 || row >= nRows || col < 0 || col >= nCols) return -1;
  cRow = InEightBits(row);
  cCol = InEightBits(col);
  Console::Current().MoveCursor(row, col);
  return 0;
}

void vid_getcpos(unsigned char* rc) {
  rc[0] = cRow;
  rc[1] = cCol;
}

void vid_clear(uint8_t att) {
  Console::Current().SetAttribute(att);
  Console::Current().ClearScreen();
}

void vid_hidecursor(int n) {
  if (curscnt == 0) Console::Current().SetCursorShape(HiddenCursor);
  curscnt = static_cast<uint8_t>(n != 0 ? n : curscnt - 1);
}

void vid_showcursor() {
  if (curscnt == 0) Console::Current().SetCursorShape(curstype);
}

void vid_forcecursor(int& old) {
  old = std::exchange(curscnt, 0);
  vid_showcursor();
}

int vid_cursortype() { return curstype; }

int vid_cursortype(int t) {
  const int previous = std::exchange(curstype, static_cast<uint8_t>(t));
  vid_showcursor();
  return previous;
}

void beep(int n, unsigned ms, unsigned freq) {
  for (int i = 0; i < n; ++i) {
    if (i > 0) Console::Current().Wait(333);
    Tone(freq, ms);
  }
}

}  // namespace quillbox

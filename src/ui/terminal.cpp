/*
 * Draws on the console and reads keys through the one Terminal that `term` points at. `cline` and
 * `ccol` record where the pen stands, and functions that move the console cursor elsewhere put it
 * back with PenPos. Text passes through `put`, which makes each byte printable, while Write also
 * advances the record. The input functions redraw and place the cursor with the same calls, and
 * forkprog lends the console to a child program and takes it back.
 */
#include "ui/terminal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/ascii.h"
#include "window/keyboard.h"

namespace quillbox {
namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

Terminal::Terminal() {
  // `term` still points at the earlier object here, so the default Error puts that one's console
  // state back before it exits.
  if (term) Error(termErr, "in Terminal");
  term = this;
  PlainPen();
  Clear();
  InitChars();
}

Terminal::~Terminal() {
  PlainPen();
  PenPos(lines - 1, 0);
  ExitChars();
  console.Flush();
  term = nullptr;
}

void Terminal::PenPos(int row, int col) {
  cline = row;
  ccol = col;
  console.MoveCursor(row, col);
}

void Terminal::Clear() {
  console.ClearScreen();
  PenPos(cline, ccol);
}

void Terminal::ClearEOL() {
  console.ClearToEndOfLine();
  PenPos(cline, ccol);
}

void Terminal::ClearEOS() {
  console.ClearToEndOfLine();
  for (int row = cline + 1; row < lines; ++row) {
    // Moves the console cursor directly, since PenPos would overwrite the `cline` and `ccol` that
    // the last line returns to.
    console.MoveCursor(row, 0);
    console.ClearToEndOfLine();
  }
  PenPos(cline, ccol);
}

void Terminal::NewScreen(std::string_view title) {
  PlainPen();
  Clear();
  RevsPen();
  // Centers the title: 10 characters on 80 columns start at column 35. One wider than the screen
  // starts at column 0.
  PutStrAt(1, std::max((colms - Length(title)) / 2, 0), title);
  PlainPen();
  // Shown only now, since Clear would have erased it. The exchange empties it, so it appears once.
  if (!heldMessage.empty()) Message(std::exchange(heldMessage, ""));
}

Terminal& Terminal::put(char c) {
  console.Put(Printable(c));
  return *this;
}

Terminal& Terminal::put(std::string_view str) {
  for (const char c : str) put(c);
  return *this;
}

// put, with the pen kept in step.
void Terminal::Write(std::string_view str) {
  put(str);
  ccol += Length(str);
}

void Terminal::Blank(int row, int col, int width) {
  PenPos(row, col);
  // A negative width, turned into a string size, would be enormous, hence the lower bound of 0.
  Write(std::string(std::max(width, 0), ' '));
}

void Terminal::PutCharAt(int row, int col, int ch) {
  const int mode = ch & modeMask;
  // The bits above the character may name a pen. With neither of these two modes the current pen
  // stays.
  if (mode == revsPen || mode == defPen) ChoosePen(mode == revsPen);
  PutStrAt(row, col, std::string(1, static_cast<char>(ch & charMask)));
}

void Terminal::PutStrAt(int row, int col, std::string_view str) {
  for (; !str.empty(); ++row, col = 0) {
    // Long text goes on at column 0 of the next row: 12 characters from column 75 of 80 put 5 here
    // and 7 below.
    const std::string_view fitting = str.substr(0, std::max(colms - col, 0));
    PenPos(row, col);
    Write(fitting);
    str.remove_prefix(fitting.size());
  }
}

void Terminal::PutStrAt(int row, int col, const short* cells) {
  for (; *cells != 0; ++cells, row = cline, col = ccol) PutCharAt(row, col, *cells);
}

std::optional<std::string_view> Terminal::PutStrInBox(int row, int col, int width, int height,
                                                      std::string_view str) {
  const int bottom = row + height;
  const int right = col + width;
  PenPos(row, col);
  for (; !str.empty(); str.remove_prefix(1)) {
    // Checked before a character is placed, so text that just fills the row gets no backslash. In
    // a box 3 wide, abcd shows abc, a backslash in the column right of the box, and d on the next
    // row.
    if (ccol >= right) {
      Write("\\");
      PenPos(cline + 1, col);
    }
    // The rest begins with the first character not shown, so a caller can pass it in again as the
    // next page.
    if (cline >= bottom) return str;
    if (str.front() == '\n') {
      Blank(cline, ccol, right - ccol);
      PenPos(cline + 1, col);
    } else {
      Write(str.substr(0, 1));
    }
  }
  // The text ended inside the box: blanks the rest of this row and all rows below, so that nothing
  // of a longer earlier text remains.
  for (int r = cline, c = ccol; r < bottom; ++r, c = col) Blank(r, c, right - c);
  return std::nullopt;
}

void Terminal::Message(std::string_view msg) {
  std::string line(msg);
  // On 80 columns a message of 80 or more characters keeps its first 75 and gets four dots, 79 in
  // all. The padding below also stops at 79, which leaves the last column unwritten.
  if (Length(line) >= colms) line.replace(std::max(colms - 5, 0), std::string::npos, "....");
  line.resize(colms - 1, ' ');

  RevsPen();
  console.MoveCursor(lines - 1, 0);
  put(line);
  PenPos(cline, ccol);
  PlainPen();
}

int Terminal::GetKey() {
  // clang-format off
  switch (const int key = kbd_getkey()) {
    case ControlKey('['): case HomeKey:  return escCmd;
    case ControlKey('P'): case UpKey:    return upCmd;
    case ControlKey('N'): case DownKey:  return downCmd;
    case ControlKey('B'): case LeftKey:  return leftCmd;
    case ControlKey('F'): case RightKey: return rightCmd;
    case ControlKey('H'):                return backCmd;
    default:                             return key;
  }
  // clang-format on
}

bool Terminal::KeyAvailable() { return kbd_ready(); }

void Terminal::Bell() { Tone(440, 1000); }

int Terminal::GetLine(std::string& buffer, int bufsize, std::string_view terminators) {
  buffer.clear();
  if (bufsize <= 0 || ccol >= colms) return -1;
  const int row = cline;
  const int origin = ccol;
  // The limit is the smaller of the buffer and the screen: size 11 at column 75 of 80 allows 5
  // characters, not 10.
  const int fieldwidth = std::min(bufsize - 1, colms - origin);

  for (int pos = 0;;) {
    // The whole line is redrawn for each key, and the box blanks what a deletion leaves behind.
    PutStrInBox(row, origin, fieldwidth, 1, buffer);
    PenPos(row, origin + pos);

    const int key = GetKey();
    // Keys outside this range must not be compared as characters, because the cast would cut them
    // down to some unrelated one.
    const bool plain = key > 0 && key <= charMask;
    const char c = static_cast<char>(key);
    if (plain && terminators.find(c) != std::string_view::npos) break;

    if (key == escCmd) {
      // Esc empties the line but does not leave it; only a terminator ends the loop.
      buffer.clear();
      pos = 0;
    } else if (key == backCmd && pos > 0) {
      buffer.erase(--pos, 1);
    } else if (key == leftCmd && pos > 0) {
      --pos;
    } else if (key == rightCmd && pos < Length(buffer)) {
      ++pos;
    } else if (plain && !IsControl(c) && pos < fieldwidth) {
      // Typing replaces the character under the cursor: x at position 1 of abc gives axc. At the
      // end of the line there is nothing to replace, so it appends.
      buffer.replace(pos++, 1, 1, c);
    } else {
      Bell();
    }
  }
  PenPos(row, origin);
  return Length(buffer);
}

int Terminal::PromptLine(int row, int col, std::string_view prompt, std::string& buffer,
                         int bufsize, std::string_view terminators) {
  PutStrAt(row, col, prompt);
  return GetLine(buffer, bufsize, terminators);
}

bool Terminal::YorNp(int row, int col, std::string_view prompt) {
  PutStrAt(row, col, prompt);
  for (;; Bell()) {
    const int key = GetKey();
    const bool yes = key == 'y' || key == 'Y';
    if (yes || key == 'n' || key == 'N') {
      PutStrAt(cline, ccol, yes ? "Yes" : "No");
      return yes;
    }
  }
}

int Terminal::forkprog(const std::vector<std::string>& argv) {
  console.MoveCursor(lines - 1, 0);
  PlainPen();
  // ExitChars and InitChars must enclose the child's run, so that it does not inherit this
  // program's key handling.
  ExitChars();
  const auto [ending, code] = console.RunChild(argv);
  InitChars();
  PenPos(cline, ccol);
  // 1 means an exit with status 0, 0 a child that started but failed or was killed, and -1 one
  // that never started. EditForm tells these three apart.
  if (ending == ChildResult::Exited && code == 0) return 1;

  const bool started = ending != ChildResult::NotStarted;
  const bool killed = ending == ChildResult::Killed;
  Message(std::string(started ? "Error in child: " : "Error in fork: ") +
          (killed ? strsignal(code) : std::strerror(code)));
  // Set after Message, whose output could change errno.
  errno = killed ? EINTR : code;
  return started ? 0 : -1;
}

void Terminal::Error(ErrKind kind, const char* msg) {
  // An installed handler replaces all that follows, so Error returns if the handler does. Without
  // one, the program ends in Interrupt.
  if (errFun) return errFun(kind, msg);
  std::string line = ErrorLine(kind, msg);
  std::transform(line.begin(), line.end() - 1, line.begin(), Printable);
  console.Flush();
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
  Interrupt();
}

void Interrupt() {
  // std::exit does not destroy automatic objects, so a Terminal held in one would not restore the
  // console by itself.
  if (Terminal::term) {
    Terminal::term->PlainPen();
    Terminal::term->ExitChars();
  }
  std::exit(1);
}

}  // namespace quillbox

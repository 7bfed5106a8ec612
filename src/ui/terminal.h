#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "support/errors.h"

namespace quillbox {

// What GetKey returns for the editing keys. No key gives deleCmd.
enum CommandKeys {
  escCmd = -1,
  upCmd = -2,
  downCmd = -3,
  leftCmd = -4,
  rightCmd = -5,
  backCmd = -6,
  deleCmd = -7,
};

// The bits above the character in a cell for PutCharAt. graphPen keeps the pen in force.
enum Mode { defPen = 0, graphPen = 0x100, revsPen = 0x200, charMask = 0xFF, modeMask = 0xFF00 };

constexpr int ControlKey(char letter) { return letter - '@'; }

// The terminators that make Enter end a line.
inline constexpr std::string_view EnterKeys = "\n\r";

// The one screen and keyboard of an interactive program. Rows and columns count from 0, and the
// bottom row is the message line. Bytes that are not printable ASCII show as dots.
class Terminal {
 public:
  static inline Terminal* term = nullptr;

  // Clears the screen. A second terminal is a fatal error.
  Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Leaves the last screen visible, with the cursor on the bottom row.
  ~Terminal();

  void PlainPen() { console.SetAttribute(0x0F); }
  void RevsPen() { console.SetAttribute(0x70); }
  void ChoosePen(bool reverse) { reverse ? RevsPen() : PlainPen(); }

  // Hooks around the program's use of the screen. The console sees to its own modes.
  void InitChars() {}
  void ExitChars() {}

  void PenPos(int row, int col);
  void Home() { PenPos(0, 0); }

  // None of these moves the pen.
  void Clear();
  void ClearEOL();
  void ClearEOS();

  // Starts a full-screen display: a clear screen with `title` centred on row 1, in reverse.
  void NewScreen(std::string_view title);

  // These write at the cursor and leave the pen position behind.
  Terminal& put(char c);
  Terminal& put(std::string_view str);

  // These go on in the next row at the right edge, and leave the pen after what they wrote.
  void PutCharAt(int row, int col, int ch);
  void PutStrAt(int row, int col, std::string_view str);
  void PutStrAt(int row, int col, const short* cells);

  // Fills a box with `str`, and with blanks after it. A row that overflows gets a backslash just
  // right of the box. Returns the text that did not fit, if any.
  std::optional<std::string_view> PutStrInBox(int row, int col, int width, int height,
                                              std::string_view str);

  // Shows `msg` on the message line, and leaves the plain pen in force.
  void Message(std::string_view msg);

  // Holds `msg` back for the next NewScreen, which would otherwise wipe it unseen.
  void MessageOnNextScreen(std::string msg) { heldMessage = std::move(msg); }

  // A key code, or one of the CommandKeys.
  int GetKey();
  bool KeyAvailable();

  // Takes a second.
  void Bell();

  // Edits a line of fewer than `bufsize` characters at the pen position, starting from nothing.
  // Returns its length once a terminator is typed, or -1 at once if there is no room for a field.
  int GetLine(std::string& buffer, int bufsize, std::string_view terminators);
  int PromptLine(int row, int col, std::string_view prompt, std::string& buffer, int bufsize,
                 std::string_view terminators);

  bool YorNp(int row, int col, std::string_view prompt);

  // Runs a program and waits for it. Returns 1 if it succeeded, 0 if it failed and -1 if it could
  // not be started; the last two set errno and say why on the message line. Nothing is repainted.
  int forkprog(const std::vector<std::string>& argv);

  // Calls the hook if one is installed. Otherwise reports on standard output and ends the program.
  void Error(ErrKind kind, const char* msg);
  static ErrFun& ErrorFun() { return errFun; }

 private:
  void Write(std::string_view str);
  void Blank(int row, int col, int width);

  static inline ErrFun errFun;

  Console& console = Console::Current();
  const int lines = console.State().rows;
  const int colms = console.State().columns;
  int cline = 0;  // the pen position
  int ccol = 0;
  std::string heldMessage;
};

// Ends the program with status 1, leaving the plain pen in force.
[[noreturn]] void Interrupt();

}  // namespace quillbox

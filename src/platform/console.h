#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/child_process.h"

namespace quillbox {

// Colours are numbered with blue as 1, green as 2, red as 4 and brightness as 8. An attribute holds
// the foreground in its low four bits, the background in the next three, and blinking in the last.
inline constexpr uint8_t NormalAttribute = 0x07;

struct Cell {
  bool operator==(const Cell&) const = default;

  char ch = ' ';
  uint8_t attr = NormalAttribute;
};

enum CursorShape { HiddenCursor, SolidCursor, NormalCursor };

// A terminal has a single text mode, ColourMode; the others are only remembered.
enum TextMode { NarrowGreyMode = 0, GreyMode = 2, ColourMode = 3, MonochromeMode = 7 };

struct ConsoleState {
  int rows;
  int columns;
  int cursorRow = 0;
  int cursorColumn = 0;
  int cursorShape = NormalCursor;
  int textMode = ColourMode;
  uint8_t attribute = NormalAttribute;
};

// The screen, keyboard and speaker, and the way to lend them to a child program.
//
// Drawing changes only an image of the screen, one byte to a cell, counted from 0. Whatever falls
// outside is clipped; nothing wraps or scrolls. The device catches up at Flush and before any wait.
class Console {
 public:
  // The program's console: the stand-in if there is one, else the terminal, opened on first use.
  static Console& Current();
  static inline Console* standIn = nullptr;

  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  virtual ~Console() = default;

  const ConsoleState& State() const { return state; }
  void MoveCursor(int row, int column);
  void SetCursorShape(int shape) { state.cursorShape = shape; }
  void SetTextMode(int mode) { state.textMode = mode; }
  void SetAttribute(uint8_t attribute) { state.attribute = attribute; }

  // These three write in the current attribute. Put advances the cursor, ClearScreen homes it.
  void Put(char ch);
  void ClearToEndOfLine();
  void ClearScreen();

  // Both refuse cells that do not all lie on the screen.
  bool WriteCells(int row, int column, std::span<const Cell> cells);
  bool ReadCells(int row, int column, std::span<Cell> cells) const;

  virtual void Flush() = 0;

  // Waits for the next byte of a key, in the form that key_bytes.h describes.
  virtual uint8_t ReadKeyByte() = 0;
  virtual bool KeyWaiting() = 0;

  virtual void StartTone(unsigned hertz) = 0;
  virtual void StopTone() = 0;
  virtual void Wait(unsigned milliseconds) = 0;

  // What the child writes within our rows and columns stays until it is drawn over.
  virtual ChildResult RunChild(const std::vector<std::string>& argv) = 0;

 protected:
  // Neighbouring cells of one row.
  struct Change {
    int row;
    int column;
    std::span<const Cell> cells;  // valid until the next drawing
  };

  Console(int rows, int columns);

  // The cells written since the last call, whether or not they came out different.
  std::vector<Change> TakeChanges();
  void MarkAllChanged();

 private:
  struct Row {
    std::vector<Cell> cells;
    std::vector<bool> changed;  // empty if none has
  };

  bool Holds(int row, int column, size_t count) const;

  ConsoleState state;
  std::vector<Row> image;
};

// Sounds one tone and waits for it to end.
void Tone(unsigned hertz, unsigned milliseconds);

}  // namespace quillbox

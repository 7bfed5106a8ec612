/*
 * Keeps the screen as rows of cells, with flags for the cells drawn since they were last
 * collected. Drawing calls end in WriteCells, which stores cells and sets their flags; a device
 * then collects them as runs through TakeChanges, which clears the flags. The cursor and attribute
 * in the shared state decide where and how the next drawing lands.
 */
#include "platform/console.h"

#include <algorithm>

#include "platform/terminal_console.h"

namespace quillbox {

Console& Console::Current() {
  if (standIn) return *standIn;
  static TerminalConsole terminal;
  return terminal;
}

Console::Console(int rows, int columns)
    : state{rows, columns}, image(rows, Row{std::vector<Cell>(columns), {}}) {}

void Console::MoveCursor(int row, int column) {
  state.cursorRow = row;
  state.cursorColumn = column;
}

// The cursor stops one past the last column. With 80 columns, a Put at column 79 writes and moves
// to 80; the next one is refused by WriteCells and stays at 80.
void Console::Put(char ch) {
  const Cell cell{ch, state.attribute};
  WriteCells(state.cursorRow, state.cursorColumn, {&cell, 1});
  if (state.cursorColumn < state.columns) ++state.cursorColumn;
}

void Console::ClearToEndOfLine() {
  // Without the clamp, a cursor at 85 of 80 columns would make the count below negative.
  const int column = std::clamp(state.cursorColumn, 0, state.columns);
  WriteCells(state.cursorRow, column,
             std::vector<Cell>(state.columns - column, {' ', state.attribute}));
}

void Console::ClearScreen() {
  // Going from the bottom up leaves the cursor at row 0, column 0.
  for (int row = state.rows - 1; row >= 0; --row) {
    MoveCursor(row, 0);
    ClearToEndOfLine();
  }
}

bool Console::WriteCells(int row, int column, std::span<const Cell> cells) {
  if (!Holds(row, column, cells.size())) return false;
  Row& target = image[row];
  std::ranges::copy(cells, target.cells.begin() + column);
  // The flags may be empty here; resizing adds false ones and keeps those already set.
  target.changed.resize(state.columns);
  std::fill_n(target.changed.begin() + column, cells.size(), true);
  return true;
}

bool Console::ReadCells(int row, int column, std::span<Cell> cells) const {
  if (!Holds(row, column, cells.size())) return false;
  std::copy_n(image[row].cells.begin() + column, cells.size(), cells.begin());
  return true;
}

std::vector<Console::Change> Console::TakeChanges() {
  std::vector<Change> changes;
  for (int row = 0; row < state.rows; ++row) {
    auto& [cells, changed] = image[row];
    auto first = std::find(changed.begin(), changed.end(), true);
    // Each pass takes one run of set flags: 0 1 1 0 1 gives column 1 with two cells, then column 4
    // with one.
    while (first != changed.end()) {
      const auto last = std::find(first, changed.end(), false);
      const int column = static_cast<int>(first - changed.begin());
      changes.push_back({row, column, std::span(cells).subspan(column, last - first)});
      first = std::find(last, changed.end(), true);
    }
    changed.clear();
  }
  return changes;
}

void Console::MarkAllChanged() {
  for (Row& row : image) row.changed.assign(state.columns, true);
}

// A column equal to the width passes with a count of 0. Comparing the count with the room left
// avoids a sum that could overflow.
bool Console::Holds(int row, int column, size_t count) const {
  return row >= 0 && row < state.rows && column >= 0 && column <= state.columns &&
         count <= static_cast<size_t>(state.columns - column);
}

void Tone(unsigned hertz, unsigned milliseconds) {
  Console& console = Console::Current();
  console.StartTone(hertz);
  console.Wait(milliseconds);
  console.StopTone();
}

}  // namespace quillbox

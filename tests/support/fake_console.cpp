/*
 * Lets a test type keys and read the screen back as plain text. RunUntilWaiting queues the bytes
 * and runs the program, which takes them one at a time through ReadKeyByte until none are left and
 * an exception ends it.
 */
#include "tests/support/fake_console.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillbox {
namespace {

struct OutOfKeys : std::runtime_error {
  OutOfKeys() : std::runtime_error("the program wants more keys than were typed") {}
};

std::string Trimmed(const std::string& text) {
  // For a blank row the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

std::string keys::Times(int count, std::string_view key) {
  std::string bytes;
  while (count-- > 0) bytes += key;
  return bytes;
}

void FakeConsole::RunUntilWaiting(std::string_view bytes, const std::function<void()>& program) {
  Type(bytes);
  // The program must still be asking for a key at the end; if it returns by itself, the test
  // fails.
  EXPECT_THROW(program(), OutOfKeys);
}

std::string FakeConsole::Row(int row) const {
  std::string text;
  for (int column = 0; column < State().columns; ++column) text += At(row, column).ch;
  return Trimmed(text);
}

std::string FakeConsole::Rows(int first, int last) const {
  std::string text;
  for (int row = first; row <= last; ++row) text += Row(row) + "\n";
  return text;
}

std::string FakeConsole::Reversed() const {
  std::string all;
  for (int row = 0; row < State().rows; ++row) {
    std::string text;
    for (int column = 0; column < State().columns; ++column) {
      // Cells with other attributes are left out, so separate reversed parts of a row run
      // together.
      if (At(row, column).attr == 0x70) text += At(row, column).ch;
    }
    if (!text.empty()) all += Trimmed(text) + "\n";
  }
  return all;
}

Cell FakeConsole::At(int row, int column) const {
  Cell cell;
  EXPECT_TRUE(ReadCells(row, column, {&cell, 1}));
  return cell;
}

std::string FakeConsole::TakeWrites() {
  std::string runs;
  for (const auto& [row, column, cells] : TakeChanges()) {
    // A run of 5 cells at row 2, column 10 reads "2,10+5 ".
    runs += std::to_string(row) + "," + std::to_string(column) + "+" +
            std::to_string(cells.size()) + " ";
  }
  return runs;
}

uint8_t FakeConsole::ReadKeyByte() {
  if (typed.empty()) throw OutOfKeys();
  const auto byte = static_cast<uint8_t>(typed.front());
  typed.erase(0, 1);
  return byte;
}

void FakeConsole::StartTone(unsigned hertz) {
  ++bells;
  sounds += std::to_string(hertz) + "Hz ";
}

}  // namespace quillbox

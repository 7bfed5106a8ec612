#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace quillbox {

namespace keys {
inline const std::string Up = "\xE0\x48";
inline const std::string Down = "\xE0\x50";
inline const std::string Left = "\xE0\x4B";
inline const std::string Right = "\xE0\x4D";
inline const std::string Home = "\xE0\x47";
inline const std::string F1 = "\xE0\x3B";
inline const std::string Esc = "\x1B";
inline const std::string Save = "\x13";

std::string Times(int count, std::string_view key);
}  // namespace keys

// Stands in for the console while it lives. Its keys are scripted and its clock only takes notes.
class FakeConsole : public Console {
 public:
  explicit FakeConsole(int rows = 24, int columns = 80) : Console(rows, columns) { standIn = this; }
  ~FakeConsole() override { standIn = nullptr; }

  void Type(std::string_view bytes) { typed += bytes; }

  // Types `bytes` and runs `program` until it wants more, so that the screen is as the user would
  // then see it. Fails the test if the program returns instead.
  void RunUntilWaiting(std::string_view bytes, const std::function<void()>& program);

  // Rows as text, without their trailing blanks; several are each ended by a newline.
  std::string Row(int row) const;
  std::string Rows(int first, int last) const;

  // All the text that is in the reverse pen, likewise, row by row.
  std::string Reversed() const;

  Cell At(int row, int column) const;
  std::pair<int, int> Cursor() const { return {State().cursorRow, State().cursorColumn}; }

  // "row,column+count " for each run of cells written since the last call.
  std::string TakeWrites();

  int bells = 0;
  std::string sounds;
  std::function<ChildResult(const std::vector<std::string>&)> child;

  void Flush() override {}
  uint8_t ReadKeyByte() override;
  bool KeyWaiting() override { return !typed.empty(); }
  void StartTone(unsigned hertz) override;
  void StopTone() override { sounds += "off "; }
  void Wait(unsigned milliseconds) override { sounds += std::to_string(milliseconds) + "ms "; }
  ChildResult RunChild(const std::vector<std::string>& argv) override { return child(argv); }

 private:
  std::string typed;
};

}  // namespace quillbox

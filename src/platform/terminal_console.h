#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/key_translator.h"

namespace quillbox {

// The terminal on standard input and output, driven with termios and ECMA-48 sequences. There is at
// most one. Its modes are given back when it is destroyed, when a signal ends the program and while
// a child runs, and taken again when the program is continued after a stop. If there is no
// terminal, or it goes away, the program ends with status 1.
class TerminalConsole final : public Console {
 public:
  TerminalConsole() : TerminalConsole(Measure()) {}

  // It draws nothing more, so that a last error message stays readable.
  ~TerminalConsole() override;

  void Flush() override;
  uint8_t ReadKeyByte() override;
  bool KeyWaiting() override;
  void StartTone(unsigned hertz) override;
  void StopTone() override {}
  void Wait(unsigned milliseconds) override;
  ChildResult RunChild(const std::vector<std::string>& argv) override;

 private:
  struct Size {
    int rows;
    int columns;
  };

  static Size Measure();
  explicit TerminalConsole(Size size);

  std::string Draw(const Change& change) const;
  std::string EraseOutside() const;
  std::string DrawCursor();
  std::optional<char> ReadByte(int patience);

  Size visible;  // the image keeps its size when the window is resized
  KeyTranslator keyboard;
};

}  // namespace quillbox

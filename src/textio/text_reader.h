#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quillbox {

// The tokens of the text format, read from standard input. An operation that does not find what it
// expects, the end of the input included, reports a syntax error and ends the program.
class TextReader {
 public:
  // Names what is being read, for the messages.
  void SetPlace(std::string name) { place = std::move(name); }

  int ReadNumber();
  std::string ReadWord();

  // Passes over everything up to the opening quote.
  std::string ReadQuotedString();

  // Passes over everything up to the next "#". `opening` must follow it, white space aside.
  void ReadOpening(std::string_view opening);

  // Passes over filler, and takes the closing parenthesis if that comes next.
  bool ReadClosing();

  [[noreturn]] void SyntaxError(std::string_view expected, std::string_view saw) const;

 private:
  // The next byte, left unread; none at the end of the input.
  std::optional<char> Peek() {
    if (unread.empty() && !Refill()) return std::nullopt;
    return unread.front();
  }

  bool Refill();
  char Next(std::string_view expected);
  char Take(std::string_view expected);
  bool TakeIf(char wanted);
  void Skip(bool (*skipped)(char));

  std::array<char, 1 << 16> buffer;
  std::string_view unread;
  std::string place;
};

}  // namespace quillbox

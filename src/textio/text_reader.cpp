/*
 * Splits standard input into tokens through one 64 KiB buffer, which is refilled only when it is
 * used up. `unread` is a view of what is left in that buffer, and reading consists of shortening
 * it from the front. A token may straddle two buffers, so the loops append it piece by piece and
 * look again through Peek, Next or Take, which refill.
 */
#include "textio/text_reader.h"

#include <unistd.h>

#include <charconv>

#include "support/ascii.h"
#include "support/errors.h"
#include "support/file.h"

namespace quillbox {
namespace {

std::string NameOf(char c) { return std::string("a ") + c; }

}  // namespace

int TextReader::ReadNumber() {
  Skip(IsSpace);
  // A minus stays in the text for from_chars, but a plus is dropped, because from_chars does not
  // accept one.
  std::string number = TakeIf('-') ? "-" : "";
  if (number.empty()) TakeIf('+');
  if (const char first = Next("a number"); !IsDigit(first)) SyntaxError("a number", NameOf(first));
  while (IsDigit(Peek().value_or(' '))) number += TakeWhile(unread, IsDigit);

  int value = 0;
  // from_chars reports a value out of range and does not wrap it, so 2147483648 ends in the error.
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
    SyntaxError("a number that fits in 32 bits", number);
  }
  return value;
}

std::string TextReader::ReadWord() {
  Skip(IsSpace);
  std::string word(1, Take("a word"));
  // The white space that ends the word stays unread. A word that runs into the end of the input is
  // an error.
  while (!IsSpace(Next("the rest of a word"))) {
    word += TakeWhile(unread, [](char c) { return !IsSpace(c); });
  }
  return word;
}

std::string TextReader::ReadQuotedString() {
  Skip([](char c) { return c != '"'; });
  Take("an opening quote");

  constexpr std::string_view Expected = "a closing quote";
  std::string text;
  while (true) {
    text += TakeWhile(unread, [](char c) { return c != '"' && c != '\\' && c != '\0'; });
    char c = Take(Expected);
    if (c == '"') return text;
    if (c == '\\') {
      Skip(IsSpace);
      c = Take(Expected);
    }
    if (c == '\0') SyntaxError(Expected, "a NUL byte");  // it would end the stored value early
    text += c;
  }
}

void TextReader::ReadOpening(std::string_view opening) {
  Skip([](char c) { return c != '#'; });
  Take("a #");
  for (const char wanted : opening) {
    Skip(IsSpace);
    if (!TakeIf(wanted)) SyntaxError(NameOf(wanted), NameOf(Next(NameOf(wanted))));
  }
}

bool TextReader::ReadClosing() {
  Skip(IsFiller);
  // Called only to fail at the end of the input, so that a caller looping until the closing
  // parenthesis cannot run on for ever.
  Next("a )");
  return TakeIf(')');
}

void TextReader::SyntaxError(std::string_view expected, std::string_view saw) const {
  Fail(1, "Syntax error reading " + place + ": expected " + std::string(expected) + ", saw " +
              std::string(saw) + "\n");
}

bool TextReader::Refill() {
  const ssize_t count = ReadSome(STDIN_FILENO, buffer);
  if (count < 0) FatalError(sysErr, "reading standard input");
  unread = std::string_view(buffer.data(), count);
  return count > 0;
}

// Peek, where the input must not end.
char TextReader::Next(std::string_view expected) {
  const std::optional<char> next = Peek();
  if (!next) SyntaxError(expected, "the end of the input");
  return *next;
}

char TextReader::Take(std::string_view expected) {
  const char next = Next(expected);
  unread.remove_prefix(1);
  return next;
}

bool TextReader::TakeIf(char wanted) {
  if (Peek() != wanted) return false;
  unread.remove_prefix(1);
  return true;
}

void TextReader::Skip(bool (*skipped)(char)) {
  do {
    // An emptied buffer may mean that the run goes on in the next one, hence the refill and
    // another pass. The end of the input is no error here; the next Take or Next reports it.
    TakeWhile(unread, skipped);
  } while (unread.empty() && Refill());
}

}  // namespace quillbox

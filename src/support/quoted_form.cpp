/*
 * Escapes text for output between double quotes; the string version is a wrapper around the
 * appending one.
 */
#include "support/quoted_form.h"

#include "support/ascii.h"

namespace quillbox {

std::string QuoteStringBuffer(std::string_view text, bool (*alsoEscaped)(char)) {
  std::string quoted;
  QuoteStringStream(quoted, text, alsoEscaped);
  return quoted;
}

void QuoteStringStream(std::string& out, std::string_view text, bool (*alsoEscaped)(char)) {
  const auto plain = [&](char c) {
    return c != '"' && c != '\\' && !(alsoEscaped && alsoEscaped(c));
  };
  out += '"';
  // Each round escapes one byte and then copies the plain run after it, so a"b becomes "a\"b".
  for (out += TakeWhile(text, plain); !text.empty(); out += TakeWhile(text, plain)) {
    out += {'\\', text.front()};
    text.remove_prefix(1);
  }
  out += '"';
}

}  // namespace quillbox

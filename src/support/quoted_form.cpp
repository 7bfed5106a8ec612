#include "support/quoted_form.h"

namespace quillbox {

std::string QuoteStringBuffer(std::string_view text, bool (*alsoEscaped)(char)) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\' || (alsoEscaped && alsoEscaped(c))) quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace quillbox

/*
 * Converts between a card's subject text and a list of names, reading one name at a time until the
 * text is used up.
 */
#include "editor/subject_list.h"

#include <utility>

#include "catalog/file_format.h"
#include "support/ascii.h"
#include "support/quoted_form.h"

namespace quillbox {

std::optional<std::string> ReadQuotedStringFromBuffer(std::string_view& rest, size_t buffsize) {
  // Tells the end of the text from an empty name: `a,,b` gives a, an empty name and b, while `a,`
  // gives just a.
  if (rest.empty()) return std::nullopt;
  std::string name;
  bool inquote = false;
  bool escaped = false;
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (std::exchange(escaped, false)) {
      name += c;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == '"') {
      inquote = !inquote;
    } else if (c == ',' && !inquote) {
      break;
    } else if (!IsControl(c)) {
      name += c;
    }
  }
  // Cut only once the whole name is consumed, so the excess is not read as another name.
  return name.substr(0, buffsize);
}

std::vector<std::string> ReadSubjectList(std::string_view text) {
  std::vector<std::string> names;
  while (auto name = ReadQuotedStringFromBuffer(text, KeySize - 1)) {
    names.push_back(std::move(*name));
  }
  return names;
}

std::string WriteSubjectList(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ',';
    text += QuoteStringBuffer(name, IsControl);
  }
  return text;
}

}  // namespace quillbox

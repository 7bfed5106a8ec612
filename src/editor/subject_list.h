// A card's subjects as the text that the user edits: names separated by commas. Within double
// quotes a comma belongs to the name, and so does any byte that follows a backslash.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox {

// Takes the next name off the front of `rest`, and keeps at most `buffsize` bytes of it. Control
// characters that are not escaped, such as the editor's line ends, are dropped.
std::optional<std::string> ReadQuotedStringFromBuffer(std::string_view& rest, size_t buffsize);

// The names of a list text, each cut to a key.
std::vector<std::string> ReadSubjectList(std::string_view text);

// The list text from which `names` read back as they are.
std::string WriteSubjectList(const std::vector<std::string>& names);

}  // namespace quillbox

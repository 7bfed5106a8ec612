#pragma once

#include <string>
#include <string_view>

namespace quillbox {

// The quoted form of `text`: between double quotes, with a backslash before each double quote, each
// backslash, and each byte that `alsoEscaped` picks.
std::string QuoteStringBuffer(std::string_view text, bool (*alsoEscaped)(char) = nullptr);

// The same, added to the end of `out`.
void QuoteStringStream(std::string& out, std::string_view text,
                       bool (*alsoEscaped)(char) = nullptr);

}  // namespace quillbox

/*
 * Implements case folding, comparison and number reading on top of the single-character rules in
 * the header.
 */
#include "support/ascii.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quillbox {

std::string UpperCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = UpperCase(c);
  return folded;
}

int cfstrcmp(std::string_view a, std::string_view b) {
  const auto folded = [](char c) { return SignedValue(UpperCase(c)); };
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (const int difference = folded(a[i]) - folded(b[i])) return difference;
  }
  // With equal common parts the length decides: "ab" against "abc" gives -1.
  return (a.size() > b.size()) - (a.size() < b.size());
}

int LeadingInteger(std::string_view text) {
  TakeWhile(text, IsSpace);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  // A negative int reaches one further than a positive one, to -2147483648.
  const int64_t limit = int64_t{INT_MAX} + (negative ? 1 : 0);
  int64_t magnitude = 0;
  for (const char digit : TakeWhile(text, IsDigit)) {
    // Clamping at each digit keeps the 64-bit product from overflowing, however long the number
    // is.
    magnitude = std::min(magnitude * 10 + (digit - '0'), limit);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace quillbox

/*
 * Splits selection text into tokens, each taken off the front of the caller's view. After filler
 * is skipped, the first character decides between a number, a word, an operator, a string and a
 * character standing for itself.
 */
#include "expr/lexer.h"

#include <array>
#include <string>
#include <utility>

#include "support/ascii.h"

namespace quillbox::expr {
namespace {

struct FieldName {
  std::string_view n;
  Fields f;
};

constexpr int NumFields = 7;
constexpr std::array<FieldName, NumFields> FieldNames{{
    {"TYPE", TypeField},
    {"AUTHOR", AuthorField},
    {"TITLE", TitleField},
    {"PUBLISHER", PublisherField},
    {"CITY", CityField},
    {"VOLUME", VolumeField},
    {"YEAR", YearField},
}};

// Requires a non-empty `rest`; the callers check first.
char TakeByte(std::string_view& rest) {
  const char c = rest.front();
  rest.remove_prefix(1);
  return c;
}

Token WordToken(std::string_view word) {
  if (CardTypeNameP(word)) return {CARDTYPE, NameType(word)};
  for (const auto& [n, f] : FieldNames) {
    if (strequ(word, n)) return {FIELD, f};
  }
  return {BADWORD};
}

// `rest` begins just after the opening quote.
Token TakeString(std::string_view& rest) {
  std::string text;
  while (!rest.empty()) {
    const char c = TakeByte(rest);
    if (c == '"') return {STRING, std::move(text)};
    // A backslash makes the next byte literal, so `"a\"b"` reads as a"b. With nothing after it,
    // the backslash is kept as text.
    text += c == '\\' && !rest.empty() ? TakeByte(rest) : c;
  }
  return {UnclosedString};
}

}  // namespace

Token TakeToken(std::string_view& rest) {
  TakeWhile(rest, IsFiller);
  if (rest.empty()) return {EndOfText};
  if (IsDigit(rest.front())) return {INTEGER, LeadingInteger(TakeWhile(rest, IsDigit))};
  if (IsLetter(rest.front())) return WordToken(TakeWhile(rest, IsLetter));

  // Tried before single characters, or `<=` would come out as `<` and then `=`.
  for (const auto& [pair, code] : {std::pair{"!=", NOTEQ}, {"<=", LESSEQ}, {">=", GREATEREQ}}) {
    if (rest.starts_with(pair)) {
      rest.remove_prefix(2);
      return {code};
    }
  }
  const char c = TakeByte(rest);
  return c == '"' ? TakeString(rest) : Token{c};
}

}  // namespace quillbox::expr

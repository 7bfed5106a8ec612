// Character rules shared by the whole suite. They know ASCII only and ignore the locale, so a
// catalog sorts and matches the same way on every machine.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace quillbox {

// The value by which a byte sorts: 0x80 to 0xFF count as negative.
constexpr int SignedValue(char c) { return static_cast<signed char>(c); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) < ' '; }

// What the readers pass over between tokens: blanks, control bytes and bytes from 0x80 up.
constexpr bool IsFiller(char c) { return SignedValue(c) <= ' '; }

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr bool IsLetter(char c) { return UpperCase(c) >= 'A' && UpperCase(c) <= 'Z'; }

// The byte itself if it is safe to show on a terminal, else a dot.
constexpr char Printable(char c) { return c >= ' ' && c <= '~' ? c : '.'; }

std::string UpperCase(std::string_view text);

// Negative, 0 or positive as `a` sorts before, with or after `b`, letter case aside. Bytes compare
// as signed values, and a string sorts after each of its proper prefixes.
int cfstrcmp(std::string_view a, std::string_view b);

// Equality of whole strings, letter case aside.
inline bool strequ(std::string_view a, std::string_view b) { return cfstrcmp(a, b) == 0; }
inline constexpr auto& streqp = strequ;

// Takes the longest run of bytes that satisfy `belongs` off the front of `text`.
constexpr std::string_view TakeWhile(std::string_view& text, std::predicate<char> auto belongs) {
  size_t length = 0;
  while (length < text.size() && belongs(text[length])) ++length;
  const std::string_view run = text.substr(0, length);
  text.remove_prefix(length);
  return run;
}

// The decimal number that `text` begins with, after any white space and a sign; 0 if there is none.
// A number beyond the range of int gives the nearest one within it.
int LeadingInteger(std::string_view text);

}  // namespace quillbox

#include "platform/key_translator.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/key_bytes.h"
#include "support/ascii.h"

namespace quillbox {
namespace {

constexpr char Escape = '\x1B';
constexpr char Rubout = '\x7F';

// In milliseconds. An Esc that nothing follows this soon is the Esc key; a sequence that is already
// under way gets longer, in case a slow line has split it.
constexpr int EscapePatience = 50;
constexpr int SequencePatience = 250;

// As a sequence's second parameter, less one, has them.
enum Modifier { Shift = 1, Alt = 2, Control = 4, Meta = 8 };

struct NamedKey {
  char letter;                 // ends its sequence, as in ESC [ A and ESC O P
  std::array<int, 2> numbers;  // or name it before a tilde, as in ESC [ 3 ~
  uint8_t plain, shift, control, alt;
};

constexpr uint8_t None = UnknownScanCode;

// clang-format off
constexpr std::array<NamedKey, 23> NamedKeys{{
    {'A', {},     0x48, 0x48, None, None},  // Up
    {'B', {},     0x50, 0x50, None, None},  // Down
    {'C', {},     0x4D, 0x4D, 0x74, None},  // Right
    {'D', {},     0x4B, 0x4B, 0x73, None},  // Left
    {'H', {1, 7}, 0x47, 0x47, 0x77, None},  // Home
    {'F', {4, 8}, 0x4F, 0x4F, 0x75, None},  // End
    {0,   {2},    0x52, 0x52, None, None},  // Ins
    {0,   {3},    0x53, 0x53, None, None},  // Del
    {0,   {5},    0x49, 0x49, 0x84, None},  // PgUp
    {0,   {6},    0x51, 0x51, 0x76, None},  // PgDn
    {'Z', {},     0x0F, 0x0F, None, None},  // Shift-Tab
    {'P', {11},   0x3B, 0x54, 0x5E, 0x68},  // F1
    {'Q', {12},   0x3C, 0x55, 0x5F, 0x69},
    {'R', {13},   0x3D, 0x56, 0x60, 0x6A},
    {'S', {14},   0x3E, 0x57, 0x61, 0x6B},
    {0,   {15},   0x3F, 0x58, 0x62, 0x6C},
    {0,   {17},   0x40, 0x59, 0x63, 0x6D},
    {0,   {18},   0x41, 0x5A, 0x64, 0x6E},
    {0,   {19},   0x42, 0x5B, 0x65, 0x6F},
    {0,   {20},   0x43, 0x5C, 0x66, 0x70},
    {0,   {21},   0x44, 0x5D, 0x67, 0x71},
    {0,   {23},   0x85, 0x87, 0x89, 0x8B},
    {0,   {24},   0x86, 0x88, 0x8A, 0x8C},  // F12
}};
// clang-format on

// rxvt and the Linux console give Shift-F3 to Shift-F10 numbers of their own.
constexpr std::array<std::pair<int, int>, 8> ShiftedNumbers{
    {{25, 13}, {26, 14}, {28, 15}, {29, 17}, {31, 18}, {32, 19}, {33, 20}, {34, 21}}};

// A scan code has room for one modifier, so the strongest counts.
uint8_t ScanCode(const NamedKey& key, int modifiers) {
  if (modifiers & (Alt | Meta)) return key.alt;
  if (modifiers & Control) return key.control;
  return modifiers & Shift ? key.shift : key.plain;
}

uint8_t LetteredKey(char letter, int modifiers) {
  for (const NamedKey& key : NamedKeys) {
    if (key.letter == letter) return ScanCode(key, modifiers);
  }
  return None;
}

uint8_t NumberedKey(int number, int modifiers) {
  for (const auto& [shifted, plain] : ShiftedNumbers) {
    if (number == shifted) return NumberedKey(plain, modifiers | Shift);
  }
  for (const NamedKey& key : NamedKeys) {
    if (number != 0 && (key.numbers[0] == number || key.numbers[1] == number)) {
      return ScanCode(key, modifiers);
    }
  }
  return None;
}

// The key that ESC, `introducer`, `parameters`, `last` stands for.
uint8_t SequenceKey(char introducer, std::string_view parameters, char last, int modifiers) {
  if (parameters == "[") {  // the Linux console's F1 to F5
    return last >= 'A' && last <= 'E' ? NumberedKey(11 + last - 'A', modifiers) : None;
  }

  int number = LeadingInteger(TakeWhile(parameters, IsDigit));
  int held = 0;
  if (parameters.starts_with(';')) {
    parameters.remove_prefix(1);
    held = LeadingInteger(TakeWhile(parameters, IsDigit));
  } else if (introducer == 'O') {
    held = std::exchange(number, 0);
  }
  if (!parameters.empty()) return None;
  if (held > 1) modifiers |= held - 1;

  // rxvt tells the modifier by the last byte.
  if (last == '~') return NumberedKey(number, modifiers);
  if (last == '$') return NumberedKey(number, modifiers | Shift);
  if (last == '^' || last == '@') return NumberedKey(number, modifiers | Control);
  if (number > 1) return None;
  if (last >= 'a' && last <= 'd') {
    return LetteredKey(UpperCase(last), modifiers | (introducer == 'O' ? Control : Shift));
  }
  return LetteredKey(last, modifiers);
}

// With Alt, the keys of each row of the keyboard have consecutive scan codes.
uint8_t AltCharacterKey(char character) {
  constexpr std::array<std::pair<std::string_view, uint8_t>, 4> Rows{
      {{"1234567890-=", 0x78}, {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}}};
  for (const auto& [keys, first] : Rows) {
    const size_t place = keys.find(UpperCase(character));
    if (place != std::string_view::npos) return static_cast<uint8_t>(first + place);
  }
  return None;
}

bool IntroducesSequence(std::optional<char> byte) { return byte == '[' || byte == 'O'; }

}  // namespace

void KeyTranslator::ReadKey(int patience) {
  const std::optional<char> first = Next(patience);
  if (!first) return;
  if (*first == Escape) {
    ReadAfterEscape();
  } else {
    QueueCharacter(*first == Rubout ? '\b' : *first);
  }
}

uint8_t KeyTranslator::TakeByte() {
  while (queue.empty()) ReadKey(Forever);
  const uint8_t byte = queue.front();
  queue.pop_front();
  return byte;
}

std::optional<char> KeyTranslator::Next(int patience) {
  return putBack ? std::exchange(putBack, std::nullopt) : source(patience);
}

void KeyTranslator::ReadAfterEscape() {
  // Of two Escs, the first means Alt if the second begins a sequence, and is a key otherwise.
  bool alt = false;
  std::optional<char> next = Next(EscapePatience);
  while (next == Escape) {
    next = Next(EscapePatience);
    alt = IntroducesSequence(next);
    if (!alt) QueueCharacter(Escape);
  }
  if (!next) return QueueCharacter(Escape);
  QueueScanCode(IntroducesSequence(next) ? ReadSequence(*next, alt) : ReadAltKey(*next));
}

uint8_t KeyTranslator::ReadSequence(char introducer, bool alt) {
  std::string parameters;
  while (const std::optional<char> byte = Next(SequencePatience)) {
    if (Printable(*byte) != *byte) {
      putBack = byte;  // no part of a sequence, so the start of the next key
      break;
    }
    const bool onlyDigits = parameters.find_first_not_of("0123456789") == std::string::npos;
    const bool last =
        (*byte >= '@' && !(*byte == '[' && parameters.empty())) || (*byte == '$' && onlyDigits);
    if (last) return SequenceKey(introducer, parameters, *byte, alt ? Alt : 0);
    parameters += *byte;
  }
  return parameters.empty() ? AltCharacterKey(introducer) : None;
}

uint8_t KeyTranslator::ReadAltKey(char key) {
  if (key == '\t') return LetteredKey('Z', 0);  // the Linux console's Shift-Tab
  if (SignedValue(key) < 0) {
    // A character of several bytes is still one key.
    do {
      putBack = source(EscapePatience);
    } while (putBack && (*putBack & 0xC0) == 0x80);
  }
  return AltCharacterKey(key);
}

void KeyTranslator::QueueCharacter(char character) {
  const auto byte = static_cast<uint8_t>(character);
  if (byte == KeyPrefix) return QueueScanCode(NulScanCode);
  queue.insert(queue.end(), byte == OtherKeyPrefix ? 2 : 1, byte);
}

void KeyTranslator::QueueScanCode(uint8_t code) { queue.insert(queue.end(), {KeyPrefix, code}); }

}  // namespace quillbox

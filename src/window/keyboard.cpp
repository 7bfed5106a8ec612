#include "window/keyboard.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/key_bytes.h"

namespace quillbox {
namespace {

struct KeyEntry {
  uint8_t scancode;
  int keycode;
};

constexpr std::array<KeyEntry, 105> keytable = [] {
  std::array<KeyEntry, 105> table{};
  size_t size = 0;
  // Keys that follow one another in both scan code and key code.
  const auto run = [&](int scancode, int keycode, int count = 1) {
    for (int i = 0; i < count; ++i) {
      table[size++] = {static_cast<uint8_t>(scancode + i), keycode + i};
    }
  };
  const auto functionKeys = [&](int modifier, int f1, int f11) {
    run(f1, modifier | F1Key, 10);
    run(f11, modifier | (F1Key + 10), 2);
  };
  const auto altKeys = [&](int scancode, std::string_view keys) {
    for (const char key : keys) run(scancode++, AltBit | key);
  };

  run(NulScanCode, 0);
  run(0x0F, ShiftBit | '\t');
  run(0x47, HomeKey, 3);
  run(0x4B, LeftKey);
  run(0x4D, RightKey);
  run(0x4F, EndKey, 5);
  run(0x72, CtrlBit | PrtScKey);
  run(0x73, CtrlBit | LeftKey, 3);
  run(0x76, CtrlBit | PgDnKey);
  run(0x77, CtrlBit | HomeKey);
  run(0x84, CtrlBit | PgUpKey);
  functionKeys(0, 0x3B, 0x85);
  functionKeys(ShiftBit, 0x54, 0x87);
  functionKeys(CtrlBit, 0x5E, 0x89);
  functionKeys(AltBit, 0x68, 0x8B);
  altKeys(0x78, "1234567890-=");
  altKeys(0x10, "qwertyuiop");
  altKeys(0x1E, "asdfghjkl");
  altKeys(0x2C, "zxcvbnm");
  return table;
}();
static_assert(keytable.back().scancode != 0, "every entry is filled");

}  // namespace

int kbd_getkey() {
  Console& console = Console::Current();
  const uint8_t first = console.ReadKeyByte();
  if (first != KeyPrefix && first != OtherKeyPrefix) return first == '\r' ? '\n' : first;

  const uint8_t second = console.ReadKeyByte();
  if (first == OtherKeyPrefix && second == OtherKeyPrefix) return OtherKeyPrefix;
  for (const auto& [scancode, keycode] : keytable) {
    if (scancode == second) return keycode;
  }
  return UnknownKey;
}

bool kbd_ready() { return Console::Current().KeyWaiting(); }

bool findkey(const int* keys, int key) {
  for (; *keys != -1; ++keys) {
    if (*keys == key) return true;
  }
  return false;
}

}  // namespace quillbox

/*
 * Feeds scripted bytes to the keyboard reader and checks the key codes that come out, how many
 * there are, and the search of a key list.
 */
#include "window/keyboard.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/fake_console.h"

namespace quillbox {
namespace {

int Decoded(std::initializer_list<int> bytes) {
  FakeConsole console;
  console.Type(std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(kbd_ready());
  const int key = kbd_getkey();
  // A prefixed key must have used up both its bytes.
  EXPECT_FALSE(kbd_ready());
  return key;
}

TEST(Keyboard, DecodesPlainBytesAndScanCodesAfterEitherPrefix) {
  EXPECT_EQ(Decoded({13}), 10);
  EXPECT_EQ(Decoded({0xE9}), 0xE9);
  // Scan code and expected key: 0x44, say, gives 0x18B after 0 as after 0xE0.
  const std::pair<int, int> cases[] = {
      {0x03, 0},     {0x44, 0x18B}, {0x86, 0x18D}, {0x49, 0x198}, {0x53, 0x19F}, {0x5D, 0x98B},
      {0x87, 0x98C}, {0x0F, 0x809}, {0x5E, 0x582}, {0x8C, 0x38D}, {0x72, 0x5A0}, {0x75, 0x59B},
      {0x76, 0x59D}, {0x84, 0x598}, {0x81, 0x230}, {0x82, 0x22D}, {0x19, 0x270}, {0x26, 0x26C},
      {0x32, 0x26D}, {0x8D, 0x1FF}, {0x4C, 0x1FF}};
  for (const auto& [scancode, key] : cases) {
    EXPECT_EQ(Decoded({0, scancode}), key);
    EXPECT_EQ(Decoded({0xE0, scancode}), key);
  }
}

TEST(Keyboard, Knows105DifferentKeys) {
  std::set<int> known;
  for (int scancode = 0; scancode < 256; ++scancode) known.insert(Decoded({0, scancode}));
  // Scan codes without a key of their own share this value, which is not to be counted.
  known.erase(UnknownKey);
  EXPECT_EQ(known.size(), 105U);
}

TEST(Keyboard, FindkeyStopsAtTheEndMarker) {
  // 0 is an ordinary entry, as 27 behind it is found; -1 ends the list, so 5 is not reached.
  const int list[] = {0, 27, -1, 5};
  EXPECT_TRUE(findkey(list, 27));
  EXPECT_FALSE(findkey(list, -1));
  EXPECT_FALSE(findkey(list, 5));
}

}  // namespace
}  // namespace quillbox

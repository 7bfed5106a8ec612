#pragma once

namespace quillbox {

// A key code is a plain byte, 0 to 255, or one of these, either with at most one modifier bit.
enum KeyCode {
  F1Key = 0x182,  // to F12 at 0x18D
  HomeKey = 0x196,
  UpKey,
  PgUpKey,
  LeftKey,
  RightKey,
  EndKey,
  DownKey,
  PgDnKey,
  InsKey,
  DelKey,
  PrtScKey,
  UnknownKey = 0x1FF,
};

inline constexpr int AltBit = 0x200;
inline constexpr int CtrlBit = 0x400;
inline constexpr int ShiftBit = 0x800;

// Waits for a key and returns its code. Enter is 10.
int kbd_getkey();

// Whether a key is waiting.
bool kbd_ready();

// Whether `key` occurs in `keys`, a list ended by -1.
bool findkey(const int* keys, int key);

}  // namespace quillbox

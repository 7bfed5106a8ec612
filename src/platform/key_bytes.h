// Keys as a console delivers them. A key with a character is that one byte. Any other is two: a
// prefix, then the scan code that a PC keyboard gives the key with its modifier.
#pragma once

#include <cstdint>

namespace quillbox {

// Either prefix may announce any scan code. The two bytes that serve as prefixes are typed as
// (KeyPrefix, NulScanCode) and as OtherKeyPrefix twice.
inline constexpr uint8_t KeyPrefix = 0x00;
inline constexpr uint8_t OtherKeyPrefix = 0xE0;

inline constexpr uint8_t NulScanCode = 0x03;
inline constexpr uint8_t UnknownScanCode = 0xFF;

}  // namespace quillbox

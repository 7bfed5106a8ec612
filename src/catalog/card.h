#pragma once

#include <cstddef>
#include <string_view>

namespace quillbox {

// The value is the letter that stands for the type in a card record. A card read from a file may
// hold some other letter, and keeps it.
enum CardType : int {
  Book = 'B',
  Magazine = 'M',
  CD = 'D',
  AudioCassette = 'C',
  Album = 'A',
  LaserDisk = 'L',
  VHSVideo = 'V',
  BetaVideo = 'S',
  EightMM = '8',
  EightTrack = 'E',
  DAT = '4',
  Other = 'O',
};
inline constexpr int NumCardTypes = 12;

// The type's name, or "???".
std::string_view TypeName(CardType type);

// The type with this name, in any letter case, or Other.
CardType NameType(std::string_view name);

// Whether a type has this name, in any letter case.
bool CardTypeNameP(std::string_view name);

// One catalog card. It never owns its strings: whoever builds it keeps them alive.
struct Card final {
  // Cards on the heap come from a pool of 100,000. Exhausting it is a fatal memory error.
  static void* operator new(size_t bytes);
  static void operator delete(void* card);

  bool operator==(const Card&) const = default;

  CardType type = Other;
  std::string_view author = "Unknown";
  std::string_view title = "Unknown";
  std::string_view publisher = "Unknown";
  std::string_view city = "Unknown";
  std::string_view description = "";
  int vol = 0;  // 0 for none
  int year = 0;
};

// Supplies whatever a stored record leaves out.
inline constexpr Card defCard;

}  // namespace quillbox

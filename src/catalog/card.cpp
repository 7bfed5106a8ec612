/*
 * Translates between card types and their names by searching one table from the top, and gives
 * heap cards their storage from a fixed pool.
 */
#include "catalog/card.h"

#include <array>

#include "support/ascii.h"
#include "support/block_pool.h"
#include "support/errors.h"

namespace quillbox {
namespace {

struct NamedType {
  CardType t;
  std::string_view n;
};

constexpr std::array<NamedType, NumCardTypes> cardtypenames{{
    {Book, "Book"},
    {Magazine, "Magazine"},
    {CD, "CD"},
    {AudioCassette, "AudioCassette"},
    {Album, "Album"},
    {LaserDisk, "LaserDisk"},
    {VHSVideo, "VHSVideo"},
    {BetaVideo, "BetaVideo"},
    {EightMM, "EightMM"},
    {EightTrack, "EightTrack"},
    {DAT, "DAT"},
    {Other, "Other"},
}};

constinit BlockPool<Card, 1000> pool;

}  // namespace

std::string_view TypeName(CardType type) {
  for (const auto& [t, n] : cardtypenames) {
    if (t == type) return n;
  }
  return "???";
}

CardType NameType(std::string_view name) {
  for (const auto& [t, n] : cardtypenames) {
    if (strequ(n, name)) return t;
  }
  return Other;
}

// An unlisted name becomes Other, whose own name then fails the comparison: "tape" gives "Other"
// and false, while "other" itself still passes.
bool CardTypeNameP(std::string_view name) { return strequ(TypeName(NameType(name)), name); }

// The size goes unused: Card is final, so a new expression asks for one Card's worth.
void* Card::operator new(size_t) {
  void* storage = pool.Allocate();
  if (!storage) FatalError(memErr, "Card::operator new");
  return storage;
}

void Card::operator delete(void* card) { pool.Release(card); }

}  // namespace quillbox

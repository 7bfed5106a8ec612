// The catalog file. Integers are 32-bit two's complement, least significant byte first; addresses
// are byte offsets from the start of the file.
//
//   home block, at 0                 page, at a multiple of 1024       item
//      0   8  "QUILV000"                0    4  items in use              0  36  key
//      8  16  the four roots            4    4  left child               36   4  record size
//     24   4  free pages listed         8    4  parent page              40   4  record address
//     28 996  249 free pages           12    4  place in the parent      44   4  right child
//                                      16  960  20 items
//                                     976   48  zeros
//
// Records lie between the pages, with no header or alignment. They are only ever appended.
//
// Each of the four indexes is a B-tree, and between operations:
//  - a root holds 1 to 20 items and every other page 10 to 20, in ascending key order;
//  - `left` leads to the keys below the first item, an item's `right` to those between it and the
//    next, and all leaves lie at one depth;
//  - `parent` and `parentidx` lead back to the link that leads to the page;
//  - a page belongs to one index, or is listed as free, or is lost space.
//
// The structs below are read and written as they stand.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace quillbox {

inline constexpr int SectorSize = 1024;
inline constexpr int KeySize = 36;
inline constexpr int Order = 10;
inline constexpr int MaxItems = 2 * Order;
inline constexpr int MaxNumFree = 249;
inline constexpr std::array<char, 8> Magic{'Q', 'U', 'I', 'L', 'V', '0', '0', '0'};

// Where a page lies; 0 for no page.
struct DiskPage {
  constexpr DiskPage(int32_t addr = 0) : record_address(addr) {}
  bool operator==(const DiskPage&) const = default;

  // Whether a page could lie here at all.
  bool IsAligned() const { return record_address > 0 && record_address % SectorSize == 0; }

  int32_t record_address;
};

// Where a record lies.
struct DiskRecord {
  bool operator==(const DiskRecord&) const = default;

  int32_t record_size = 0;
  int32_t record_address = 0;
};

// At most 35 characters, a to z in upper case, then NUL.
using Key = std::array<char, KeySize>;

// The part of `text` that counts as a key.
constexpr std::string_view CutToKey(std::string_view text) { return text.substr(0, KeySize - 1); }

struct Item {
  Key key{};
  DiskRecord data;
  DiskPage right;
};

// A place among a page's children: -1 for `left`, i for `items[i].right`.
inline constexpr int LeftPlace = -1;

struct Page {
  DiskPage Child(int place) const { return place == LeftPlace ? left : items[place].right; }

  int32_t size = 0;
  DiskPage left;
  DiskPage parent;
  int32_t parentidx = 0;
  std::array<Item, MaxItems> items;
  std::array<char, 48> filler{};
};

struct HomeBlock {
  std::array<char, 8> magic = Magic;
  DiskPage IdRoot;
  DiskPage TitleRoot;
  DiskPage AuthorRoot;
  DiskPage SubjRoot;
  int32_t numfree = 0;
  std::array<DiskPage, MaxNumFree> freepages;  // the last one listed is taken first
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(Item) == 48 && offsetof(Item, data) == 36 && offsetof(Item, right) == 44);
static_assert(sizeof(Page) == SectorSize && offsetof(Page, parentidx) == 12 &&
              offsetof(Page, items) == 16 && offsetof(Page, filler) == 976);
static_assert(sizeof(HomeBlock) == SectorSize && offsetof(HomeBlock, IdRoot) == 8 &&
              offsetof(HomeBlock, numfree) == 24 && offsetof(HomeBlock, freepages) == 28);

template <typename T>
concept Sector = sizeof(T) == SectorSize&& std::is_trivially_copyable_v<T>;

// A page or a home block as the bytes that the file holds.
std::string_view BytesOf(const Sector auto& sector) {
  return {reinterpret_cast<const char*>(&sector), SectorSize};
}
std::span<char> BufferOf(Sector auto& sector) {
  return {reinterpret_cast<char*>(&sector), SectorSize};
}

}  // namespace quillbox

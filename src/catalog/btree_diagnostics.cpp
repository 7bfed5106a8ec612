/*
 * Writes the raw state of a catalog as text for debugging. Print goes through Walk and so needs an
 * open catalog, while DumpPage and dumphome are static and show whatever block they are handed,
 * without first testing whether it makes sense.
 */
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "catalog/btree.h"
#include "support/ascii.h"

namespace quillbox {

void vBTree::Print(int margin) {
  for (const Index index : AllIndexes) {
    Walk(index, [&](const Item& item, int level) {
      // The empty string is padded to the computed width: with a margin of 2, an entry at level 3
      // starts after 26 blanks.
      std::printf("%*s(%s [%d:%d])\n", margin + 8 * level, "", item.key.data(),
                  item.data.record_size, item.data.record_address);
    });
  }
}

void vBTree::DumpPage(const Page& page) {
  std::printf("*** Page* at 0x%08" PRIxPTR ":\n", reinterpret_cast<uintptr_t>(&page));
  std::printf("    ->size = %d\n", page.size);
  std::printf("    ->left.record_address = %d\n", page.left.record_address);
  std::printf("    ->parent.record_address = %d\n", page.parent.record_address);
  std::printf("    ->parentidx = %d\n", page.parentidx);
  // The page under examination may well be a damaged one.
  for (int i = 0; i < std::min(page.size, MaxItems); ++i) {
    const Item& item = page.items[i];
    // The precision ends the output after KeySize characters even if a damaged key has no
    // terminator.
    std::printf("    ->items[%d].key = %.*s\n", i, KeySize, item.key.data());
    std::printf("    ->items[%d].data = [%d:%d]\n", i, item.data.record_size,
                item.data.record_address);
    std::printf("    ->items[%d].right.record_address = %d\n", i, item.right.record_address);
  }
}

void vBTree::dumphome(const HomeBlock& block, std::string_view message) {
  constexpr int BytesPerLine = 16;
  Report("\nHomeBlock (" + std::string(message) + "):\n\n");
  Report("  Addr     0 1  2 3  4 5  6 7  8 9  A B  C D  E F 0 2 4 6 8 A C E\n");
  Report("--------  ---- ---- ---- ---- ---- ---- ---- ---- ----------------\n");
  for (int offset = 0; offset < SectorSize; offset += BytesPerLine) {
    std::string line(BytesOf(block).substr(offset, BytesPerLine));
    std::fprintf(stderr, "%08x ", offset);
    for (int i = 0; i < BytesPerLine; i += 2) {
      // Without the mask, a negative char would be widened with its sign, and the byte 9c would
      // print as ffffff9c.
      std::fprintf(stderr, " %02x%02x", line[i] & 0xFF, line[i + 1] & 0xFF);
    }
    // This overwrites the bytes in place, so it has to follow the hex columns.
    std::ranges::transform(line, line.begin(), Printable);
    Report(" " + line + "\n");
  }
}

}  // namespace quillbox

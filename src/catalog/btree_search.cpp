/*
 * Finds entries by key and steps through them in key order. Search and SearchExact both go down
 * the tree with SearchAux, which applies BinarySearch to each page. Search also notes where it
 * stopped, and SearchAgain moves on from there with Successor. That position is good only while
 * the pages stay as they are, so Insert and Delete reset LastSearchType.
 */
#include <algorithm>
#include <cerrno>

#include "catalog/btree.h"
#include "support/ascii.h"

namespace quillbox {

Key strucase(std::string_view source) {
  // Starts zeroed, so that a short key is terminated; the comparisons below rely on that zero.
  Key key{};
  std::ranges::transform(CutToKey(source), key.begin(), [](char c) { return UpperCase(c); });
  return key;
}

int vBTree::CompareKeys(std::string_view keypat, const Key& key) {
  for (size_t i = 0; i < keypat.size(); ++i) {
    // The key has ended before the pattern, as with pattern "ABC" and key "AB". Stopping here also
    // keeps the index from running past the terminator.
    if (key[i] == '\0') return 1;
    // Only the pattern is converted, because strucase has already done so for stored keys.
    if (const int difference = SignedValue(UpperCase(keypat[i])) - SignedValue(key[i])) {
      return difference;
    }
  }
  return 0;
}

vBTree::PageSearch vBTree::BinarySearch(const Page& node, std::string_view key) {
  int low = 0;
  int up = node.size - 1;
  while (low <= up) {
    const int mid = (low + up) / 2;
    const Key& candidate = node.items[mid].key;
    const int comp = CompareKeys(key, candidate);
    // A result of 0 shows only that the candidate begins with `key`; the terminator right behind
    // it makes the match exact.
    if (comp == 0 && candidate[key.size()] == '\0') return {true, mid};
    if (comp > 0) {
      low = mid + 1;
    } else {
      // A longer key that begins with `key` also sends the search left, so `up` ends just before
      // the first match. With AA, ABC, ABD and the key "AB", it ends at 0, and ABC follows at 1.
      up = mid - 1;
    }
  }
  return {false, up};
}

bool vBTree::Search(Index index, std::string_view key, CoreItem& item) {
  LastSearchType.reset();
  const std::optional<Position> found = SearchAux(Root(index), key);
  if (!found) return false;
  LastSearchType = index;
  LastSearchKey = key;
  Remember(*found, item);
  return true;
}

bool vBTree::SearchAgain(Index index, CoreItem& item) {
  if (LastSearchType != index) return false;
  const Position last{LastSearchPage, LastSearchIdx};
  // Copied, because Successor may load other pages and a reference lasts only as long as its
  // page's buffer.
  const Key lastkey = ItemAt(last).key;
  if (const std::optional<Position> next = Successor(last)) {
    const Key& key = ItemAt(*next).key;
    // Keys that fail to ascend mean a damaged link, which could lead round and round.
    if (CompareKeys(key.data(), lastkey) <= 0) Damaged(next->page);
    // Keys with a common prefix are neighbours in key order, so the first one that does not match
    // ends the search.
    if (CompareKeys(LastSearchKey, key) == 0) {
      Remember(*next, item);
      return true;
    }
  }
  LastSearchType.reset();
  return false;
}

bool vBTree::SearchExact(Index index, std::string_view key, CoreItem& item) {
  key = CutToKey(key);
  const std::optional<Position> found = SearchAux(Root(index), key);
  if (!found) return false;
  const Item& entry = ItemAt(*found);
  // An exact key would sort before its longer relatives, so if the entry found is longer, there is
  // no exact one.
  if (entry.key[key.size()] != '\0') return false;
  CopyEntry(entry, item);
  return true;
}

// The position of the smallest key that begins with `key`: each match met on the way down is
// smaller than those above it.
std::optional<vBTree::Position> vBTree::SearchAux(DiskPage dtree, std::string_view key) {
  std::optional<Position> match;
  for (int level = 0; dtree != 0; ++level) {
    const Page& node = Descend(dtree, level);
    const auto [exact, idx] = BinarySearch(node, key);
    if (exact) return Position{dtree, idx};
    if (idx + 1 < node.size && CompareKeys(key, node.items[idx + 1].key) == 0) {
      match = Position{dtree, idx + 1};
    }
    dtree = node.Child(idx);
  }
  return match;
}

std::optional<vBTree::Position> vBTree::Successor(Position position) {
  // Every key begins with the empty pattern, so this finds the first one of the subtree.
  if (const DiskPage right = ItemAt(position).right; right != 0) return SearchAux(right, "");

  for (int level = 0; position.page != 0; ++level) {
    const Page& node = Descend(position.page, level);
    if (position.idx < LeftPlace || position.idx >= node.size) Damaged(position.page);
    if (position.idx + 1 < node.size) return Position{position.page, position.idx + 1};
    // `parentidx` is the place of the finished subtree, so the item after it is the next in order.
    // Coming up from place 0 leads to item 1, and from LeftPlace to item 0.
    position = {node.parent, node.parentidx};
  }
  return std::nullopt;
}

// Hands out the entry at `position` and notes it as the one to continue from.
void vBTree::Remember(Position position, CoreItem& item) {
  LastSearchPage = position.page;
  LastSearchIdx = position.idx;
  CopyEntry(ItemAt(position), item);
}

void vBTree::CopyEntry(const Item& entry, CoreItem& item) {
  item.key = entry.key.data();
  const DiskRecord record = entry.data;
  // The home block fills the first sector, so no record may start there. `record_size` sizes a
  // buffer only after both tests pass.
  if (record.record_address >= SectorSize && Holds(record)) {
    item.data.NewBuffer(record.record_size);
    if (ReadRecord(record, item.data.buffer) == record.record_size) return;
  } else {
    // No system call has failed here, so the error number that goes with sysErr is set by hand.
    errno = EIO;
  }
  // Emptied before the call to Error, because a hook may return and the caller then goes on with
  // this record.
  item.data.NewBuffer(0);
  Error(sysErr, "PageFile::ReadRecord");
}

}  // namespace quillbox

#include <algorithm>

#include "catalog/btree.h"

namespace quillbox {

void vBTree::Delete(Index index, std::string_view key) {
  LastSearchType.reset();
  const DiskPage oldroot = Root(index);
  if (!DeleteAux1(key, oldroot, 0) || ReadPage(oldroot).size > 0) return;

  // The root has lost its last item and gives way to its only child, if it has one.
  const DiskPage droot = ReadPage(oldroot).left;
  SetRoot(index, droot);
  FreePage(oldroot);
  if (droot == 0) return;
  Page& root = ChangePage(droot);
  root.parent = 0;
  root.parentidx = 0;
}

// Deletes `key` from the subtree of `dnode`.
bool vBTree::DeleteAux1(std::string_view key, DiskPage dnode, int level) {
  if (dnode == 0) return false;

  const Page& node = Descend(dnode, level);
  const auto [exact, idx] = BinarySearch(node, key);
  const int place = exact ? idx - 1 : idx;
  const DiskPage dchild = node.Child(place);
  if (exact && dchild == 0) return RemoveItem(dnode, idx);

  const bool underflow =
      exact ? DeleteAux2({dnode, idx}, dchild, level + 1) : DeleteAux1(key, dchild, level + 1);
  return underflow && Underflow(dnode, dchild, place);
}

// Moves the last entry of the subtree of `dnode` up into `vacancy`, an item of an inner page.
bool vBTree::DeleteAux2(Position vacancy, DiskPage dnode, int level) {
  const int last = Descend(dnode, level).size - 1;
  const Item item = ItemAt({dnode, last});
  if (item.right != 0) {
    return DeleteAux2(vacancy, item.right, level + 1) && Underflow(dnode, item.right, last);
  }
  Item& replaced = ChangePage(vacancy.page).items[vacancy.idx];
  replaced.key = item.key;
  replaced.data = item.data;
  return RemoveItem(dnode, last);
}

// Rebalances `dchild`, which hangs at place `idx` of `dnode`, against its right neighbour or, if it
// has none, its left one.
bool vBTree::Underflow(DiskPage dnode, DiskPage dchild, int idx) {
  const Page& node = ReadPage(dnode);
  const bool lastchild = idx >= node.size - 1;
  const int between = lastchild ? idx : idx + 1;
  Item separator = ItemAt({dnode, between});
  const DiskPage dleft = lastchild ? node.Child(between - 1) : dchild;
  const DiskPage dright = lastchild ? dchild : separator.right;

  const Page& left = ReadPage(dleft);
  const Page& right = ReadPage(dright);
  separator.right = right.left;
  int size = CopyItems(left.items.data(), buf.data(), left.size);
  buf[size++] = separator;
  size += CopyItems(right.items.data(), buf.data() + size, right.size);

  if (size > MaxItems) {
    const Item middle = Distribute(size, dleft, dright);
    ChangePage(dnode).items[between] = middle;
    return false;
  }

  Page& merged = ChangePage(dleft);
  merged.size = CopyItems(buf.data(), merged.items.data(), size);
  AdjustParent(dleft);
  const bool underflow = RemoveItem(dnode, between);
  AdjustParent(dnode);
  FreePage(dright);
  return underflow;
}

bool vBTree::RemoveItem(DiskPage dnode, int idx) {
  Page& node = ChangePage(dnode);
  node.size = DeleteItem(node.items.data(), idx, node.size);
  return node.size < Order;
}

int vBTree::DeleteItem(Item* items, int idx, int size) {
  std::copy(items + idx + 1, items + size, items + idx);
  return size - 1;
}

}  // namespace quillbox

#include <algorithm>

#include "catalog/btree.h"

namespace quillbox {

DiskRecord vBTree::Insert(Index index, std::string_view key, const Record& newdata) {
  const std::optional<DiskRecord> stored = WriteRecord(newdata.bytes());
  if (!stored) {
    Error(sysErr, "PageFile::WriteRecord");
    return {};
  }
  LastSearchType.reset();

  const DiskPage oldroot = Root(index);
  if (const std::optional<Item> risen = InsertAux({strucase(key), *stored, 0}, oldroot, 0)) {
    const DiskPage droot = NewPage();
    Page& root = OverwritePage(droot);
    root.size = 1;
    root.left = oldroot;
    root.parent = 0;
    root.parentidx = LeftPlace;
    root.items[0] = *risen;
    AdjustParent(droot);
    SetRoot(index, droot);
  }
  return *stored;
}

// Enters `item` into the subtree of `dnode`. Returns the item that the level above must take in, if
// any: the middle item of a split or, from below a leaf, `item` itself.
std::optional<Item> vBTree::InsertAux(const Item& item, DiskPage dnode, int level) {
  if (dnode == 0) return item;

  const Page& searched = Descend(dnode, level);
  const auto [exact, idx] = BinarySearch(searched, item.key.data());
  if (exact) {
    ChangePage(dnode).items[idx].data = item.data;
    return std::nullopt;
  }
  const std::optional<Item> risen = InsertAux(item, searched.Child(idx), level + 1);
  if (!risen) return std::nullopt;

  if (ReadPage(dnode).size == MaxItems) return Split(dnode, *risen, idx + 1);
  Page& node = ChangePage(dnode);
  if (idx >= node.size) Damaged(dnode);  // the free list gave this very page to a split below
  node.size = InsertItem(*risen, node.items.data(), idx + 1, node.size);
  AdjustParent(dnode);
  return std::nullopt;
}

// Enters `item` at `idx` of the full page `dnode` and moves the upper half to a new page. Returns
// the middle item, whose `right` is that page.
Item vBTree::Split(DiskPage dnode, const Item& item, int idx) {
  const DiskPage dnew = NewPage();
  CopyItems(ReadPage(dnode).items.data(), buf.data(), MaxItems);
  return Distribute(InsertItem(item, buf.data(), idx, MaxItems), dnode, dnew);
}

// Deals the first `size` items of `buf` out to two neighbouring pages. Returns the middle item,
// which belongs between them in their parent.
Item vBTree::Distribute(int size, DiskPage dleft, DiskPage dright) {
  const int half = size / 2;
  Item middle = buf[half];

  Page& left = ChangePage(dleft);
  left.size = CopyItems(buf.data(), left.items.data(), half);
  Page& right = OverwritePage(dright);
  right.size = CopyItems(&buf[half + 1], right.items.data(), size - half - 1);
  right.left = middle.right;
  AdjustParent(dleft);
  AdjustParent(dright);

  middle.right = dright;
  return middle;
}

// Points every child of `dparent` back at its place there. Those already right are not rewritten.
void vBTree::AdjustParent(DiskPage dparent) {
  static_assert(MaxItems + 1 < CacheSize, "the parent must stay cached while its children load");
  const Page& node = ReadPage(dparent);
  if (node.left == 0) return;
  for (int place = LeftPlace; place < node.size; ++place) {
    const DiskPage dchild = node.Child(place);
    if (const Page& child = ReadPage(dchild); child.parent == dparent && child.parentidx == place) {
      continue;
    }
    Page& child = ChangePage(dchild);
    child.parent = dparent;
    child.parentidx = place;
  }
}

int vBTree::InsertItem(const Item& item, Item* items, int idx, int size) {
  std::copy_backward(items + idx, items + size, items + size + 1);
  items[idx] = item;
  return size + 1;
}

int vBTree::CopyItems(const Item* src, Item* dest, int count) {
  std::copy_n(src, count, dest);
  return count;
}

}  // namespace quillbox

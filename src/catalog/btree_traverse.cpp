#include "catalog/btree.h"

namespace quillbox {

void vBTree::Traverse(Index index, const TravFunc& tfun) {
  CoreItem entry;
  Walk(index, [&](const Item& item, int level) {
    CopyEntry(item, entry);
    tfun(entry, level);
  });
}

vBTree::Totals vBTree::Count() {
  Totals totals;
  for (const Index index : AllIndexes) {
    int& entries = totals.entries[static_cast<size_t>(index)];
    totals.pages += Walk(index, [&](const Item&, int) { ++entries; });
  }
  return totals;
}

int vBTree::Walk(Index index, const ItemVisitor& visit) {
  std::vector<bool> seen;
  return TravAux(Root(index), visit, 0, seen);
}

// `seen` has a bit for each page of the file: in a tree, no page is reached twice.
int vBTree::TravAux(DiskPage dnode, const ItemVisitor& visit, int level, std::vector<bool>& seen) {
  if (dnode == 0) return 0;

  // A copy, because the subtrees and the visitor may well push the page out of the cache.
  const Page node = Descend(dnode, level);
  const size_t number = dnode.record_address / SectorSize;
  if (number >= seen.size()) seen.resize(number + 1);
  if (seen[number]) Damaged(dnode);
  seen[number] = true;

  int pages = 1 + TravAux(node.left, visit, level + 1, seen);
  for (const Item& item : std::span(node.items).first(node.size)) {
    visit(item, level);
    pages += TravAux(item.right, visit, level + 1, seen);
  }
  return pages;
}

}  // namespace quillbox

// Opening and closing a catalog, its home block, and checked access to its pages.
#include "catalog/btree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillbox {
namespace {

constexpr DiskRecord HomeRecord{SectorSize, 0};

// The largest file holds a tree of seven levels. A path far longer than that runs in a circle.
constexpr int MaxLevels = 32;

// Whether the tree algorithms can rely on `page`. Where its links lead is checked on arrival.
bool IsSound(const Page& page) {
  if (page.size < 1 || page.size > MaxItems) return false;
  const bool leaf = page.left == 0;
  return std::all_of(page.items.begin(), page.items.begin() + page.size, [&](const Item& item) {
    const bool terminated = item.key.back() == '\0' || std::memchr(item.key.data(), 0, KeySize);
    return terminated && (item.right == 0) == leaf;
  });
}

}  // namespace

vBTree::vBTree(const std::string& filename, OpenMode mode, int nfree) {
  openstat = open(filename, mode, nfree);
  if (openstat == failure) close();
}

vBTree::~vBTree() {
  WriteChangedPages();
  if (homedirty) WriteHomeBlock();
}

OpenStatus vBTree::open(const std::string& filename, OpenMode mode, int nfree) {
  const OpenStatus status =
      (mode & ModeMask) == ReadWrite
          ? PageFile::open(filename, Direction::inout, O_RDWR, S_IRUSR | S_IWUSR, mode & Create)
          : PageFile::open(filename, Direction::in, O_RDONLY, 0, false);
  if (status == openold) return ReadHomeBlock();
  if (status == opennew) return Initialise(filename, nfree);
  openerror = ErrorNumber();
  return failure;
}

OpenStatus vBTree::ReadHomeBlock() {
  const int count = ReadRecord(HomeRecord, BufferOf(homeblock));
  if (count < 0) openerror = ErrorNumber();
  return count == SectorSize && homeblock.magic == Magic ? openold : failure;
}

OpenStatus vBTree::Initialise(const std::string& filename, int nfree) {
  if (!WriteRecord(BytesOf(homeblock))) {
    openerror = ErrorNumber();
    ::unlink(filename.c_str());  // the stump would be refused as no catalog on the next attempt
    return failure;
  }
  homeblock.numfree = std::clamp(nfree, 0, MaxNumFree);
  for (int i = homeblock.numfree - 1; i >= 0; --i) homeblock.freepages[i] = PageFile::NewPage();
  homedirty = true;
  return opennew;
}

bool vBTree::Commit() {
  WriteNewPages();
  if (!SyncFile()) return false;

  // The file is inconsistent from the first of these writes to the last, so nothing waits here.
  WriteChangedPages();
  justfreed = 0;
  if (homedirty && !WriteHomeBlock()) return false;
  if (!SyncFile()) return false;

  if (!IsNameless()) return true;
  errno = ENOENT;
  Error(sysErr, "(the catalog was removed or replaced)");
  return false;
}

void vBTree::CheckRoot(Index index) {
  const DiskPage root = Root(index);
  if (root == 0 || ReadPage(root).parent == 0) return;
  errno = EIO;
  Error(sysErr, "(the root of an index names a parent: entries may be missing)");
}

bool vBTree::WriteHomeBlock() {
  DiskRecord home = HomeRecord;
  homedirty = !ReWriteRecord(home, BytesOf(homeblock));
  if (homedirty) Error(sysErr, "PageFile::ReWriteRecord");
  return !homedirty;
}

bool vBTree::SyncFile() {
  const bool synced = Sync();
  if (!synced) Error(sysErr, "PageFile::Sync");
  return synced;
}

void vBTree::Error(ErrKind kind, const char* msg) {
  if (!errFun) FatalError(kind, msg);
  errFun(kind, msg);
}

DiskPage& vBTree::Root(Index index) {
  constexpr std::array Roots{&HomeBlock::IdRoot, &HomeBlock::TitleRoot, &HomeBlock::AuthorRoot,
                             &HomeBlock::SubjRoot};
  return homeblock.*Roots[static_cast<size_t>(index)];
}

void vBTree::SetRoot(Index index, DiskPage root) {
  Root(index) = root;
  homedirty = true;
}

// A page for an index. One from the free list still holds its old bytes.
DiskPage vBTree::NewPage() {
  if (FreeList().empty()) return PageFile::NewPage();
  homedirty = true;
  const DiskPage page = homeblock.freepages[--homeblock.numfree];
  if (justfreed > 0) {
    --justfreed;  // the file may still lead to this one
  } else {
    MarkNew(page);
  }
  return page;
}

// A page that finds the list full is lost space.
void vBTree::FreePage(DiskPage page) {
  const std::span<DiskPage> listed = FreeList();
  if (page == 0 || listed.size() == MaxNumFree) return;
  if (std::find(listed.begin(), listed.end(), page) != listed.end()) return;
  homeblock.freepages[homeblock.numfree++] = page;
  ++justfreed;
  homedirty = true;
}

// Checked here and not at the open, so that a catalog with a damaged list can still be exported.
std::span<DiskPage> vBTree::FreeList() {
  if (homeblock.numfree < 0 || homeblock.numfree > MaxNumFree) Damaged(HomeRecord.record_address);
  return std::span(homeblock.freepages).first(homeblock.numfree);
}

const Page& vBTree::ReadPage(DiskPage page) {
  PTEntry* slot = FindPage(page);
  if (!slot->ischecked && !IsSound(*slot->corepage)) Damaged(page);
  slot->ischecked = true;
  return *slot->corepage;
}

// ReadPage, for a page that was reached by following `level` links.
const Page& vBTree::Descend(DiskPage page, int level) {
  if (level >= MaxLevels) Damaged(page);
  return ReadPage(page);
}

// A position noted earlier can have gone stale only if a damaged file uses one page twice.
const Item& vBTree::ItemAt(Position position) {
  const Page& node = ReadPage(position.page);
  if (position.idx < 0 || position.idx >= node.size) Damaged(position.page);
  return node.items[position.idx];
}

Page& vBTree::ChangePage(DiskPage page) {
  ReadPage(page);
  return OverwritePage(page);
}

// For a caller that sets every field in use, so the present contents need not be sound.
Page& vBTree::OverwritePage(DiskPage page) {
  PTEntry* slot = FindPage(page);
  slot->isdirty = slot->ischecked = true;
  return *slot->corepage;
}

}  // namespace quillbox

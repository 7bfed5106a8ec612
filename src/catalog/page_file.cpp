/*
 * Caches catalog pages and decides when a changed page may reach the disk. A lookup tries the
 * slots, then the pages held back in `waiting`, then the file; evicting a changed page writes it
 * or moves it to `waiting`. Records bypass the cache, but they and new pages are appended at the
 * same `filesize`. WriteChangedPages ends a change and moves `oldsize` up to the present end. A
 * reader remembers the file's size and time instead, to tell damage from a concurrent write.
 */
#include "catalog/page_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <thread>

#include "support/errors.h"

namespace quillbox {
namespace {

constexpr int64_t MaxFileSize = std::numeric_limits<int32_t>::max();

constexpr const char* ReadFailed = "%%% PageRead error: page no. = ";
constexpr const char* WriteFailed = "%%% PageWrite error: page no. = ";
constexpr const char* WriteBackFailed = "%%% PageWrite error. Page no. = ";

[[noreturn]] void PageFailure(const char* message, int64_t address) {
  const int status = ErrorNumber();
  Fail(status, message + std::to_string(address) + "\n");
}

// Whether the format can address everything in a file of `size` bytes.
bool WithinLimit(int64_t size) {
  if (size > MaxFileSize) errno = EFBIG;
  return size <= MaxFileSize;
}

// A file's time may move in ticks of up to 10 ms. A write in the tick that it already shows would
// pass unseen, so a reader lets that tick run out before it reads anything.
void AwaitNextTick(const FileStatus& status) {
  using namespace std::chrono;
  const auto now = time_point_cast<microseconds>(system_clock::now());
  // A file modified 5 ms ago costs a 15 ms wait, one older than 20 ms none; a time in the future
  // counts as now.
  std::this_thread::sleep_for(20ms - std::max(now - status.modified, 0us));
}

}  // namespace

PageFile::PageFile() : buffers(CacheSize) {
  for (int i = 0; i < CacheSize; ++i) pagetable[i].corepage = &buffers[i];
}

OpenStatus PageFile::open(const std::string& filename, Direction direction, int flags, int mode,
                          bool create_if) {
  close();
  const bool writing = direction != Direction::in;
  OpenStatus status = openold;
  if (!file.Open(filename, flags)) {
    // Exclusive creation: a file that has appeared in the meantime is not ours to initialise.
    const bool create = errno == ENOENT && create_if && writing;
    if (!create || !file.Open(filename, flags | O_CREAT | O_EXCL, mode)) return failure;
    status = opennew;
  }
  if ((writing && !file.TryLock()) || !MeasureFile()) {
    file.Abandon();
    return failure;
  }
  oldsize = filesize;
  asopened = writing ? std::nullopt : file.Status();
  if (asopened) AwaitNextTick(*asopened);
  return status;
}

void PageFile::close() {
  WriteChangedPages();
  numpagesincore = 0;
  if (!file.Close()) FatalError(sysErr, "PageFile::close");
}

PTEntry* PageFile::FindPage(DiskPage page) {
  for (int i = numpagesincore - 1; i >= 0; --i) {
    if (pagetable[i].diskpage == page) return &MakeMostRecent(i);
  }
  // Only a miss needs this check, since an address enters the cache through here or from NewPage,
  // which rounds it.
  if (!page.IsAligned()) Damaged(page);
  PTEntry& slot = TakeSlot(page);
  // The disk still has the old contents of a page that was held back, so `waiting` is asked first.
  if (const auto held = waiting.find(page.record_address); held != waiting.end()) {
    *slot.corepage = held->second;
  } else if (!PageRead(slot)) {
    FailIfChanged();
    PageFailure(ReadFailed, page.record_address);
  }
  return &slot;
}

DiskPage PageFile::NewPage() {
  // A file of 2500 bytes puts the page at 3072, after 572 bytes of padding.
  const int64_t address = (filesize + SectorSize - 1) / SectorSize * SectorSize;
  const Page zeros;
  if (!WithinLimit(address + SectorSize) ||
      !WriteRecord(BytesOf(zeros).substr(0, address - filesize))) {
    PageFailure(WriteFailed, address);
  }
  PTEntry& slot = TakeSlot(static_cast<int32_t>(address));
  *slot.corepage = zeros;
  if (!PageWrite(slot)) PageFailure(WriteFailed, address);
  filesize = address + SectorSize;
  return slot.diskpage;
}

// Changed pages that are not new move to `waiting` here, which leaves every cached slot clean.
void PageFile::WriteNewPages() {
  for (PTEntry& slot : std::span(pagetable).first(numpagesincore)) {
    if (!WriteOrHoldBack(slot)) PageFailure(WriteBackFailed, slot.diskpage.record_address);
  }
}

void PageFile::WriteChangedPages() {
  // This comes first so that `waiting` has the latest copy of each old page, and so that new pages
  // are written before any old page that may lead to them.
  WriteNewPages();
  // From the end of the file down: a size limit that refuses one of them refuses the first.
  for (const auto& [address, page] : waiting) {
    if (!file.WriteAt(address, BytesOf(page))) PageFailure(WriteBackFailed, address);
  }
  waiting.clear();
  newpages.clear();
  oldsize = filesize;
}

bool PageFile::IsNameless() const {
  const std::optional<FileStatus> now = file.Status();
  return now && !now->named;
}

void PageFile::FailIfChanged() const {
  if (!asopened) return;
  const std::optional<FileStatus> now = file.Status();
  if (!now) FatalError(sysErr, "PageFile::FailIfChanged");
  if (now->size != asopened->size || now->modified != asopened->modified) {
    Fail(EAGAIN, "The catalog changed while it was being read: try again\n");
  }
}

bool PageFile::Holds(DiskRecord record) {
  if (record.record_size < 0 || record.record_address < 0) return false;
  // The sum of two 32-bit values can overflow 32 bits.
  const int64_t end = int64_t{record.record_address} + record.record_size;
  return end <= filesize || (MeasureFile() && end <= filesize);
}

int PageFile::ReadRecord(DiskRecord record, std::span<char> buffer) {
  // A negative size must become 0 before the unsigned comparison, where it would count as huge.
  const size_t size = std::min<size_t>(std::max(record.record_size, 0), buffer.size());
  return static_cast<int>(file.ReadAt(record.record_address, buffer.first(size)));
}

std::optional<DiskRecord> PageFile::WriteRecord(std::string_view bytes) {
  const int64_t address = filesize;
  if (!WithinLimit(address + std::ssize(bytes))) return std::nullopt;
  if (!file.WriteAt(address, bytes)) {
    // MeasureFile may overwrite errno, which has to reach the caller with the reason for the
    // failed write.
    const int reason = errno;
    MeasureFile();  // some of the bytes may have arrived
    errno = reason;
    return std::nullopt;
  }
  filesize += std::ssize(bytes);
  return DiskRecord{static_cast<int32_t>(bytes.size()), static_cast<int32_t>(address)};
}

std::optional<DiskRecord> PageFile::ReWriteRecord(DiskRecord& record, std::string_view bytes) {
  // The record's size shrinks to what was last written: 60 bytes over a record of 100 leave 60,
  // and a later 80 are appended.
  if (record.record_size < std::ssize(bytes)) return WriteRecord(bytes);
  if (!file.WriteAt(record.record_address, bytes)) return std::nullopt;
  record.record_size = static_cast<int32_t>(bytes.size());
  return record;
}

void PageFile::Damaged(DiskPage page) const {
  FailIfChanged();  // pages from before and after a change need not fit together
  errno = EIO;
  PageFailure(ReadFailed, page.record_address);
}

bool PageFile::PageRead(PTEntry& slot) {
  return file.ReadAt(slot.diskpage.record_address, BufferOf(*slot.corepage)) == SectorSize;
}

bool PageFile::PageWrite(PTEntry& slot) {
  if (!file.WriteAt(slot.diskpage.record_address, BytesOf(*slot.corepage))) return false;
  slot.isdirty = false;
  return true;
}

// Leaves `slot` clean, unless a write fails.
bool PageFile::WriteOrHoldBack(PTEntry& slot) {
  if (!slot.isdirty) return true;
  const int32_t address = slot.diskpage.record_address;
  // With `oldsize` at 4096, a page at 4096 or beyond goes straight to disk; one at 3072 waits
  // unless MarkNew named it.
  if (address >= oldsize || newpages.contains(address)) return PageWrite(slot);
  waiting[address] = *slot.corepage;
  slot.isdirty = false;
  return true;
}

// Position 1 of A B C D gives A C D B. Entries move between slots, so a slot pointer may
// afterwards refer to another page.
PTEntry& PageFile::MakeMostRecent(int position) {
  const PTEntry temp = pagetable[position];
  std::copy(pagetable.begin() + position + 1, pagetable.begin() + numpagesincore,
            pagetable.begin() + position);
  return pagetable[numpagesincore - 1] = temp;
}

// Gives `page` the most recent slot, evicting the least recent page if the cache is full.
PTEntry& PageFile::TakeSlot(DiskPage page) {
  PTEntry& slot = numpagesincore < CacheSize ? pagetable[numpagesincore++] : MakeMostRecent(0);
  // The old page must leave before `diskpage` changes, as its address and buffer are still needed.
  if (!WriteOrHoldBack(slot)) PageFailure(WriteFailed, slot.diskpage.record_address);
  slot.diskpage = page;
  slot.ischecked = false;
  return slot;
}

bool PageFile::MeasureFile() {
  const std::optional<FileStatus> status = file.Status();
  if (status) filesize = status->size;
  return status.has_value();
}

}  // namespace quillbox

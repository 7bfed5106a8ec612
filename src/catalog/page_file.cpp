#include "catalog/page_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <limits>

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
  if (!page.IsAligned()) Damaged(page);
  PTEntry& slot = TakeSlot(page);
  if (!PageRead(slot)) PageFailure(ReadFailed, page.record_address);
  return &slot;
}

DiskPage PageFile::NewPage() {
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

void PageFile::WriteChangedPages() {
  for (PTEntry& slot : std::span(pagetable).first(numpagesincore)) {
    if (slot.isdirty && !PageWrite(slot)) {
      PageFailure(WriteBackFailed, slot.diskpage.record_address);
    }
  }
}

bool PageFile::Holds(DiskRecord record) {
  if (record.record_size < 0 || record.record_address < 0) return false;
  const int64_t end = int64_t{record.record_address} + record.record_size;
  return end <= filesize || (MeasureFile() && end <= filesize);
}

int PageFile::ReadRecord(DiskRecord record, std::span<char> buffer) {
  const size_t size = std::min<size_t>(std::max(record.record_size, 0), buffer.size());
  return static_cast<int>(file.ReadAt(record.record_address, buffer.first(size)));
}

std::optional<DiskRecord> PageFile::WriteRecord(std::string_view bytes) {
  const int64_t address = filesize;
  if (!WithinLimit(address + std::ssize(bytes))) return std::nullopt;
  if (!file.WriteAt(address, bytes)) {
    const int reason = errno;
    MeasureFile();  // some of the bytes may have arrived
    errno = reason;
    return std::nullopt;
  }
  filesize += std::ssize(bytes);
  return DiskRecord{static_cast<int32_t>(bytes.size()), static_cast<int32_t>(address)};
}

std::optional<DiskRecord> PageFile::ReWriteRecord(DiskRecord& record, std::string_view bytes) {
  if (record.record_size < std::ssize(bytes)) return WriteRecord(bytes);
  if (!file.WriteAt(record.record_address, bytes)) return std::nullopt;
  record.record_size = static_cast<int32_t>(bytes.size());
  return record;
}

void PageFile::Damaged(DiskPage page) {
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

PTEntry& PageFile::MakeMostRecent(int position) {
  const PTEntry temp = pagetable[position];
  std::copy(pagetable.begin() + position + 1, pagetable.begin() + numpagesincore,
            pagetable.begin() + position);
  return pagetable[numpagesincore - 1] = temp;
}

// Gives `page` the most recent slot, evicting the least recent page if the cache is full.
PTEntry& PageFile::TakeSlot(DiskPage page) {
  PTEntry& slot = numpagesincore < CacheSize ? pagetable[numpagesincore++] : MakeMostRecent(0);
  if (slot.isdirty && !PageWrite(slot)) PageFailure(WriteFailed, slot.diskpage.record_address);
  slot.diskpage = page;
  slot.ischecked = false;
  return slot;
}

bool PageFile::MeasureFile() {
  const std::optional<int64_t> size = file.Size();
  filesize = size.value_or(filesize);
  return size.has_value();
}

}  // namespace quillbox

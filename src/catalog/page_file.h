#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/file_format.h"
#include "support/file.h"

namespace quillbox {

enum class Direction { in, out, inout };
enum OpenStatus { failure, openold, opennew };

// One slot of the page cache.
struct PTEntry {
  Page* corepage = nullptr;
  DiskPage diskpage;
  bool isdirty = false;    // set by whoever changes the page
  bool ischecked = false;  // set by whoever has found its contents sound; cleared by each read
};

// An open catalog file: pages through a least-recently-used cache, records straight from the disk.
// A page that cannot be read or written ends the program, and nothing more is written. A record
// operation that fails says so in its result and leaves the reason in errno.
//
// A change lasts from the open, or from one WriteChangedPages, to the next. A page is new to it if
// it was appended or given to MarkNew meanwhile. Nothing in the file leads to a new page, so it may
// be written at any time. Any other changed page that leaves the cache waits in memory.
class PageFile {
 public:
  static constexpr int CacheSize = 50;

  PageFile();
  ~PageFile() { close(); }

  // A file opened for writing is locked: a second writer fails with EWOULDBLOCK. An existing file
  // is never truncated.
  OpenStatus open(const std::string& filename, Direction direction, int flags, int mode,
                  bool create_if);

  // Writes the changed pages and closes the file, if it is open.
  void close();

  // Returns the slot that holds `page`, now the most recently used. The slot is valid until the
  // next lookup; its buffer, until 50 other pages have been looked up.
  PTEntry* FindPage(DiskPage page);
  PTEntry* operator()(DiskPage page) { return FindPage(page); }
  Page* operator[](DiskPage page) { return FindPage(page)->corepage; }

  // Appends a page of zeros at the next multiple of the page size. It counts as a lookup.
  DiskPage NewPage();

  // Says that `page` was not in use when the change began.
  void MarkNew(DiskPage page) { newpages.insert(page.record_address); }

  // The first writes only the changed pages that are new, the second all. They stay cached.
  void WriteNewPages();
  void WriteChangedPages();

  // Waits until the disk holds all that has been written.
  bool Sync() { return file.Sync(); }

  // Whether the file has been removed or replaced, and so will vanish when it is closed.
  bool IsNameless() const;

  // Ends a reader with EAGAIN if the file has been written to since it was opened.
  void FailIfChanged() const;

  // Whether `record` lies wholly within the file.
  bool Holds(DiskRecord record);

  // Reads as much of `record` as `buffer` takes. Returns the bytes read, or -1.
  int ReadRecord(DiskRecord record, std::span<char> buffer);

  // Appends `bytes` and returns where they lie.
  std::optional<DiskRecord> WriteRecord(std::string_view bytes);

  // Overwrites `record` if `bytes` fit there and appends them otherwise. Returns where they lie.
  std::optional<DiskRecord> ReWriteRecord(DiskRecord& record, std::string_view bytes);

  // Ends the program as if `page` could not be read.
  [[noreturn]] void Damaged(DiskPage page) const;

 private:
  bool PageRead(PTEntry& slot);
  bool PageWrite(PTEntry& slot);
  bool WriteOrHoldBack(PTEntry& slot);
  PTEntry& MakeMostRecent(int position);
  PTEntry& TakeSlot(DiskPage page);
  bool MeasureFile();

  File file;
  int64_t filesize = 0;        // exact for the writer; a reader may find that the file has grown
  int64_t oldsize = 0;         // when the change began
  std::set<int32_t> newpages;  // those that lie below `oldsize`
  std::map<int32_t, Page, std::greater<>> waiting;  // a cached copy is at least as recent
  std::optional<FileStatus> asopened;               // kept by a reader only
  std::vector<Page> buffers;
  std::array<PTEntry, CacheSize> pagetable;  // least recently used first
  int numpagesincore = 0;
};

}  // namespace quillbox

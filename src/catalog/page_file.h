#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

  // Writes the changed pages, least recently used first, and keeps them cached.
  void WriteChangedPages();

  // Waits until the disk holds all that has been written.
  bool Sync() { return file.Sync(); }

  // Whether `record` lies wholly within the file.
  bool Holds(DiskRecord record);

  // Reads as much of `record` as `buffer` takes. Returns the bytes read, or -1.
  int ReadRecord(DiskRecord record, std::span<char> buffer);

  // Appends `bytes` and returns where they lie.
  std::optional<DiskRecord> WriteRecord(std::string_view bytes);

  // Overwrites `record` if `bytes` fit there and appends them otherwise. Returns where they lie.
  std::optional<DiskRecord> ReWriteRecord(DiskRecord& record, std::string_view bytes);

  // Ends the program as if `page` could not be read.
  [[noreturn]] static void Damaged(DiskPage page);

 private:
  bool PageRead(PTEntry& slot);
  bool PageWrite(PTEntry& slot);
  PTEntry& MakeMostRecent(int position);
  PTEntry& TakeSlot(DiskPage page);
  bool MeasureFile();

  File file;
  int64_t filesize = 0;  // exact for the writer; a reader may find that the file has grown
  std::vector<Page> buffers;
  std::array<PTEntry, CacheSize> pagetable;  // least recently used first
  int numpagesincore = 0;
};

}  // namespace quillbox

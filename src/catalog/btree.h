#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/file_format.h"
#include "catalog/page_file.h"
#include "catalog/record.h"
#include "support/errors.h"

namespace quillbox {

enum OpenMode { ReadOnly = 1, ReadWrite = 3, ModeMask = 255, Create = 256 };

constexpr OpenMode operator|(OpenMode a, OpenMode b) { return OpenMode(int{a} | int{b}); }

// The Id index leads to card records, the other three to lists of Ids.
enum class Index { id, title, author, subj };

inline constexpr std::array AllIndexes{Index::id, Index::title, Index::author, Index::subj};

// Receives each entry of a walk with its depth, 0 for the root. The entry is valid during the call.
// It may search the catalog but must not change the index being walked.
using TravFunc = std::function<void(const CoreItem& item, int level)>;

// The stored form of a key.
Key strucase(std::string_view source);

// An open catalog: four B-tree indexes in one file.
//
// Keys are compared without regard to the case of a to z. A damaged page ends the program, like one
// that cannot be read. A record that cannot be read or written goes to Error; if a hook lets the
// program go on, an unreadable record arrives empty and an unwritten one leaves its index alone.
class vBTree : private PageFile {
 public:
  // `nfree` empty pages are set aside if the file is created. OpenStat tells how the open went.
  vBTree(const std::string& filename, OpenMode mode, int nfree);

  // Writes the changed pages, then the home block, and closes the file.
  ~vBTree();

  OpenStatus OpenStat() const { return openstat; }

  // Why the open failed: the system error number, or 0 for a file that is no catalog.
  int OpenError() const { return openerror; }

  // Puts all changes since the last commit on the disk. Until then the file's roots lead to the
  // catalog as it was: it is overwritten in one last burst, once the disk holds everything new. A
  // file that has lost its name is an error. Returns false after a failure that a hook let pass.
  bool Commit();

  using PageFile::FailIfChanged;

  // Raises an error if the root of `index` names a parent, and so may lead to only part of it.
  void CheckRoot(Index index);

  // Calls the hook if one is installed, and otherwise reports the error and ends the program.
  void Error(ErrKind kind, const char* msg);
  ErrFun& ErrorFun() { return errFun; }

  // Finds the entry whose key is `key`, or else the first one that begins with it. `item` is left
  // alone if there is none.
  bool Search(Index index, std::string_view key, CoreItem& item);

  // Finds the next entry that begins with the key of the last Search, provided that it was a search
  // of `index` and the catalog has not been changed since.
  bool SearchAgain(Index index, CoreItem& item);

  // Finds the entry that an insertion of `key` would replace: only the first 35 characters count.
  // It does not disturb a search in progress.
  bool SearchExact(Index index, std::string_view key, CoreItem& item);

  // Appends `newdata` and files it under the first 35 characters of `key`, in place of any record
  // filed there before. Returns where it lies, or (0, 0) after a failure that a hook let pass.
  DiskRecord Insert(Index index, std::string_view key, const Record& newdata);

  // Removes the entry whose whole key is `key`, if there is one.
  void Delete(Index index, std::string_view key);

  // Hands every entry to `tfun` in key order.
  void Traverse(Index index, const TravFunc& tfun);

  struct Totals {
    int Entries(Index index) const { return entries[static_cast<size_t>(index)]; }

    int pages = 0;
    std::array<int, AllIndexes.size()> entries{};
  };

  // One walk over each index, which reads no record.
  Totals Count();
  int CountPages() { return Count().pages; }

  // clang-format off
  bool SearchId(std::string_view key, CoreItem& item)     { return Search(Index::id, key, item); }
  bool SearchTitle(std::string_view key, CoreItem& item)  { return Search(Index::title, key, item); }
  bool SearchAuthor(std::string_view key, CoreItem& item) { return Search(Index::author, key, item); }
  bool SearchSubj(std::string_view key, CoreItem& item)   { return Search(Index::subj, key, item); }

  bool SearchIdAgain(CoreItem& item)     { return SearchAgain(Index::id, item); }
  bool SearchTitleAgain(CoreItem& item)  { return SearchAgain(Index::title, item); }
  bool SearchAuthorAgain(CoreItem& item) { return SearchAgain(Index::author, item); }
  bool SearchSubjAgain(CoreItem& item)   { return SearchAgain(Index::subj, item); }

  DiskRecord InsertId(std::string_view key, const Record& r)     { return Insert(Index::id, key, r); }
  DiskRecord InsertTitle(std::string_view key, const Record& r)  { return Insert(Index::title, key, r); }
  DiskRecord InsertAuthor(std::string_view key, const Record& r) { return Insert(Index::author, key, r); }
  DiskRecord InsertSubj(std::string_view key, const Record& r)   { return Insert(Index::subj, key, r); }

  void DeleteId(std::string_view key)     { Delete(Index::id, key); }
  void DeleteTitle(std::string_view key)  { Delete(Index::title, key); }
  void DeleteAuthor(std::string_view key) { Delete(Index::author, key); }
  void DeleteSubj(std::string_view key)   { Delete(Index::subj, key); }

  void TraverseId(const TravFunc& tfun)     { Traverse(Index::id, tfun); }
  void TraverseTitle(const TravFunc& tfun)  { Traverse(Index::title, tfun); }
  void TraverseAuthor(const TravFunc& tfun) { Traverse(Index::author, tfun); }
  void TraverseSubj(const TravFunc& tfun)   { Traverse(Index::subj, tfun); }
  // clang-format on

  // For debugging: the four indexes drawn sideways and one page's fields, on standard output, and a
  // hex dump of a home block, on the error stream.
  void Print(int margin);
  static void DumpPage(const Page& page);
  static void dumphome(const HomeBlock& block, std::string_view message);

  // 0 if `key` begins with `keypat`; otherwise negative or positive as the pattern sorts before or
  // after it. Bytes compare as signed values, and a key sorts after each of its prefixes.
  static int CompareKeys(std::string_view keypat, const Key& key);

 private:
  using LSType = std::optional<Index>;  // empty when there is no search to continue
  using ItemVisitor = std::function<void(const Item&, int level)>;

  struct Position {
    DiskPage page;
    int idx;
  };

  // The item with exactly the key sought, or else the last one below it (LeftPlace for none), which
  // is also the place of the child where the key belongs.
  struct PageSearch {
    bool exact;
    int idx;
  };

  // btree.cpp
  OpenStatus open(const std::string& filename, OpenMode mode, int nfree);
  OpenStatus ReadHomeBlock();
  OpenStatus Initialise(const std::string& filename, int nfree);
  bool WriteHomeBlock();
  bool SyncFile();
  DiskPage& Root(Index index);
  void SetRoot(Index index, DiskPage root);
  DiskPage NewPage();
  void FreePage(DiskPage page);
  std::span<DiskPage> FreeList();

  // Every way to a page's contents. A reference lasts as long as a buffer from FindPage.
  const Page& ReadPage(DiskPage page);
  const Page& Descend(DiskPage page, int level);
  const Item& ItemAt(Position position);
  Page& ChangePage(DiskPage page);
  Page& OverwritePage(DiskPage page);

  // btree_search.cpp
  static PageSearch BinarySearch(const Page& node, std::string_view key);
  std::optional<Position> SearchAux(DiskPage dtree, std::string_view key);
  std::optional<Position> Successor(Position position);
  void Remember(Position position, CoreItem& item);
  void CopyEntry(const Item& entry, CoreItem& item);

  // btree_insert.cpp
  std::optional<Item> InsertAux(const Item& item, DiskPage dnode, int level);
  Item Split(DiskPage dnode, const Item& item, int idx);
  Item Distribute(int size, DiskPage dleft, DiskPage dright);
  void AdjustParent(DiskPage dparent);
  static int InsertItem(const Item& item, Item* items, int idx, int size);
  static int CopyItems(const Item* src, Item* dest, int count);

  // btree_delete.cpp; the first four return whether `dnode` is left with too few items
  bool DeleteAux1(std::string_view key, DiskPage dnode, int level);
  bool DeleteAux2(Position vacancy, DiskPage dnode, int level);
  bool Underflow(DiskPage dnode, DiskPage dchild, int idx);
  bool RemoveItem(DiskPage dnode, int idx);
  static int DeleteItem(Item* items, int idx, int size);

  // btree_traverse.cpp; both return the number of pages walked
  int Walk(Index index, const ItemVisitor& visit);
  int TravAux(DiskPage dnode, const ItemVisitor& visit, int level, std::vector<bool>& seen);

  OpenStatus openstat = failure;
  int openerror = 0;
  HomeBlock homeblock;
  bool homedirty = false;
  int justfreed = 0;  // so many pages at the end of the free list were freed since the last commit
  std::array<Item, size_t{3} * Order> buf;  // where a split or a rebalancing gathers its items
  ErrFun errFun;

  LSType LastSearchType;
  std::string LastSearchKey;
  DiskPage LastSearchPage;
  int LastSearchIdx = 0;
};

}  // namespace quillbox

#pragma once

#include <memory>
#include <string>

#include "catalog/btree.h"
#include "tests/support/catalog_checker.h"
#include "tests/support/scratch_directory.h"

namespace quillbox {

// A test with an open catalog in the file "cat".
class WithCatalog : public InScratchDirectory {
 protected:
  WithCatalog() { Reopen(); }

  void Close() { tree.reset(); }

  void Reopen(OpenMode mode = ReadWrite | Create) {
    Close();
    tree = std::make_unique<vBTree>("cat", mode, 0);
  }

  // Keys that sort as their numbers do.
  static std::string Numbered(int n) { return "K" + std::to_string(100000 + n).substr(1); }

  void InsertRange(int first, int last, int step = 1) {
    for (int n = first; n <= last; n += step) tree->InsertId(Numbered(n), Record("data"));
  }

  // The Id index as the file holds it after a commit.
  CheckedIndex Ids() {
    tree->Commit();
    return CheckCatalog("cat")[0];
  }

  std::unique_ptr<vBTree> tree;
};

}  // namespace quillbox

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog/btree.h"

namespace quillbox {

// Opens a program's catalog, or says "Could not <verb> <filename>: <why>" and ends the program.
std::unique_ptr<vBTree> OpenCatalogOrExit(const std::string& filename, OpenMode mode, int nfree = 0,
                                          std::string_view verb = "open");

}  // namespace quillbox

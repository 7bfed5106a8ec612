// Reads a catalog file byte by byte, sharing no code with the catalog, and checks its structure.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace quillbox {

struct KeyOrder {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::ranges::lexicographical_compare(a, b,
                                                [](signed char x, signed char y) { return x < y; });
  }
};

// Keys with their records.
using Entries = std::map<std::string, std::string, KeyOrder>;

struct CheckedIndex {
  Entries entries;
  std::vector<int> leafSizes;
  int levels = 0;
  int pages = 0;
};

// Fails the test unless every page is properly filled, ordered and linked back, all leaves lie at
// one depth and no page is used twice. Returns the Id, title, author and subject indexes.
std::array<CheckedIndex, 4> CheckCatalog(const std::string& path);

}  // namespace quillbox

#pragma once

#include <string_view>
#include <vector>

#include "catalog/record.h"

namespace quillbox {

// A list of card Ids bound to its stored record: each element and a NUL, then a newline and a NUL.
// An element therefore holds no NUL and does not begin with a newline.
class ListRecord {
 public:
  // The elements point into this object's own copy of the record.
  explicit ListRecord(Record record);

  // The strings stay the caller's until the first encoding.
  explicit ListRecord(std::vector<std::string_view> inelems);

  ListRecord(const ListRecord&) = delete;
  ListRecord& operator=(const ListRecord&) = delete;

  int ElementCount() const { return static_cast<int>(elems.size()); }

  // Outside the list, a view whose data() is null.
  std::string_view operator[](int index) const;

  auto begin() const { return elems.begin(); }
  auto end() const { return elems.end(); }

  // Encodes the list, and points its elements into the new record.
  void UpdateRecord();

  // Encodes the list and returns a copy of the record.
  operator Record();

 private:
  void Decode();

  Record RawData;
  std::vector<std::string_view> elems;
};

}  // namespace quillbox

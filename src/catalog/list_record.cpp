/*
 * Turns a stored list into views of its elements and back, decoding again after each encoding so
 * that the views follow the new record.
 */
#include "catalog/list_record.h"

#include <string>
#include <utility>

namespace quillbox {

ListRecord::ListRecord(Record record) : RawData(std::move(record)) { Decode(); }

ListRecord::ListRecord(std::vector<std::string_view> inelems) : elems(std::move(inelems)) {}

std::string_view ListRecord::operator[](int index) const {
  return index >= 0 && index < ElementCount() ? elems[index] : std::string_view();
}

void ListRecord::Decode() {
  elems.clear();
  std::string_view rest = RawData.bytes();
  while (!rest.empty() && !rest.starts_with('\n')) elems.push_back(TakeValue(rest));
}

void ListRecord::UpdateRecord() {
  std::string bytes;
  for (const std::string_view element : elems) bytes.append(element).push_back('\0');
  // Elements may still point into the old record, so it is replaced only once all are copied.
  RawData = Record(bytes.append(EndOfRecord));
  Decode();
}

ListRecord::operator Record() {
  UpdateRecord();
  return RawData;
}

}  // namespace quillbox

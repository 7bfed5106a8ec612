#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillbox {

// A record's bytes in memory. Views into them stay valid when the Record is moved.
struct Record {
  Record() = default;
  explicit Record(int size) { NewBuffer(size); }
  explicit Record(std::string_view bytes) : buffer(bytes.begin(), bytes.end()) {}

  int size() const { return static_cast<int>(buffer.size()); }
  bool empty() const { return buffer.empty(); }
  std::string_view bytes() const { return {buffer.data(), buffer.size()}; }

  // Makes room for `size` bytes, to be filled by the caller.
  void NewBuffer(int size) { buffer.resize(size > 0 ? size : 0); }

  std::vector<char> buffer;
};

// One index entry, as searches and walks hand it out.
struct CoreItem {
  std::string key;
  Record data;
};

// Both kinds of record are a run of NUL-terminated values, closed by a newline and a NUL.
inline constexpr std::string_view EndOfRecord{"\n\0", 2};

// Takes a value and its NUL off the front of `rest`. In a damaged record the last value may lack
// the NUL; it then runs to the end.
inline std::string_view TakeValue(std::string_view& rest) {
  const std::string_view value = rest.substr(0, rest.find('\0'));
  rest.remove_prefix(value.size() < rest.size() ? value.size() + 1 : value.size());
  return value;
}

}  // namespace quillbox

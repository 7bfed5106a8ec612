#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace quillbox {

inline constexpr int LineLength = 128;

// One line of a doubly linked list, which is known by its first line.
struct LineList final {
  // Keeps the first 127 characters of `line`, and links itself in between `prev` and `next`.
  explicit LineList(std::string_view line = "", LineList* next = nullptr, LineList* prev = nullptr);

  // Lines come from a pool of 100,000; `new` yields null when it is exhausted.
  static void* operator new(size_t bytes) noexcept;
  static void operator delete(void* line);

  std::string_view Text() const { return thisline.data(); }

  std::array<char, LineLength> thisline{};
  LineList* nextline;
  LineList* prevline;
};

// Gives back `l` and every line after it.
void FreeLineList(LineList* l);

// Builds a list by appending, and gives it back when it goes.
class OwnedLines {
 public:
  // False if the pool has no line left.
  bool Append(std::string_view text);

  const LineList* First() const { return first.get(); }
  int Count() const { return count; }

 private:
  std::unique_ptr<LineList, void (*)(LineList*)> first{nullptr, FreeLineList};
  LineList* last = nullptr;
  int count = 0;
};

}  // namespace quillbox

/*
 * Keeps text lines in a doubly linked list whose nodes come from a fixed pool. OwnedLines appends
 * at `last` and frees the whole chain from `first`.
 */
#include "ui/line_list.h"

#include <utility>

#include "support/block_pool.h"

namespace quillbox {
namespace {

constinit BlockPool<LineList, 1000> pool;

}  // namespace

LineList::LineList(std::string_view line, LineList* next, LineList* prev)
    : nextline(next), prevline(prev) {
  // `thisline` starts zeroed and its last byte is not written, so Text() finds a terminator.
  line.copy(thisline.data(), LineLength - 1);
  if (next) next->prevline = this;
  if (prev) prev->nextline = this;
}

void* LineList::operator new(size_t) noexcept { return pool.Allocate(); }
void LineList::operator delete(void* line) { pool.Release(line); }

void FreeLineList(LineList* l) {
  while (l) delete std::exchange(l, l->nextline);
}

bool OwnedLines::Append(std::string_view text) {
  auto* line = new LineList(text, nullptr, last);
  // Allocation is noexcept, so an exhausted pool yields null here and the constructor is not run.
  if (!line) return false;
  if (!first) first.reset(line);
  last = line;
  ++count;
  return true;
}

}  // namespace quillbox

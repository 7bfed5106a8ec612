#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace quillbox {

// Storage for objects that are made in numbers, to stand behind a class's operator new and operator
// delete. It grows a block at a time, up to `MaxBlocks`, and never shrinks.
template <typename T, int MaxBlocks>
class BlockPool {
 public:
  static constexpr int BlockSize = 100;

  // Room for one T, the most recently released first; null when the pool is exhausted.
  void* Allocate() {
    if (!freelist) moreblocks();
    if (!freelist) return nullptr;
    Slot* slot = freelist;
    freelist = slot->next;
    slot->inuse = true;
    return slot->storage;
  }

  // Takes back what Allocate gave. Null, and storage that is already free, are ignored.
  void Release(void* storage) {
    auto* slot = static_cast<Slot*>(storage);
    if (!slot || !slot->inuse) return;
    slot->inuse = false;
    slot->next = freelist;
    freelist = slot;
  }

  int Blocks() const { return numblocks; }

 private:
  struct Slot {
    union {
      Slot* next;  // while free
      alignas(T) std::byte storage[sizeof(T)];
    };
    bool inuse;
  };
  using Block = std::array<Slot, BlockSize>;

  void moreblocks() {
    if (numblocks == MaxBlocks) return;
    Block& block = *(blocks[numblocks++] = std::make_unique<Block>());
    for (auto slot = block.rbegin(); slot != block.rend(); ++slot) {
      slot->next = freelist;
      freelist = &*slot;
    }
  }

  std::array<std::unique_ptr<Block>, MaxBlocks> blocks;
  int numblocks = 0;
  Slot* freelist = nullptr;
};

}  // namespace quillbox

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace quillbox {

// Turns what xterm, tmux, rxvt and the Linux console send into the form of key_bytes.h.
class KeyTranslator {
 public:
  static constexpr int Forever = -1;

  // Gives the terminal's next byte, or none if it does not come in so many milliseconds.
  using ByteSource = std::function<std::optional<char>(int patience)>;

  explicit KeyTranslator(ByteSource source) : source(std::move(source)) {}

  // Reads and queues one key, if one begins within `patience` milliseconds.
  void ReadKey(int patience);

  bool HasByte() const { return !queue.empty(); }

  // The next byte of the queue, after waiting for a key if there is none.
  uint8_t TakeByte();

 private:
  std::optional<char> Next(int patience);
  void ReadAfterEscape();
  uint8_t ReadSequence(char introducer, bool alt);
  uint8_t ReadAltKey(char key);
  void QueueCharacter(char character);
  void QueueScanCode(uint8_t code);

  ByteSource source;
  std::optional<char> putBack;
  std::deque<uint8_t> queue;
};

}  // namespace quillbox

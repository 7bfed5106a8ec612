/*
 * Wraps stdout so that each write and flush is followed by a check for failure.
 */
#include "support/standard_output.h"

#include <unistd.h>

#include <array>
#include <cstdio>

#include "support/errors.h"

namespace quillbox {
namespace {

void CheckOutput() {
  // The stream's error flag stays set, so this also catches a failure in an earlier write.
  if (std::ferror(stdout)) FatalError(sysErr, "writing standard output");
}

}  // namespace

void EnlargeOutputBuffer() {
  // Static, because stdio goes on using the buffer until the program exits.
  static std::array<char, size_t{64} * 1024> buffer;
  if (!isatty(STDOUT_FILENO)) std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());
}

void WriteOutput(std::string_view text) {
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  CheckOutput();
}

void FlushOutput() {
  std::fflush(stdout);
  CheckOutput();
}

}  // namespace quillbox

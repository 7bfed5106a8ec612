#include "support/standard_output.h"

#include <cstdio>

#include "support/errors.h"

namespace quillbox {
namespace {

void CheckOutput() {
  if (std::ferror(stdout)) FatalError(sysErr, "writing standard output");
}

}  // namespace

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

/*
 * Formats errors, writes them on the error stream and ends the program when they are fatal.
 */
#include "support/errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillbox {

std::string ErrorLine(ErrKind kind, std::string_view message) {
  const char* cause = kind == termErr ? "Terminal" : "Memory";
  // Only a sysErr consults errno, and it replaces the cause chosen above.
  if (kind == sysErr) cause = std::strerror(ErrorNumber());
  return std::string("Error: ") + cause + " " + std::string(message) + "\n";
}

int ErrorNumber() { return errno != 0 ? errno : EIO; }

void Report(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void Fail(int status, std::string_view text) {
  Report(text);
  std::exit(status);
}

void FatalError(ErrKind kind, std::string_view message) {
  // The status is taken first, before formatting and writing can change errno.
  const int status = kind == sysErr ? ErrorNumber() : 1;
  Fail(status, ErrorLine(kind, message));
}

}  // namespace quillbox

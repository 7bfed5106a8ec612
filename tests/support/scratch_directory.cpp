/*
 * Sets up and tears down a directory for each test, and reads, writes and patches whole files,
 * with integers stored lowest byte first.
 */
#include "tests/support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quillbox {

InScratchDirectory::InScratchDirectory()
    : previous(std::filesystem::current_path()), directory(testing::TempDir() + "quillXXXXXX") {
  // mkdtemp replaces the six X's in place, so `directory` then holds the real path.
  if (!mkdtemp(directory.data())) std::abort();
  std::filesystem::current_path(directory);
}

InScratchDirectory::~InScratchDirectory() {
  // Replacements made by one test must not reach the next.
  diskCalls = {};
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(directory);
}

std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Int32(int32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

int32_t Int32At(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  // Going through uint8_t keeps a byte such as 0xFF from being sign-extended over the bytes above
  // it; at() throws past the end.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
  return static_cast<int32_t>(value);
}

void Patch(const std::string& path, size_t offset, std::string_view bytes) {
  WriteFile(path, ReadFile(path).replace(offset, bytes.size(), bytes));
}

}  // namespace quillbox

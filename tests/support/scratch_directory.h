#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/file.h"

namespace quillbox {

// A test that runs in an empty directory of its own, on a disk that it may make fail.
class InScratchDirectory : public testing::Test {
 protected:
  InScratchDirectory();
  ~InScratchDirectory() override;

 private:
  std::filesystem::path previous;
  std::string directory;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

// The 32-bit integers of a catalog file.
std::string Int32(int32_t value);
int32_t Int32At(std::string_view bytes, size_t offset);

// Overwrites part of a file.
void Patch(const std::string& path, size_t offset, std::string_view bytes);

// A stand-in for one of the diskCalls that always fails.
template <int Error, typename Result, typename... Arguments>
Result FailWith(Arguments...) {
  errno = Error;
  return -1;
}

}  // namespace quillbox

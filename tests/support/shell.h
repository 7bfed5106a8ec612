#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace quillbox {

struct Outcome {
  bool operator==(const Outcome&) const = default;

  int status = 0;  // 128 and up: ended by a signal
  std::string out = {};
  std::string err = {};
};

void PrintTo(const Outcome& outcome, std::ostream* stream);

// `command`, with the built programs on its search path.
std::string WithPrograms(const std::string& command);

// Runs a shell command in the current directory, with the built programs on the search path. A
// program that hangs, crashes or upsets a sanitizer fails the test.
Outcome Shell(const std::string& command, std::string_view input = "");

// Builds the catalog "cat" afresh from `text`.
void Load(std::string_view text);

}  // namespace quillbox

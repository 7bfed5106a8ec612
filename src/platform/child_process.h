#pragma once

#include <string>
#include <vector>

namespace quillbox {

struct ChildResult {
  enum Ending { NotStarted, Exited, Killed };

  Ending ending;
  int code;  // the system error number, the exit status or the signal
};

// Runs argv[0], found along the search path, and waits for it. No shell is involved.
ChildResult RunAndWait(std::vector<std::string> argv);

}  // namespace quillbox

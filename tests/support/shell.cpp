/*
 * Runs a command with its input, output and errors in files of the current directory, and builds
 * on that to load and check a catalog.
 */
#include "tests/support/shell.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/catalog_checker.h"
#include "tests/support/scratch_directory.h"

namespace quillbox {

void PrintTo(const Outcome& outcome, std::ostream* stream) {
  *stream << "status " << outcome.status << ", output " << testing::PrintToString(outcome.out)
          << ", errors " << testing::PrintToString(outcome.err);
}

std::string WithPrograms(const std::string& command) {
  return "PATH='" PROGRAM_DIRECTORY "':\"$PATH\" " + command;
}

Outcome Shell(const std::string& command, std::string_view input) {
  constexpr int TimedOut = 124;
  // As a script in a file, the command needs no quoting and the redirections cover the whole of
  // it.
  WriteFile(".command", command);
  WriteFile(".in", input);
  const int status = std::system(WithPrograms("timeout 120 sh .command <.in >.out 2>.err").c_str());
  Outcome outcome{WEXITSTATUS(status), ReadFile(".out"), ReadFile(".err")};
  // timeout reports 124 when the time runs out and a shell 128 or more for a signal, so 123 is the
  // highest status accepted.
  EXPECT_TRUE(WIFEXITED(status) && outcome.status < TimedOut) << command << "\n" << outcome.err;
  EXPECT_THAT(outcome.err, testing::Not(testing::AnyOf(testing::HasSubstr("Sanitizer"),
                                                       testing::HasSubstr("runtime error"))));
  return outcome;
}

void Load(std::string_view text) {
  ASSERT_EQ(Shell("rm -f cat; Quillload -outfile cat", text), Outcome());
  CheckCatalog("cat");
}

}  // namespace quillbox

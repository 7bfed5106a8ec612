/*
 * Drives a command in a detached tmux window through Shell: keys go in by send-keys, and the
 * captured screen is polled until a text comes or goes.
 */
#include "tests/support/tmux.h"

#include <chrono>
#include <thread>

#include "tests/support/scratch_directory.h"
#include "tests/support/shell.h"

namespace quillbox {

Tmux::Tmux(const std::string& command) {
  static int servers = 0;
  // The count keeps the sockets and scripts of several servers in one directory apart.
  const std::string name = ".tmux" + std::to_string(++servers);
  tmux = "tmux -f /dev/null -S " + name + " ";
  // Trapping INT lets the script outlive a Ctrl-C that ends the command, and the final read holds
  // the window open so that the status stays visible.
  WriteFile(name + ".sh", "trap : INT\n" + command + "\necho \" exit status $?\"\nread -r line\n");
  const Outcome started = Shell(tmux + "new-session -d -x 80 -y 24 sh " + name + ".sh");
  EXPECT_EQ(started.status, 0) << started.err;
}

Tmux::~Tmux() { Shell(tmux + "kill-server"); }

void Tmux::Resize(int rows, int columns) {
  const std::string size = "-x " + std::to_string(columns) + " -y " + std::to_string(rows);
  EXPECT_EQ(Shell(tmux + "resize-window " + size), Outcome());
}

std::string Tmux::Await(const std::string& keys, const std::string& text, bool shown) {
  using namespace std::chrono_literals;
  // Without this, a failed test could wait 60 seconds at each further step.
  if (testing::Test::HasFailure()) return "";
  if (!keys.empty()) Shell(tmux + "send-keys " + keys);

  const auto deadline = std::chrono::steady_clock::now() + 60s;
  std::string screen;
  do {
    screen = Shell(tmux + "capture-pane -p").out;
    if ((screen.find(text) != std::string::npos) == shown) return screen;
    std::this_thread::sleep_for(5ms);
  } while (std::chrono::steady_clock::now() < deadline);
  ADD_FAILURE() << "After " << keys << ", \"" << text << "\" never " << (shown ? "came" : "went")
                << ":\n"
                << screen;
  return screen;
}

}  // namespace quillbox

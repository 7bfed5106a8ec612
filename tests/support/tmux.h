#pragma once

#include <string>

namespace quillbox {

// A shell command running in an 80x24 window of a private tmux server. When the command ends, the
// window shows "exit status N".
class Tmux {
 public:
  explicit Tmux(const std::string& command);
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;
  ~Tmux();

  // Sends `keys`, written as the arguments of send-keys, and waits until the screen shows `text`.
  // Returns that screen. Once the test has failed, it does nothing.
  std::string Press(const std::string& keys, const std::string& text) {
    return Await(keys, text, true);
  }
  std::string WaitFor(const std::string& text) { return Await("", text, true); }

  // Sends `keys` and waits until `text` has left the screen.
  void Dismiss(const std::string& keys, const std::string& text) { Await(keys, text, false); }

  void Resize(int rows, int columns);

 private:
  std::string Await(const std::string& keys, const std::string& text, bool shown);

  std::string tmux;  // the command that reaches our server
};

}  // namespace quillbox

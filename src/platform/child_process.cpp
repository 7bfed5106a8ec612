/*
 * Starts a program with posix_spawnp, waits for it and folds the outcome into a ChildResult: an
 * error number if it could not be started or waited for, else its exit status or the signal that
 * ended it.
 */
#include "platform/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/signals.h"

namespace quillbox {
namespace {

// Returns 0 or the system error number.
int Spawn(pid_t& child, std::vector<std::string>& argv) {
  // The extra element stays null, since posix_spawnp finds the end of the list by it. The pointers
  // borrow from argv, which must outlive the call.
  std::vector<char*> words(argv.size() + 1);
  for (size_t i = 0; i < argv.size(); ++i) words[i] = argv[i].data();

  // We ignore these for reasons of our own, which are not the child's.
  const sigset_t restored = SignalSet({SIGINT, SIGQUIT, SIGXFSZ});
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across exec, so the child would inherit that unless it is
  // reset here.
  posix_spawnattr_setsigdefault(&attributes, &restored);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawnp(&child, words[0], nullptr, &attributes, words.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

ChildResult RunAndWait(std::vector<std::string> argv) {
  pid_t child = 0;
  if (const int error = Spawn(child, argv)) return {ChildResult::NotStarted, error};

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {ChildResult::NotStarted, errno};
  }
  if (WIFSIGNALED(status)) return {ChildResult::Killed, WTERMSIG(status)};
  return {ChildResult::Exited, WEXITSTATUS(status)};
}

}  // namespace quillbox

/*
 * Wraps the POSIX signal calls: two functions build sets and install handlers, and two guard
 * classes save the earlier mask or action when made and put it back when destroyed.
 */
#include "platform/signals.h"

namespace quillbox {

sigset_t SignalSet(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  return set;
}

void HandleSignal(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

DeferredTermination::DeferredTermination() {
  const sigset_t deferred = SignalSet({SIGHUP, SIGINT, SIGQUIT, SIGTERM});
  sigprocmask(SIG_BLOCK, &deferred, &previous);
}

// Restoring the saved mask, instead of unblocking the four signals, lets guards nest: the inner
// one leaves them blocked for the outer.
DeferredTermination::~DeferredTermination() { sigprocmask(SIG_SETMASK, &previous, nullptr); }

IgnoredSignal::IgnoredSignal(int signal) : signal(signal) {
  sigaction(signal, nullptr, &previous);
  HandleSignal(signal, SIG_IGN);
}

IgnoredSignal::~IgnoredSignal() { sigaction(signal, &previous, nullptr); }

}  // namespace quillbox

#pragma once

#include <csignal>
#include <initializer_list>

namespace quillbox {

sigset_t SignalSet(std::initializer_list<int> signals);

// Calls interrupted by the handler are resumed where the system allows it.
void HandleSignal(int signal, void (*handler)(int));

// While one of these lives, the signals that ask the program to end are kept waiting.
class DeferredTermination {
 public:
  DeferredTermination();
  DeferredTermination(const DeferredTermination&) = delete;
  DeferredTermination& operator=(const DeferredTermination&) = delete;
  ~DeferredTermination();

 private:
  sigset_t previous{};
};

// While one of these lives, its signal is discarded.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal);
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;
  ~IgnoredSignal();

 private:
  int signal;
  struct sigaction previous {};
};

}  // namespace quillbox

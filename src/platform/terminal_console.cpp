#include "platform/terminal_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "platform/signals.h"
#include "support/ascii.h"
#include "support/errors.h"

namespace quillbox {
namespace {

constexpr std::string_view DefaultColours = "\x1B[0m";
constexpr std::string_view EraseToEndOfLine = "\x1B[K";
constexpr std::string_view ToBottomRow = "\x1B[9999;1H";
constexpr std::string_view HideCursor = "\x1B[?25l";
constexpr std::string_view ShowSolidCursor = "\x1B[2 q\x1B[?25h";
constexpr std::string_view ShowNormalCursor = "\x1B[0 q\x1B[?25h";

// Shared with the signal handlers.
termios originalModes;
volatile sig_atomic_t modesChanged = false;
volatile sig_atomic_t shownCursor = NormalCursor;
volatile sig_atomic_t resized = false;

[[noreturn]] void TerminalLost() { FatalError(termErr, "was closed"); }

// Safe in a signal handler. A terminal that has gone away is noticed at the next read.
void Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
    } else if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      poll(&output, 1, -1);
    } else {
      return;
    }
  }
}

// Every key arrives at once and unechoed, ^C, ^S and ^Z among them. Nothing typed ahead is flushed,
// and Enter is still translated, so that a line typed ahead for a child reaches it as a line.
void TakeTerminal() {
  termios modes = originalModes;
  modes.c_iflag &= ~(IXON | ISTRIP | IGNCR | BRKINT);
  modes.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  modesChanged = true;
  while (tcsetattr(STDIN_FILENO, TCSANOW, &modes) != 0) {
    if (errno != EINTR) TerminalLost();
  }
}

// Safe in a signal handler.
void GiveTerminalBack() {
  if (!modesChanged) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &originalModes);
  Send(DefaultColours);
  Send(ToBottomRow);
  if (shownCursor != NormalCursor) Send(ShowNormalCursor);
  shownCursor = NormalCursor;
  modesChanged = false;
}

// A shell that was killed leaves the terminal's foreground with a process group that is gone.
void ReclaimForeground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground <= 0 || kill(-foreground, 0) == 0 || errno != ESRCH) return;
  const IgnoredSignal stop(SIGTTOU);
  tcsetpgrp(STDIN_FILENO, getpgrp());
}

void OnFatalSignal(int signal) {
  GiveTerminalBack();
  HandleSignal(signal, SIG_DFL);
  raise(signal);
}

std::string MoveTo(int row, int column) {
  return "\x1B[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

std::string Colours(uint8_t attribute) {
  constexpr std::string_view Digits = "04261537";  // a terminal has red as 1 and blue as 4
  std::string sequence = attribute & 0x80 ? "\x1B[0;5;" : "\x1B[0;";
  sequence += {attribute & 0x08 ? '9' : '3', Digits[attribute & 7], ';'};
  sequence += {'4', Digits[attribute >> 4 & 7], 'm'};
  return sequence;
}

}  // namespace

TerminalConsole::Size TerminalConsole::Measure() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return {24, 80};
  }
  constexpr int Largest = 4096;  // bounds the image, whatever size the terminal claims
  return {std::min<int>(size.ws_row, Largest), std::min<int>(size.ws_col, Largest)};
}

TerminalConsole::TerminalConsole(Size size)
    : Console(size.rows, size.columns),
      visible(size),
      keyboard([this](int patience) { return ReadByte(patience); }) {
  if (!isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &originalModes) != 0) {
    FatalError(termErr, "needed: standard input and output must both be a terminal");
  }
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT}) {
    HandleSignal(signal, OnFatalSignal);
  }
  HandleSignal(SIGWINCH, [](int) { resized = true; });
  TakeTerminal();
}

TerminalConsole::~TerminalConsole() { GiveTerminalBack(); }

void TerminalConsole::Flush() {
  if (resized) {
    resized = false;
    visible = Measure();
    MarkAllChanged();
  }
  std::string output;
  for (const Change& change : TakeChanges()) output += Draw(change);
  // Between flushes the colours are the terminal's own, for whoever else writes to it.
  if (!output.empty()) output += DefaultColours;
  Send(output + DrawCursor());
}

// Every run starts with a cursor move, so a character in the last column never makes the next wrap.
std::string TerminalConsole::Draw(const Change& change) const {
  if (change.row >= visible.rows || change.column >= visible.columns) return "";
  const size_t room = std::min(visible.columns, State().columns) - change.column;
  std::span<const Cell> cells = change.cells.first(std::min(change.cells.size(), room));

  // Blanks on black that reach the right edge are erased in one go.
  const Cell last = cells.back();
  const bool erase = cells.size() == room && last.ch == ' ' && last.attr < 0x10;
  while (erase && !cells.empty() && cells.back() == last) cells = cells.first(cells.size() - 1);

  std::string output = MoveTo(change.row, change.column);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i == 0 || cells[i].attr != cells[i - 1].attr) output += Colours(cells[i].attr);
    output += Printable(cells[i].ch);
  }
  if (erase) output.append(Colours(last.attr)).append(EraseToEndOfLine);
  return output;
}

std::string TerminalConsole::DrawCursor() {
  std::string output = MoveTo(std::clamp(State().cursorRow, 0, visible.rows - 1),
                              std::clamp(State().cursorColumn, 0, visible.columns - 1));
  if (const int shape = State().cursorShape; shape != shownCursor) {
    shownCursor = shape;
    output += shape == HiddenCursor  ? HideCursor
              : shape == SolidCursor ? ShowSolidCursor
                                     : ShowNormalCursor;
  }
  return output;
}

uint8_t TerminalConsole::ReadKeyByte() {
  Flush();
  return keyboard.TakeByte();
}

bool TerminalConsole::KeyWaiting() {
  Flush();
  if (!keyboard.HasByte()) keyboard.ReadKey(0);
  return keyboard.HasByte();
}

// One byte at a time, so that what is typed ahead for a child is still there when it starts.
std::optional<char> TerminalConsole::ReadByte(int patience) {
  while (true) {
    if (resized) Flush();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, patience);
    if (ready == 0) return std::nullopt;
    char byte = 0;
    const ssize_t count = ready < 0 ? -1 : read(STDIN_FILENO, &byte, 1);
    if (count == 1) return byte;
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) TerminalLost();
  }
}

void TerminalConsole::StartTone(unsigned /*hertz*/) {
  Flush();
  Send("\a");
}

// Keys are read while they come, since only their timing tells Esc and then "y" from Alt-Y.
void TerminalConsole::Wait(unsigned milliseconds) {
  using Clock = std::chrono::steady_clock;
  Flush();
  const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
    keyboard.ReadKey(static_cast<int>(std::min<int64_t>(left, 1000)));
  }
}

ChildResult TerminalConsole::RunChild(const std::vector<std::string>& argv) {
  Flush();
  const IgnoredSignal interrupt(SIGINT);
  const IgnoredSignal quit(SIGQUIT);
  GiveTerminalBack();
  const ChildResult result = RunAndWait(argv);
  ReclaimForeground();
  TakeTerminal();
  return result;
}

}  // namespace quillbox

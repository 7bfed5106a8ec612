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
constexpr std::string_view EraseToEndOfScreen = "\x1B[J";
constexpr std::string_view ToBottomRow = "\x1B[9999;1H";
constexpr std::string_view HideCursor = "\x1B[?25l";
constexpr std::string_view ShowSolidCursor = "\x1B[2 q\x1B[?25h";
constexpr std::string_view ShowNormalCursor = "\x1B[0 q\x1B[?25h";

// Shared with the signal handlers.
termios originalModes;
volatile sig_atomic_t modesChanged = false;
volatile sig_atomic_t shownCursor = NormalCursor;
volatile sig_atomic_t disturbed = false;  // the window no longer shows what we drew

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
// Safe in a signal handler. In the background it stops the program until that is in the foreground.
bool SetOwnModes() {
  termios modes = originalModes;
  modes.c_iflag &= ~(IXON | ISTRIP | IGNCR | BRKINT);
  modes.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0;
}

void TakeTerminal() {
  modesChanged = true;
  while (!SetOwnModes()) {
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

// While we were stopped, the user's shell had the terminal.
void OnContinue(int /*signal*/) {
  if (!modesChanged) return;  // a child has it
  const int interrupted = errno;
  SetOwnModes();
  disturbed = true;
  errno = interrupted;
}

bool IsBlank(std::span<const Cell> cells) {
  return std::ranges::all_of(cells, [](Cell cell) { return cell.ch == ' '; });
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
  HandleSignal(SIGWINCH, [](int) { disturbed = true; });
  HandleSignal(SIGCONT, OnContinue);
  TakeTerminal();
}

TerminalConsole::~TerminalConsole() { GiveTerminalBack(); }

void TerminalConsole::Flush() {
  std::string output;
  if (disturbed) {
    disturbed = false;
    visible = Measure();
    output = EraseOutside();
    MarkAllChanged();
  }
  for (Change change : TakeChanges()) {
    // The bottom row carries the messages. In a lower window, one covers the last row that shows.
    if (change.row == State().rows - 1 && !IsBlank(change.cells)) {
      change.row = std::min(change.row, visible.rows - 1);
    }
    output += Draw(change);
  }
  // Between flushes the colours are the terminal's own, for whoever else writes to it.
  if (!output.empty()) output += DefaultColours;
  Send(output + DrawCursor());
}

// Blanks are written like any other character, since not every terminal erases in the pen's colour.
// A cursor move follows every run, so a character in the last column never wraps or scrolls.
std::string TerminalConsole::Draw(const Change& change) const {
  if (change.row >= visible.rows || change.column >= visible.columns) return "";
  const size_t room = visible.columns - change.column;
  const std::span<const Cell> cells = change.cells.first(std::min(change.cells.size(), room));

  std::string output = MoveTo(change.row, change.column);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i == 0 || cells[i].attr != cells[i - 1].attr) output += Colours(cells[i].attr);
    output += Printable(cells[i].ch);
  }
  return output;
}

// The part of a window that has grown beyond the image, in the terminal's own colours.
std::string TerminalConsole::EraseOutside() const {
  std::string output(DefaultColours);
  if (visible.columns > State().columns) {
    for (int row = 0; row < std::min(visible.rows, State().rows); ++row) {
      output.append(MoveTo(row, State().columns)).append(EraseToEndOfLine);
    }
  }
  if (visible.rows > State().rows) {
    output.append(MoveTo(State().rows, 0)).append(EraseToEndOfScreen);
  }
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
    if (disturbed) Flush();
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
  visible = Measure();  // a child that has the foreground is the only one told of a resize
  Send(EraseOutside());
  return result;
}

}  // namespace quillbox

// The real console, in a child process on a real pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/signals.h"
#include "tests/support/scratch_directory.h"
#include "ui/terminal.h"
#include "window/keyboard.h"

namespace quillbox {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The angle brackets mark the program's own words among the drawing output, and the flush sends
// them at once, since the test waits for them.
void Say(const std::string& text) {
  std::printf("<%s>", text.c_str());
  std::fflush(stdout);
}

void SayKey() { Say(std::to_string(kbd_getkey())); }

std::string Said(int key) { return "<" + std::to_string(key) + ">"; }

// Runs a program in a forked child whose controlling terminal is the slave side, while the test
// types and reads on the master side. The test keeps the slave open as well, so it can inspect the
// modes and read the last output after the child has ended.
class PseudoTerminal {
 public:
  // Runs `program` with a Terminal. `typedAhead` is waiting when it starts.
  explicit PseudoTerminal(const std::function<void(Terminal&)>& program,
                          const std::string& typedAhead = "") {
    grantpt(master);
    unlockpt(master);
    // O_NOCTTY keeps the terminal from becoming the test's own.
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    Resize(24, 80);
    // The modes must be saved before the child starts, because its Terminal changes them.
    tcgetattr(slave, &original);
    Type(typedAhead);
    // Text still buffered here would be copied by the fork and written a second time when the
    // child exits.
    std::fflush(nullptr);
    child = fork();
    if (child == 0) RunInChild(program);
    // The child says this after constructing its Terminal, so its modes are in place when the
    // constructor returns.
    ReadUntil("<ready>");
  }

  ~PseudoTerminal() {
    // child is 0 after End and -1 after a failed fork, and kill with either would reach other
    // processes.
    if (child > 0) End(SIGKILL);
    close(slave);
    close(master);
  }

  void Type(const std::string& bytes) const {
    EXPECT_EQ(write(master, bytes.data(), bytes.size()), std::ssize(bytes));
  }

  void Resize(unsigned short rows, unsigned short columns) const {
    const winsize size{rows, columns, 0, 0};
    ioctl(master, TIOCSWINSZ, &size);
  }

  // Leaves -1 behind, so the destructor cannot close a descriptor that has since been given to
  // something else.
  void HangUp() { close(std::exchange(master, -1)); }

  // The output up to and including the next `text`.
  std::string ReadUntil(const std::string& text) const {
    std::string output;
    pollfd readable{master, POLLIN, 0};
    for (char c = 0; !output.ends_with(text); output += c) {
      // Reads byte by byte so that nothing after the wanted text is lost to the next call, and
      // gives up after 30 seconds without output.
      if (poll(&readable, 1, 30'000) != 1 || read(master, &c, 1) != 1) {
        ADD_FAILURE() << "no " << text << " in " << testing::PrintToString(output);
        break;
      }
    }
    return output;
  }

  std::string NextSaid() const {
    ReadUntil("<");
    return "<" + ReadUntil(">");
  }

  // Returns the exit status, or minus the signal that ended the program.
  int End(int signal = 0) {
    // Signal 0 sends nothing, so a plain End() just waits for the program to finish.
    kill(child, signal);
    int status = 0;
    waitpid(std::exchange(child, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  // Stops the program, and continues it once a shell would have put its own modes back.
  void StopAndContinue() const {
    kill(child, SIGSTOP);
    // WUNTRACED makes this return at the stop. Without the wait, the modes could be put back
    // before the program had stopped.
    waitpid(child, nullptr, WUNTRACED);
    tcsetattr(slave, TCSANOW, &original);
    kill(child, SIGCONT);
  }

  bool ModesAreOriginal() const {
    termios modes{};
    tcgetattr(slave, &modes);
    return Essentials(modes) == Essentials(original);
  }

 private:
  static std::array<tcflag_t, 4> Essentials(const termios& modes) {
    return {modes.c_iflag, modes.c_oflag, modes.c_lflag, modes.c_cc[VMIN]};
  }

  [[noreturn]] void RunInChild(const std::function<void(Terminal&)>& program) const {
    // A copy of the master left open here would keep the terminal alive after HangUp.
    close(master);
    // Only the leader of a new session, which has no terminal yet, can take this one as its
    // controlling terminal.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    for (const int fd : {0, 1, 2}) dup2(slave, fd);
    {
      // The inner block destroys the Terminal before std::exit, which would not run the
      // destructors of locals.
      Terminal terminal;
      Say("ready");
      program(terminal);
    }
    std::exit(0);
  }

  int master = posix_openpt(O_RDWR | O_NOCTTY);
  int slave = -1;
  pid_t child = 0;
  termios original{};
};

void EchoKeys(Terminal&) {
  while (true) SayKey();
}

TEST(RealConsole, TranslatesWhatTerminalsSend) {
  // "~" at the start stands for Esc.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"a\r\n\t\x7F\b", {'a', 10, 10, 9, 8, 8}},
      {"\x13\x11\x03\x1A\x16\x1C", {19, 17, 3, 26, 22, 28}},
      {"\0\xE0\xA4\xFF"s, {0, 0xE0, 0xA4, 0xFF}},
      {"~", {27}},
      {"~\x1B", {27, 27}},
      {"~[A\x1B[B\x1BOC\x1BOD", {0x197, 0x19C, 0x19A, 0x199}},
      {"~[H\x1BOH\x1B[1~\x1B[7~", {0x196, 0x196, 0x196, 0x196}},
      {"~[F\x1B[4~\x1B[8~", {0x19B, 0x19B, 0x19B}},
      {"~[2~\x1B[3~\x1B[5~\x1B[6~", {0x19E, 0x19F, 0x198, 0x19D}},
      {"~OP\x1B[11~\x1B[[A\x1B[[E\x1B[15~", {0x182, 0x182, 0x182, 0x186, 0x186}},
      {"~[17~\x1B[21~\x1B[23~\x1B[24~", {0x187, 0x18B, 0x18C, 0x18D}},
      {"~[Z\x1B\t", {0x809, 0x809}},
      {"~[1;2P\x1BO2Q\x1B[25~\x1B[24$\x1B[1;2A\x1B[a", {0x982, 0x983, 0x984, 0x98D, 0x197, 0x197}},
      {"~[1;5D\x1BOc\x1B[5;5~\x1B[7^\x1B[11^", {0x599, 0x59A, 0x598, 0x596, 0x582}},
      {"~[24;3~\x1B\x1B[11~", {0x38D, 0x382}},
      {"~a\x1BZ\x1B"
       "0\x1B=",
       {0x261, 0x27A, 0x230, 0x23D}},
      {"~O", {0x26F}},
      {"~[1;5A\x1B.\x1B\x7F\x1B\xC3\xA9x", {0x1FF, 0x1FF, 0x1FF, 0x1FF, 'x'}},
      {"~[?1;2$yx\x1B[99999999999~\x1B[5;10R", {0x1FF, 'x', 0x1FF, 0x1FF}},
      {"~[1;\x1B[A", {0x1FF, 0x197}},
      {"~[1", {0x1FF}},
  };
  // The z is typed before the program starts and must survive the change of modes.
  PseudoTerminal terminal(EchoKeys, "z");
  EXPECT_EQ(terminal.NextSaid(), Said('z'));
  for (auto [bytes, codes] : cases) {
    if (bytes.front() == '~') bytes.front() = '\x1B';
    // Each case is typed only after all codes of the one before have arrived. Otherwise a lone Esc
    // would run together with the next bytes.
    terminal.Type(bytes);
    for (const int code : codes) {
      ASSERT_EQ(terminal.NextSaid(), Said(code)) << testing::PrintToString(bytes);
    }
  }
}

TEST(RealConsole, KeysTypedDuringTheBellAreKeptAndNotEchoed) {
  PseudoTerminal terminal([](Terminal& term) {
    term.Bell();
    EchoKeys(term);
  });
  terminal.ReadUntil("\a");
  terminal.Type("x\x1B[B");
  // The code of x is reported as <120>, so an x in the output can only be an echo.
  EXPECT_THAT(terminal.ReadUntil(Said('x')), Not(HasSubstr("x"))) << "the key was echoed";
  EXPECT_EQ(terminal.NextSaid(), Said(DownKey));
}

TEST(RealConsole, GivesTheModesBackOnEveryWayOut) {
  const auto program = [](Terminal& term) {
    const int key = term.GetKey();
    if (key == 'e') term.Error(memErr, "no \x1B room");
    if (key == 'f') FatalError(memErr, "elsewhere");
  };
  // Each case gives the key to type, the signal to send, the expected end and the last message.
  // Signal 0 lets the key decide; a negative status means death by that signal.
  const std::tuple<std::string, int, int, std::string> cases[] = {
      {"q", 0, 0, ""},
      {"e", 0, 1, "Error: Memory no . room\r\n"},
      {"f", 0, 1, "Error: Memory elsewhere\r\n"},
      {"", SIGTERM, -SIGTERM, ""},
      {"", SIGINT, -SIGINT, ""},
      {"", SIGHUP, -SIGHUP, ""},
  };
  for (const auto& [key, signal, status, lastWords] : cases) {
    PseudoTerminal terminal(program);
    EXPECT_FALSE(terminal.ModesAreOriginal());
    terminal.Type(key);
    EXPECT_EQ(terminal.End(signal), status);
    EXPECT_TRUE(terminal.ModesAreOriginal()) << status;
    // The message comes before the colours are reset and the cursor goes to the bottom, and its
    // Esc is printed as a dot.
    EXPECT_THAT(terminal.ReadUntil("\x1B[9999;1H"), EndsWith(lastWords + "\x1B[0m\x1B[9999;1H"));
  }
}

TEST(RealConsole, EndsWhenTheTerminalGoesAwayWithoutASignal) {
  PseudoTerminal terminal([](Terminal& term) {
    // With the signal ignored, only the failing terminal itself can end the loop. The test waits
    // for the word deaf so that it does not hang up too early.
    const IgnoredSignal hangUp(SIGHUP);
    Say("deaf");
    EchoKeys(term);
  });
  terminal.ReadUntil("<deaf>");
  terminal.HangUp();
  EXPECT_EQ(terminal.End(), 1);
}

TEST(RealConsole, AChildGetsTheTerminalAndItsInterruptKey) {
  PseudoTerminal terminal([](Terminal& term) {
    // exec puts sleep in the shell's place, so the interrupt key ends the one process there is.
    // forkprog still returns 0, as the child did start.
    Say(std::to_string(term.forkprog({"sh", "-c", "echo '<child>'; exec sleep 60"})));
    Say(std::to_string(term.forkprog({"no such program"})));
    // An interactive shell may move the terminal to its own process group, and killed this way it
    // cannot hand it back. The key read afterwards shows that the console has taken it again.
    Say(std::to_string(term.forkprog({"sh", "-ic", "kill -9 $$"})));
    SayKey();
  });
  terminal.ReadUntil("<child>");
  EXPECT_TRUE(terminal.ModesAreOriginal());
  terminal.Type("\x03");
  EXPECT_EQ(terminal.NextSaid(), Said(0));
  terminal.ReadUntil("Error in child: Interrupt");
  EXPECT_EQ(terminal.NextSaid(), Said(-1));
  EXPECT_EQ(terminal.NextSaid(), Said(0));
  // The same byte that interrupted the child now arrives as key 3, so the console's own modes are
  // back.
  terminal.Type("\x03");
  EXPECT_EQ(terminal.NextSaid(), Said(3));
  EXPECT_EQ(terminal.End(), 0);
}

TEST(RealConsole, AfterAStopTakesTheTerminalAgainUnlessAChildHasIt) {
  PseudoTerminal terminal([](Terminal& term) {
    term.PutStrAt(3, 0, "drawn");
    SayKey();
    // The child sends the continue signal while it owns the terminal, pauses so that the console
    // could react, and then waits in read to keep the terminal.
    term.forkprog({"sh", "-c", "kill -CONT $PPID; sleep 0.2; echo '<child>'; read -r line"});
  });
  terminal.ReadUntil("drawn");
  terminal.StopAndContinue();
  terminal.ReadUntil("drawn");
  // Under the restored shell modes this byte could be taken as flow control; read as a key, it
  // proves the modes were set again.
  terminal.Type("\x13");
  EXPECT_EQ(terminal.NextSaid(), Said(0x13));

  terminal.ReadUntil("<child>");
  EXPECT_TRUE(terminal.ModesAreOriginal());
}

TEST(RealConsole, DrawsOnlyPrintableBytesAndOnlyWithinTheWindow) {
  PseudoTerminal terminal([](Terminal& term) {
    // Both control bytes must come out as dots. The expected text shows the attribute split: the
    // low four bits choose the text colour, the next three the background and the top one
    // blinking, so 0xC2 is green on red, blinking.
    const std::array<Cell, 3> cells{{{'\x1B', 0x1E}, {'\x9B', 0x1E}, {'z', 0xC2}}};
    // Three cells from column 77 fill the last row to its corner, where a stray newline would
    // scroll the screen.
    Console::Current().WriteCells(23, 77, cells);
    term.PutStrAt(24, 0, "below");
    term.PutStrAt(2, 37, "narrowed");
    EchoKeys(term);
  });
  const std::string first = terminal.ReadUntil("z\x1B[0m");
  EXPECT_THAT(first, EndsWith("\x1B[0;93;44m..\x1B[0;5;32;41mz\x1B[0m"));
  EXPECT_THAT(first, Not(testing::AnyOf(HasSubstr("below"), HasSubstr("\n"))));
  EXPECT_THAT(first, HasSubstr("\x1B[0;97;40m" + std::string(80, ' '))) << "erased, not painted";

  terminal.Resize(10, 40);
  // With 40 columns, only nar of the word at column 37 fits, and no row past the tenth may be
  // addressed.
  EXPECT_THAT(terminal.ReadUntil("\x1B[3;40H"),
              testing::AllOf(HasSubstr(" nar\x1B"), Not(HasSubstr("\x1B[11;"))));
}

}  // namespace
}  // namespace quillbox

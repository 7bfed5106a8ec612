/*
 * Checks Terminal's output, messages, line input, questions and child processes on a fake console,
 * often a small one so that the edges are near. The console is declared before the Terminal, which
 * needs it alive from start to end. Keys are typed ahead of the call that reads them, and rows,
 * cursor, bells and sounds are then read back from the console.
 */
#include "ui/terminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "tests/support/fake_console.h"

namespace quillbox {
namespace {

using namespace keys;
using namespace std::string_literals;

class TerminalTest : public testing::Test {
 protected:
  FakeConsole console{8, 20};
  Terminal term;
};

TEST_F(TerminalTest, StringsAndCellsGoOnInTheNextRowAndShowOddBytesAsDots) {
  // Three characters fit in columns 17 to 19, and the other five go on in row 1, leaving the
  // cursor at column 5. The empty string does not move it.
  term.PutStrAt(0, 17, "abcde\x1B\x7F\xE9");
  term.PutStrAt(5, 5, "");
  EXPECT_EQ(console.Cursor(), std::pair(1, 5));
  const short cells[] = {'p', revsPen | 'r', graphPen | 'g', 'q', 0};
  term.PutStrAt(2, 18, cells);
  EXPECT_EQ(console.Rows(0, 3), "                 abc\nde...\n                  pr\ngq\n");
  EXPECT_EQ(console.Reversed(), "r\ng\n");

  term.PenPos(1, 1);
  term.put("E").ClearEOS();
  EXPECT_EQ(console.Rows(0, 3), "                 abc\ndE\n\n\n");
  EXPECT_EQ(console.Cursor(), std::pair(1, 1));
}

TEST_F(TerminalTest, BoxesWrapAndReturnWhatDidNotFit) {
  // The box is three wide and two high from column 1, and a backslash in column 4 marks a cut
  // line. In "abc\nd" the newline after a full line takes up the second row, so "d" is returned.
  const std::tuple<const char*, const char*, std::optional<std::string_view>> cases[] = {
      {"a\t", "#a. ##\n#   ##\n", std::nullopt},    {"abcdef", "#abc\\#\n#def##\n", std::nullopt},
      {"abcdefg", "#abc\\#\n#def\\#\n", "g"},       {"abc\nd", "#abc\\#\n#   ##\n", "d"},
      {"a\nb\n", "#a  ##\n#b  ##\n", std::nullopt},
  };
  for (const auto& [text, shown, rest] : cases) {
    for (int row = 0; row < 3; ++row) term.PutStrAt(row, 0, "######");
    EXPECT_EQ(term.PutStrInBox(0, 1, 3, 2, text), rest);
    EXPECT_EQ(console.Rows(0, 2), shown + "######\n"s);
  }
}

TEST_F(TerminalTest, AMessageFillsTheBottomRowButForItsLastCell) {
  term.PenPos(2, 3);
  term.RevsPen();
  term.Message("nineteen characters");
  EXPECT_EQ(console.Reversed(), "nineteen characters\n");
  // Twenty characters do not fit in 19 columns, so the first 15 are kept and four dots follow.
  term.Message("twenty characters...");
  EXPECT_EQ(console.Row(7), "twenty characte....");
  term.Message("");
  // The x shows that Message put the cursor back at 2,3 and left the normal pen, not the reverse
  // one set before.
  term.put('x');
  EXPECT_EQ(console.At(7, 18), (Cell{' ', 0x70}));
  EXPECT_EQ(console.At(7, 19), (Cell{' ', 0x0F}));
  EXPECT_EQ(console.At(2, 3), (Cell{'x', 0x0F}));
}

TEST_F(TerminalTest, TheLineEditor) {
  // Keys typed, line returned, text shown and bells. A size of 6 allows five characters, so the
  // sixth rings. In the third case Left and \x02 step back from the end to b, which x overwrites.
  // In the case with eight bells, \0\x03 is a single key.
  const std::tuple<std::string, std::string, std::string, int> cases[] = {
      {"", "", "", 0},
      {"AB1\b", "AB", "AB", 0},
      {"abc" + Left + "\x02x", "axc", "axc", 0},
      {"abc" + Left + "\b\x06!", "ac!", "ac!", 0},
      {"abc" + Esc + "d" + Home + "e", "e", "e", 0},
      {"123456", "12345", "12345", 1},
      {"\b" + Left + Right + Up + Down + "\t" + F1 + "\0\x03"s, "", "", 8},
      {"\xC3\xA9", "\xC3\xA9", "..", 0},
  };
  for (const auto& [typed, line, shown, bells] : cases) {
    term.PutStrAt(0, 0, "########");
    console.bells = 0;
    console.Type(typed + "\r");
    std::string buffer = "previous";
    EXPECT_EQ(term.PromptLine(0, 0, "? ", buffer, 6, EnterKeys), std::ssize(line));
    EXPECT_EQ(buffer, line);
    EXPECT_EQ(console.Row(0), "? " + shown + std::string(5 - shown.size(), ' ') + "#");
    EXPECT_EQ(console.Cursor(), std::pair(0, 2));
    EXPECT_EQ(console.bells, bells) << typed;
  }

  std::string buffer;
  console.RunUntilWaiting("abc" + Left, [&] { term.PromptLine(1, 0, "? ", buffer, 6, EnterKeys); });
  EXPECT_EQ(console.Cursor(), std::pair(1, 4));
}

TEST_F(TerminalTest, AFieldEndsAtTheRightEdge) {
  std::string buffer;
  console.Type("abc\r");
  // The prompt leaves columns 18 and 19, so c is refused; at column 19 it leaves none, and the
  // result is -1.
  EXPECT_EQ(term.PromptLine(0, 17, ">", buffer, 36, EnterKeys), 2);
  EXPECT_EQ(term.PromptLine(0, 19, ">", buffer, 36, EnterKeys), -1);
  EXPECT_EQ(term.PromptLine(0, 0, ">", buffer, 0, EnterKeys), -1);
  EXPECT_EQ(buffer, "");
}

TEST_F(TerminalTest, AQuestionWaitsForYesOrNo) {
  console.Type(Esc + "Yn");
  EXPECT_TRUE(term.YorNp(0, 0, "Sure?"));
  EXPECT_TRUE(term.KeyAvailable());
  EXPECT_FALSE(term.YorNp(1, 0, "Really?"));
  EXPECT_EQ(console.Rows(0, 1), "Sure?Yes\nReally?No\n");
  // The second question is answered at once and makes no tone, so the one heard is for the Esc.
  EXPECT_EQ(console.sounds, "440Hz 1000ms off ");
}

TEST_F(TerminalTest, ASecondTerminalIsAnError) {
  EXPECT_EXIT(Terminal(), testing::ExitedWithCode(1), "");
}

TEST(Terminal, ReportsHowAChildEnded) {
  // Ending, result, errno and message. An exit status becomes errno, so 2 reads as ENOENT, while a
  // signal gives EINTR and its own name.
  const std::tuple<ChildResult, int, int, const char*> cases[] = {
      {{ChildResult::Exited, 0}, 1, 0, ""},
      {{ChildResult::Exited, 2}, 0, 2, "Error in child: No such file or directory"},
      {{ChildResult::Killed, SIGKILL}, 0, EINTR, "Error in child: Killed"},
      {{ChildResult::NotStarted, EACCES}, -1, EACCES, "Error in fork: Permission denied"},
  };
  for (const auto& [ending, result, error, message] : cases) {
    FakeConsole console;
    Terminal term;
    console.child = [&, ending = ending](const auto&) {
      EXPECT_EQ(console.Cursor(), std::pair(23, 0));
      // Cleared inside the child, so that the value checked below cannot be left from an earlier
      // call.
      errno = 0;
      return ending;
    };
    term.PenPos(4, 5);
    EXPECT_EQ(term.forkprog({"child"}), result);
    EXPECT_EQ(errno, error);
    EXPECT_EQ(console.Row(23), message);
    EXPECT_EQ(console.Cursor(), std::pair(4, 5));
  }
}

TEST(Terminal, FitsAnyScreen) {
  for (const int columns : {1, 4, 3000}) {
    FakeConsole console(2, columns);
    Terminal term;
    const std::string text(2500, 'x');
    term.NewScreen(text);
    term.PutStrInBox(3, 70, 80, 15, text);
    console.Type(text + "\r");
    std::string line;
    term.Home();
    // The line ends at the screen's width or at 2000 characters, one less than the size: 1, 4 and
    // 2000 here.
    EXPECT_EQ(term.GetLine(line, 2001, EnterKeys), std::min(columns, 2000));
    term.Message(text + text);
    // The dots end in the last column but one. With one column there are none, and npos + 1 is 0,
    // which equals columns - 1.
    EXPECT_EQ(console.Row(1).rfind('.') + 1, columns - 1U);
  }
}

}  // namespace
}  // namespace quillbox

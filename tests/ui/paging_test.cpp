/*
 * Pages through a list of lines and through a text, two lines at a time, checking the page shown
 * and the value returned. An empty answer turns the page, `+` and `-` choose the way, and other
 * text ends the call and is left in `answer`.
 */
#include <gtest/gtest.h>

#include "tests/support/fake_console.h"
#include "ui/scroll_prompt.h"

namespace quillbox {
namespace {

using keys::Times;

// Pages of two lines, five columns wide.
class Paging : public testing::Test {
 protected:
  Paging() {
    for (int n = 1; n <= 61; ++n) lines.Append(n == 2 ? "2 is too long" : std::to_string(n));
  }

  int Scroll() {
    return LLScrollPrompt("List", 3, 0, 5, 2, 6).Scroll(lines.First(), ">", answer, 36);
  }

  FakeConsole console;
  Terminal term;
  OwnedLines lines;
  std::string answer;
};

TEST_F(Paging, AListGoesForwardAndAllTheWayBack) {
  // In the third case `-` is typed on page 1, which has nothing before it, and leads forward to 3
  // and 4. The fourth goes to pages 2 and 3 and back to 2.
  const std::pair<std::string, const char*> cases[] = {
      {"", "1\n2 is \\\n"},        {"\r", "3\n4\n"},
      {"-\r", "3\n4\n"},           {"+\r\r-\r", "3\n4\n"},
      {Times(30, "\r"), "61\n\n"}, {Times(30, "\r") + Times(30, "-\r"), "1\n2 is \\\n"},
  };
  for (const auto& [typed, page] : cases) {
    console.RunUntilWaiting(typed, [&] { Scroll(); });
    EXPECT_EQ(console.Rows(3, 6), page + std::string("\n>\n"));
  }
}

TEST_F(Paging, AnyOtherAnswerIsReturned) {
  // q and Q return 0 although one character long; the other answers return their length. The 31st
  // empty answer, on the last page, ends the list with 0.
  const std::tuple<std::string, int, const char*> cases[] = {{"q\r", 0, "q"},
                                                             {"Q\r", 0, "Q"},
                                                             {"qq\r", 2, "qq"},
                                                             {"\r7\r", 1, "7"},
                                                             {Times(31, "\r"), 0, ""}};
  for (const auto& [typed, result, text] : cases) {
    console.Type(typed);
    EXPECT_EQ(Scroll(), result);
    EXPECT_EQ(answer, text);
  }
  EXPECT_EQ(LLScrollPrompt("Empty").Scroll(nullptr, ">", answer, 36), 0);
  EXPECT_EQ(console.Row(20), "");
}

TEST_F(Paging, ATextIsShownABoxfulAtATime) {
  const auto scroll = [&] {
    return ScrollPrompt("", 3, 0, 5, 2, 6).Scroll("a\nbcdefgh\ni\n", ">", answer, 3);
  };
  console.RunUntilWaiting("", scroll);
  EXPECT_EQ(console.Rows(3, 4), "a\nbcdef\\\n");
  console.Type("\r\r");
  // The first \r shows what was left, from the cut line's "gh" on; the second finds nothing more
  // and gives 0.
  EXPECT_EQ(scroll(), 0);
  EXPECT_EQ(console.Rows(3, 4), "gh\ni\n");
  console.Type("no\r");
  EXPECT_EQ(scroll(), 2);
}

TEST(LinePool, HoldsAHundredThousandLinesAndGetsThemBack) {
  // The second round can be filled only if the first gave its lines back when it was destroyed.
  for (int round = 0; round < 2; ++round) {
    OwnedLines lines;
    while (lines.Append(std::string(200, 'x'))) continue;
    EXPECT_EQ(lines.Count(), 100'000);
    EXPECT_EQ(lines.First()->Text(), std::string(127, 'x'));
    EXPECT_EQ(lines.First()->nextline->prevline, lines.First());
  }
}

}  // namespace
}  // namespace quillbox

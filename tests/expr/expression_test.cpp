/*
 * Parses search expressions and checks three things: which cards they select, what tree they
 * build, and what is printed when they are refused. The cases also pin down the limits on nesting
 * and size from both sides, with the largest input that passes and the smallest that fails.
 * ParseOnly returns a null tree after printing its message, so the tests for good input stop at
 * once if there is no tree.
 */
#include <gmock/gmock.h>

#include "expr/evaluate.h"
#include "expr/parser.h"

namespace quillbox::expr {
namespace {

std::string Repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

std::string Nested(int depth, const std::string& inner) {
  return Repeated("(", depth) + inner + Repeated(")", depth);
}

TEST(Expression, SelectsTheRightCards) {
  // The fourth card holds extremes: a type outside the named ones, the largest volume and a
  // negative year.
  const Card cards[] = {
      {Book, "Herbert", "Dune", "Chilton", "Philadelphia", "", 0, 1965},
      {Book, "Herbert", "Dune Messiah", "Putnam", "New York", "", 2, 1969},
      {CD, "a\"b\\", "\xC9tudes", "", "Paris", "", 1, 1990},
      {CardType('X'), "Homer", "_", "", "", "", INT32_MAX, -700},
  };
  // The second string lists the positions of the cards selected. Text compares without regard to
  // case. The operators & and | rank equally and group from the left, so YEAR = 1990 | VOLUME = 2
  // & TYPE = Book keeps only card 1; with parentheses around the last two, card 2 comes back. A !
  // covers just the comparison after it. A number too large for an int matches INT32_MAX.
  const std::pair<std::string, const char*> cases[] = {
      {R"(TITLE = "dune")", "0"},
      {R"("dune" < title)", "13"},
      {R"(title < "A")", "2"},
      {R"(title > "" & "" < title)", "0123"},
      {R"(Title <= "DUNE MESSIAH")", "012"},
      {R"(author = "\a\"b\\")", "2"},
      {R"(publisher = "" & city != "")", "2"},
      {"title = \"" + Repeated("x", 5000) + "\"", ""},
      {"type = book", "01"},
      {"Book != TYPE", "23"},
      {"YEAR >= 01969", "12"},
      {"1969 >= YEAR", "013"},
      {"1969 > YEAR", "03"},
      {"\xA0year\t<\n0", "3"},
      {"VOLUME = 99999999999", "3"},
      {"YEAR = 1990 | VOLUME = 2 & TYPE = Book", "1"},
      {"YEAR=1965&VOLUME>5|TYPE=CD", "2"},
      {"YEAR = 1990 | (VOLUME = 2 & TYPE = Book)", "12"},
      {"! TYPE = CD & VOLUME > 0", "13"},
      {"YEAR > 0 & ! (VOLUME = 1 | VOLUME = 2)", "0"},
      {Repeated("!", 998) + "YEAR = 1965", "0"},
      {Repeated("YEAR = 1 | ", 249) + "YEAR = 1965", "0"},
      {Nested(9995, "YEAR = 1965"), "0"},
      {"YEAR = 1 | " + Nested(9993, "YEAR = 1965"), "0"},
  };
  for (const auto& [text, expected] : cases) {
    const auto tree = ParseOnly(text);
    ASSERT_TRUE(tree) << text;
    std::string selected;
    for (int i = 0; i < 4; ++i) selected += EvalExpr(cards[i], tree.get()) ? std::to_string(i) : "";
    EXPECT_EQ(selected, expected) << text;
  }
}

TEST(Expression, KeepsOperandsInTheOrderWrittenAndAddsNothingForParentheses) {
  const auto tree = ParseOnly("((1990 <= YEAR)) & !TYPE = CD");
  ASSERT_EQ(tree->oper, And);
  // Two pairs of parentheses stand around this comparison, yet it hangs directly under the And.
  const Tree* comparison = tree->left->_tree();
  EXPECT_EQ(comparison->oper, LessEqual);
  // The constant was written first and stays on the left; the comparison is not turned round.
  EXPECT_EQ(comparison->left->_int(), 1990);
  EXPECT_EQ(comparison->right->_field(), YearField);
  EXPECT_EQ(tree->right->_tree()->oper, Not);
  EXPECT_EQ(tree->right->_tree()->right, nullptr);
}

TEST(Expression, ReportsTheFirstFaultWithACaret) {
  // The number is how many characters were read up to the end of the token that showed the fault,
  // and the caret stands there. In YEAR = 1 YEAR = 2 that token is the second YEAR, which ends at
  // 13. Deeper nesting overflows earlier: 9996 parentheses fail after the whole comparison, 9997
  // already after its equals sign. Of 300 joined comparisons, the 251st is the first that does not
  // fit, hence 250 * 11 + 8.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"", "parse error", 0},
      {"YEAR   ", "parse error", 7},
      {"YEAR = 1 &", "parse error", 10},
      {"YEAR = 1 YEAR = 2", "parse error", 13},
      {"YEAR = 1 = 2", "parse error", 10},
      {"YEAR = -5", "parse error", 8},
      {"YEAR =< 5", "parse error", 7},
      {"YEAR <> 5", "parse error", 7},
      {"(YEAR) = 1", "parse error", 6},
      {"(YEAR = 1 ", "parse error", 10},
      {"YEAR = 1) ", "parse error", 9},
      {"Book2 = TYPE", "parse error", 5},
      {"TITLE is 5", "parse error", 8},
      {"TITLE = \"abc", "parse error", 12},
      {"TITLE = \"abc\\", "parse error", 13},
      {"A = 1", "Unknown word", 1},
      {"YEAR = Dune & x", "Unknown word", 11},
      {"TITLE = AUTHOR", "Missing constant!", 14},
      {"1990 = 1990", "Missing field!", 11},
      {"TITLE = 5 )", "Type mismatch!", 9},
      {"\"Book\" = TYPE", "Type mismatch!", 13},
      {"YEAR > CD", "Type mismatch!", 9},
      {"TYPE < Book", "< not allowed for Type", 11},
      {"Book > TYPE", "> not allowed for Type", 11},
      {"TYPE <= Other", "<= not allowed for Type", 13},
      {"TYPE >= DAT", ">= not allowed for Type", 11},
      {Nested(9996, "YEAR = 1"), "parser stack overflow", 9996 + 8},
      {Nested(9996, "YEAR = oops"), "parser stack overflow", 9996 + 11},
      {Nested(9997, "YEAR = 1"), "parser stack overflow", 9997 + 6},
      {"YEAR = 1 | " + Nested(9994, "YEAR = 1"), "parser stack overflow", 11 + 9994 + 8},
      {Repeated("!", 100000), "parser stack overflow", 9999},
      {Repeated("!", 999) + "YEAR = 1", "Expression too large", 999 + 8},
      {Repeated("YEAR = 1 | ", 300), "Expression too large", 250 * 11 + 8},
  };
  for (const auto& [text, message, dots] : cases) {
    // The message goes to standard output, so each case captures its own and compares it whole.
    testing::internal::CaptureStdout();
    const bool parsed = ParseOnly(text) != nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              message + "\n" + text + "\n" + std::string(dots, '.') + "^\n");
    EXPECT_FALSE(parsed);
  }
}

}  // namespace
}  // namespace quillbox::expr

/*
 * Pins down the order of strings when case is ignored, and how a number is read from the start of
 * a text.
 */
#include "support/ascii.h"

#include <gtest/gtest.h>

#include <climits>

namespace quillbox {
namespace {

TEST(Ascii, ComparesWholeStringsFoldingOnlyTheLetters) {
  EXPECT_TRUE(strequ("Dune", "dUNE"));
  EXPECT_FALSE(strequ("Dune", "Dune "));
  EXPECT_FALSE(strequ("\xE9", "\xC9"));
  EXPECT_LT(cfstrcmp("dun", "DUNE"), 0);
  // Holds because letters fold to capitals: "_" lies after "Z" but before "z".
  EXPECT_GT(cfstrcmp("_", "z"), 0);
  EXPECT_GT(cfstrcmp("a\xE9", "a"), 0);
  // Bytes above 127 compare as negative numbers, so they come before the letters.
  EXPECT_LT(cfstrcmp("a\xE9", "aa"), 0);
}

TEST(Ascii, ReadsALeadingInteger) {
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"x1", 0},
                                               {" \t+12x", 12},
                                               {"-007", -7},
                                               {"- 7", 0},
                                               {"99999999999999999999", INT_MAX},
                                               {"-99999999999", INT_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingInteger(text), value) << text;
}

}  // namespace
}  // namespace quillbox

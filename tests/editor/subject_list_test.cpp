/*
 * Checks how a subject field is split into names and written back, with quotes and backslashes
 * protecting commas.
 */
#include "editor/subject_list.h"

#include <gtest/gtest.h>

namespace quillbox {
namespace {

using Names = std::vector<std::string>;

TEST(SubjectList, SplitsAtCommasOutsideQuotes) {
  // A doubled comma makes an empty name but a final one does not; line breaks and tabs outside
  // quotes vanish, and names stop at 35 bytes.
  const std::pair<std::string, Names> cases[] = {
      {"", {}},
      {"a, b,", {"a", " b"}},
      {"a,,b", {"a", "", "b"}},
      {R"("a,b"c,d\,e\"\\)", {"a,bc", R"(d,e"\)"}},
      {"caf\xC3\xA9,\n\tnext\r\n", {"caf\xC3\xA9", "next"}},
      {R"("open,end\)", {"open,end"}},
      {std::string(40, 'x') + ",y", {std::string(35, 'x'), "y"}},
  };
  for (const auto& [text, names] : cases) EXPECT_EQ(ReadSubjectList(text), names) << text;
}

TEST(SubjectList, EveryNameReadsBackAsItself) {
  EXPECT_EQ(WriteSubjectList({"ART", "A\"\t"}), "\"ART\",\"A\\\"\\\t\"");
  Names names{""};
  for (int byte = 1; byte < 256; ++byte) names.emplace_back(2, static_cast<char>(byte));
  EXPECT_EQ(ReadSubjectList(WriteSubjectList(names)), names);
}

}  // namespace
}  // namespace quillbox

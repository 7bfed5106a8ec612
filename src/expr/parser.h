// The selection language:
//
//   expr     = term { ("&" | "|") term }        one precedence, grouping from the left
//   term     = "!" term | "(" expr ")" | operand relation operand
//   relation = "=" | "!=" | "<" | ">" | "<=" | ">="
//   operand  = field | card type | string | integer
#pragma once

#include <memory>
#include <string_view>

#include "expr/tree.h"

namespace quillbox::expr {

// The tree of the expression `string`. At the first fault it returns null, having written three
// lines on standard output: a message, the text, and a caret just past the last token read.
std::unique_ptr<Tree> ParseOnly(std::string_view string);

}  // namespace quillbox::expr

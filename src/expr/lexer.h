#pragma once

#include <string_view>

#include "expr/tree.h"

namespace quillbox::expr {

// A token is one of these, or else a single character standing for itself.
enum TokenCode {
  EndOfText = 256,
  INTEGER,
  STRING,
  FIELD,
  CARDTYPE,
  BADWORD,
  NOTEQ,
  LESSEQ,
  GREATEREQ,
  UnclosedString,
};

struct Token {
  int code = EndOfText;
  Node::Value value = {};  // of an INTEGER, STRING, FIELD or CARDTYPE
};

// Takes the next token off the front of `rest`.
Token TakeToken(std::string_view& rest);

}  // namespace quillbox::expr

#include "expr/parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "expr/lexer.h"
#include "support/standard_output.h"

namespace quillbox::expr {
namespace {

struct Relation {
  int token;
  Operators oper;
  const char* spelling;
};

constexpr std::array<Relation, 6> Relations{{
    {'=', Equal, "="},
    {NOTEQ, NotEqual, "!="},
    {'<', Less, "<"},
    {'>', Greater, ">"},
    {LESSEQ, LessEqual, "<="},
    {GREATEREQ, GreaterEqual, ">="},
}};

// A shift-reduce parser. What is still open lives on `stack`, not on the machine's, so the depth of
// nesting costs no recursion. Every step returns false once it has reported an error.
class ParseExpr {
 public:
  explicit ParseExpr(std::string_view string) : text(string), rest(string) {}

  std::unique_ptr<Tree> yyparse();

 private:
  // The stack counts one more entry than it stores, for the start of the text.
  static constexpr size_t StackLimit = 10000;

  // On the stack, the code of a finished sub-expression, whose value is its tree.
  static constexpr int Finished = -1;

  int yylex() {
    lookahead = TakeToken(rest);
    return lookahead.code;
  }
  bool yyerror(std::string_view message) const;

  bool Shift();
  bool ShiftOperand();
  bool ReadComparison();
  bool CheckComparison(const Node& first, const Relation& relation, const Node& second) const;
  bool ReduceOperators();
  bool PushTree(Operators oper, Node first, std::optional<Node> second);
  Node Pop();

  // What lies under the top of the stack.
  int Beneath() const { return stack.size() < 2 ? int{EndOfText} : stack.end()[-2].code; }

  std::string_view text;
  std::string_view rest;
  Token lookahead;
  std::vector<Token> stack;
};

std::unique_ptr<Tree> ParseExpr::yyparse() {
  do {
    if (!ReadComparison() || !ReduceOperators()) return nullptr;
    while (yylex() == ')' && Beneath() == '(') {
      stack.erase(stack.end() - 2);
      if (!ReduceOperators()) return nullptr;
    }
    if (lookahead.code == EndOfText && stack.size() == 1) return std::get<TreeNode>(Pop().value);
  } while (lookahead.code == '&' || lookahead.code == '|' ? Shift() : yyerror("parse error"));
  return nullptr;
}

bool ParseExpr::yyerror(std::string_view message) const {
  WriteOutput(std::string(message) + "\n" + std::string(text) + "\n" +
              std::string(text.size() - rest.size(), '.') + "^\n");
  return false;
}

bool ParseExpr::Shift() {
  stack.push_back(std::exchange(lookahead, {}));
  return stack.size() + 1 < StackLimit || yyerror("parser stack overflow");
}

bool ParseExpr::ShiftOperand() {
  switch (lookahead.code) {
    case INTEGER:
    case STRING:
    case FIELD:
    case CARDTYPE:
      return Shift();
    case BADWORD:
      return Shift() && yyerror("Unknown word");
    default:
      return yyerror("parse error");
  }
}

// Reads on to the end of the next comparison, and leaves it finished on top of the stack.
bool ParseExpr::ReadComparison() {
  while (yylex() == '(' || lookahead.code == '!') {
    if (!Shift()) return false;
  }
  if (!ShiftOperand()) return false;

  const auto relation = std::ranges::find(Relations, yylex(), &Relation::token);
  if (relation == Relations.end()) return yyerror("parse error");
  if (!Shift()) return false;

  yylex();
  if (!ShiftOperand()) return false;

  Node second = Pop();
  stack.pop_back();
  Node first = Pop();
  return CheckComparison(first, *relation, second) &&
         PushTree(relation->oper, std::move(first), std::move(second));
}

bool ParseExpr::CheckComparison(const Node& first, const Relation& relation,
                                const Node& second) const {
  switch (TypeCheck(first, second)) {
    case NoConstant:
      return yyerror("Missing constant!");
    case NoField:
      return yyerror("Missing field!");
    case MisMatch:
      return yyerror("Type mismatch!");
    case TyOK:
      return relation.oper == Equal || relation.oper == NotEqual ||
             yyerror(std::string(relation.spelling) + " not allowed for Type");
    case OK:
      break;
  }
  return true;
}

// Applies every operator that was waiting for the sub-expression on top of the stack.
bool ParseExpr::ReduceOperators() {
  for (int code = Beneath(); code == '!' || code == '&' || code == '|'; code = Beneath()) {
    Node operand = Pop();
    stack.pop_back();
    const bool built = code == '!' ? PushTree(Not, std::move(operand), std::nullopt)
                                   : PushTree(code == '&' ? And : Or, Pop(), std::move(operand));
    if (!built) return false;
  }
  return true;
}

bool ParseExpr::PushTree(Operators oper, Node first, std::optional<Node> second) {
  std::unique_ptr<Tree> tree(new Tree);
  if (tree) {
    tree->oper = oper;
    tree->left.reset(new Node(std::move(first)));
    if (second) tree->right.reset(new Node(std::move(*second)));
  }
  if (!tree || !tree->left || (second && !tree->right)) return yyerror("Expression too large");
  Token& top = stack.emplace_back();
  top.code = Finished;
  top.value = std::move(tree);
  return true;
}

Node ParseExpr::Pop() {
  Node node{std::move(stack.back().value)};
  stack.pop_back();
  return node;
}

}  // namespace

std::unique_ptr<Tree> ParseOnly(std::string_view string) { return ParseExpr(string).yyparse(); }

}  // namespace quillbox::expr

// A selection expression in memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

#include "catalog/card.h"

namespace quillbox::expr {

enum NodeTypes { IntNode, StringNode, TreeNode, FieldNode, CardTypeNode };
enum Operators { Equal, Less, Greater, LessEqual, GreaterEqual, NotEqual, And, Or, Not };
enum Fields {
  TypeField,
  AuthorField,
  TitleField,
  PublisherField,
  CityField,
  VolumeField,
  YearField
};

struct Tree;

// An operand: a constant, a card field or a sub-expression, which it owns.
struct Node final {
  // In the order of NodeTypes.
  using Value = std::variant<int, std::string, std::unique_ptr<Tree>, Fields, CardType>;

  // Nodes come from a pool of 1000; `new` yields null when it is exhausted.
  static void* operator new(size_t bytes) noexcept;
  static void operator delete(void* node);

  NodeTypes type() const { return static_cast<NodeTypes>(value.index()); }

  // Each requires the matching type().
  int _int() const { return std::get<IntNode>(value); }
  const std::string& _string() const { return std::get<StringNode>(value); }
  const Tree* _tree() const { return std::get<TreeNode>(value).get(); }
  Fields _field() const { return std::get<FieldNode>(value); }
  CardType _ctype() const { return std::get<CardTypeNode>(value); }

  Value value;
};

// An operator with its operands, as they were written. A comparison has a field on one side and a
// constant on the other; And and Or have two sub-expressions, and Not has only `left`.
struct Tree final {
  // Trees come from a pool of 1000; `new` yields null when it is exhausted.
  static void* operator new(size_t bytes) noexcept;
  static void operator delete(void* tree);

  Operators oper = Equal;
  std::unique_ptr<Node> left;
  std::unique_ptr<Node> right;
};

// TyOK is TYPE against a card type, which may only be tested for equality.
enum TypeErrors { OK, TyOK, NoConstant, NoField, MisMatch };

// Whether `a` and `b` may be compared. The field may stand on either side.
TypeErrors TypeCheck(const Node& a, const Node& b);

}  // namespace quillbox::expr

/*
 * Decides whether a card satisfies a selection tree. EvalExpr recurses through And, Or and Not
 * down to the comparisons; Compare gets the order of card value and constant from Ordering and
 * tests it against the operator. The operand types must already have passed TypeCheck, since
 * Ordering picks the constant's type from the field alone.
 */
#include "expr/evaluate.h"

#include <compare>

#include "support/ascii.h"

namespace quillbox::expr {
namespace {

// How the card's value for `field` stands to `constant`.
std::strong_ordering Ordering(const Card& card, Fields field, const Node& constant) {
  // clang-format off
  switch (field) {
    case AuthorField:    return cfstrcmp(card.author, constant._string()) <=> 0;
    case TitleField:     return cfstrcmp(card.title, constant._string()) <=> 0;
    case PublisherField: return cfstrcmp(card.publisher, constant._string()) <=> 0;
    case CityField:      return cfstrcmp(card.city, constant._string()) <=> 0;
    case VolumeField:    return card.vol <=> constant._int();
    case YearField:      return card.year <=> constant._int();
    default:             return card.type <=> constant._ctype();
  }
  // clang-format on
}

bool Compare(const Card& card, Operators op, const Node& a, const Node& b) {
  // Ordering puts the card's value first, so a constant on the left needs the result reversed. For
  // `1990 < YEAR` and a card of 1995, Ordering gives greater, `0 <=>` turns it into less, and Less
  // holds.
  const std::strong_ordering order =
      a.type() == FieldNode ? Ordering(card, a._field(), b) : 0 <=> Ordering(card, b._field(), a);
  // clang-format off
  switch (op) {
    case Less:         return order < 0;
    case Greater:      return order > 0;
    case LessEqual:    return order <= 0;
    case GreaterEqual: return order >= 0;
    case NotEqual:     return order != 0;
    default:           return order == 0;
  }
  // clang-format on
}

}  // namespace

bool EvalExpr(const Card& card, const Tree* tree) {
  if (!tree) return true;
  switch (tree->oper) {
    case And:
      return EvalExpr(card, tree->left->_tree()) && EvalExpr(card, tree->right->_tree());
    case Or:
      return EvalExpr(card, tree->left->_tree()) || EvalExpr(card, tree->right->_tree());
    case Not:
      return !EvalExpr(card, tree->left->_tree());
    default:
      return Compare(card, tree->oper, *tree->left, *tree->right);
  }
}

}  // namespace quillbox::expr

#pragma once

#include "catalog/card.h"
#include "expr/tree.h"

namespace quillbox::expr {

// Whether `tree`, which comes from ParseOnly, selects `card`. A null tree selects every card.
bool EvalExpr(const Card& card, const Tree* tree);

}  // namespace quillbox::expr

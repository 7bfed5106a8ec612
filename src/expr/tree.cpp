/*
 * Gives nodes and trees their memory from two pools and decides which operands may be compared.
 */
#include "expr/tree.h"

#include "support/block_pool.h"

namespace quillbox::expr {
namespace {

constinit BlockPool<Node, 10> nodePool;
constinit BlockPool<Tree, 10> treePool;

NodeTypes ConstantFor(Fields field) {
  if (field == TypeField) return CardTypeNode;
  return field == VolumeField || field == YearField ? IntNode : StringNode;
}

}  // namespace

// Being noexcept, it may return null, and the `new` expression then yields null without running a
// constructor.
void* Node::operator new(size_t) noexcept { return nodePool.Allocate(); }
void Node::operator delete(void* node) { nodePool.Release(node); }

void* Tree::operator new(size_t) noexcept { return treePool.Allocate(); }
void Tree::operator delete(void* tree) { treePool.Release(tree); }

TypeErrors TypeCheck(const Node& a, const Node& b) {
  // Swaps the operands at most once, so the checks below find the field in `a`.
  if (a.type() != FieldNode) return b.type() == FieldNode ? TypeCheck(b, a) : NoField;
  if (b.type() == FieldNode) return NoConstant;
  if (b.type() != ConstantFor(a._field())) return MisMatch;
  return a._field() == TypeField ? TyOK : OK;
}

}  // namespace quillbox::expr

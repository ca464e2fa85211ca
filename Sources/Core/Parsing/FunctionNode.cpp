/*
 * Builds a function node from two required parts, prints both and gives up its body for loop-based
 * freeing.
 */
#include "Core/Parsing/FunctionNode.hpp"

#include "foundation/FatalError.hpp"

namespace zova {
namespace {

// Runs while the base class is initialised, before `prototype` is moved into its member, so the
// null check precedes the first dereference.
const std::string& prototypeName(const std::shared_ptr<PrototypeNode>& prototype) {
    foundation::precondition(prototype != nullptr, "FunctionNode needs a prototype");
    return prototype->name();
}

}  // namespace

FunctionNode::FunctionNode(std::shared_ptr<PrototypeNode> prototype, ExprNodePtr body)
    : ExprNode(prototypeName(prototype)), prototype_(std::move(prototype)), body_(std::move(body)) {
    foundation::precondition(body_ != nullptr, "FunctionNode needs a body");
}

void FunctionNode::releaseChildren(std::vector<ExprNodePtr>& out) { out.push_back(std::move(body_)); }

std::string FunctionNode::description() const {
    return "FunctionNode(prototype: " + prototype_->description() + ", body: " + body_->description() + ")";
}

}  // namespace zova

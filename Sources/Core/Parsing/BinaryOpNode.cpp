/*
 * Moves both operands out for loop-based freeing and prints them; description() dereferences both,
 * so it must not follow releaseChildren().
 */
#include "Core/Parsing/BinaryOpNode.hpp"

namespace zova {

void BinaryOpNode::releaseChildren(std::vector<ExprNodePtr>& out) {
    out.push_back(std::move(lhs_));
    out.push_back(std::move(rhs_));
}

std::string BinaryOpNode::description() const {
    return "BinaryOpNode(name: \"" + name() + "\", lhs: " + lhs_->description() +
           ", rhs: " + rhs_->description() + ")";
}

}  // namespace zova

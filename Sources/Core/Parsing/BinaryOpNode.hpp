/*
 * Keeps the two operand trees of one operator application and starts their loop-based release when
 * the node is destroyed.
 */
#pragma once

#include "Core/Parsing/ExprNode.hpp"

namespace zova {

// An operator applied to two operands; its name is the operator text ("+").
class BinaryOpNode final : public ExprNode {
public:
    BinaryOpNode(std::string op, ExprNodePtr lhs, ExprNodePtr rhs)
        : ExprNode(std::move(op)), lhs_(std::move(lhs)), rhs_(std::move(rhs)) {}
    // The call has to stand here: inside ~ExprNode the virtual releaseChildren() would no longer
    // reach this class's override.
    ~BinaryOpNode() override { releaseSubtrees(); }
    BinaryOpNode(const BinaryOpNode&) = delete;
    BinaryOpNode& operator=(const BinaryOpNode&) = delete;

    const ExprNodePtr& lhs() const { return lhs_; }
    const ExprNodePtr& rhs() const { return rhs_; }
    std::string description() const override;

protected:
    void releaseChildren(std::vector<ExprNodePtr>& out) override;

private:
    ExprNodePtr lhs_;
    ExprNodePtr rhs_;
};

}  // namespace zova

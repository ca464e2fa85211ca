#pragma once

#include "Core/Parsing/ExprNode.hpp"

namespace zova {

// A bare identifier ("fade").
class VariableNode final : public ExprNode {
public:
    explicit VariableNode(std::string name) : ExprNode(std::move(name)) {}

    std::string description() const override;
};

}  // namespace zova

#pragma once

#include "Core/Parsing/ExprNode.hpp"

namespace zova {

// A number; its name is the value's shortest decimal text.
class NumberNode final : public ExprNode {
public:
    explicit NumberNode(float value);

    float value() const { return value_; }
    std::string description() const override;

private:
    float value_;
};

}  // namespace zova

#pragma once

#include <vector>

#include "Core/Parsing/ExprNode.hpp"

namespace zova {

// A function's name and parameter names. Part of the node vocabulary; the parser never makes one.
class PrototypeNode final : public ExprNode {
public:
    PrototypeNode(std::string name, std::vector<std::string> argumentNames)
        : ExprNode(std::move(name)), argumentNames_(std::move(argumentNames)) {}

    const std::vector<std::string>& argumentNames() const { return argumentNames_; }
    std::string description() const override;

private:
    std::vector<std::string> argumentNames_;
};

}  // namespace zova

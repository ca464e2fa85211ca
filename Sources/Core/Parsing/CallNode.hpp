#pragma once

#include <vector>

#include "Core/Parsing/ExprNode.hpp"

namespace zova {

// An identifier with an argument list ("scale(0.5)"); its name is the identifier.
class CallNode final : public ExprNode {
public:
    CallNode(std::string name, std::vector<ExprNodePtr> arguments)
        : ExprNode(std::move(name)), arguments_(std::move(arguments)) {}
    ~CallNode() override { releaseSubtrees(); }
    CallNode(const CallNode&) = delete;
    CallNode& operator=(const CallNode&) = delete;

    const std::vector<ExprNodePtr>& arguments() const { return arguments_; }
    std::string description() const override;

protected:
    void releaseChildren(std::vector<ExprNodePtr>& out) override;

private:
    std::vector<ExprNodePtr> arguments_;
};

}  // namespace zova

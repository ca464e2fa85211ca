#pragma once

#include <memory>

#include "Core/Parsing/ExprNode.hpp"
#include "Core/Parsing/PrototypeNode.hpp"

namespace zova {

// A prototype with a body; named after the prototype. The parser never makes one.
class FunctionNode final : public ExprNode {
public:
    // Both parts are required.
    FunctionNode(std::shared_ptr<PrototypeNode> prototype, ExprNodePtr body);
    ~FunctionNode() override { releaseSubtrees(); }
    FunctionNode(const FunctionNode&) = delete;
    FunctionNode& operator=(const FunctionNode&) = delete;

    const std::shared_ptr<PrototypeNode>& prototype() const { return prototype_; }
    const ExprNodePtr& body() const { return body_; }
    std::string description() const override;

protected:
    void releaseChildren(std::vector<ExprNodePtr>& out) override;

private:
    std::shared_ptr<PrototypeNode> prototype_;
    ExprNodePtr body_;
};

}  // namespace zova

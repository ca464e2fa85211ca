#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Parsing/SourceRange.hpp"

namespace zova {

// A node of a parsed modifier expression. Nodes compare by their textual description, so two
// trees are equal when they print the same.
class ExprNode {
public:
    explicit ExprNode(std::string name) : name_(std::move(name)) {}
    virtual ~ExprNode() = default;
    ExprNode(const ExprNode&) = delete;
    ExprNode& operator=(const ExprNode&) = delete;

    const std::string& name() const { return name_; }
    virtual std::string description() const;

    // The parser leaves every range empty (0..<0).
    SourceRange range;

    friend bool operator==(const ExprNode& lhs, const ExprNode& rhs) {
        return lhs.description() == rhs.description();
    }

protected:
    // Moves the node's children into `out`, leaving it childless.
    virtual void releaseChildren(std::vector<std::shared_ptr<ExprNode>>& out) { (void)out; }
    // Frees the subtrees only this node holds with a loop instead of nested destructors, so a
    // tree of any depth (a long chain of operators) is freed without running out of stack. Each
    // node with children calls it from its destructor.
    void releaseSubtrees() noexcept;

private:
    std::string name_;
};

using ExprNodePtr = std::shared_ptr<ExprNode>;

// The platform's array form: "[" descriptions joined by ", " "]".
std::string describeList(const std::vector<ExprNodePtr>& nodes);
// The same for texts, each quoted: ["a", "b"].
std::string describeList(const std::vector<std::string>& texts);

}  // namespace zova

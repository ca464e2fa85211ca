#include "Core/Parsing/ExprNode.hpp"

namespace zova {

std::string ExprNode::description() const { return "ExprNode(name: \"" + name_ + "\")"; }

void ExprNode::releaseSubtrees() noexcept {
    std::vector<ExprNodePtr> pending;
    releaseChildren(pending);
    while (!pending.empty()) {
        ExprNodePtr node = std::move(pending.back());
        pending.pop_back();
        // A node shared elsewhere stays whole; the last owner empties it before it goes, so
        // its own destructor finds nothing left to free.
        if (node && node.use_count() == 1) node->releaseChildren(pending);
    }
}

std::string describeList(const std::vector<ExprNodePtr>& nodes) {
    std::string text = "[";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) text += ", ";
        text += nodes[i]->description();
    }
    return text + "]";
}

std::string describeList(const std::vector<std::string>& texts) {
    std::string text = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) text += ", ";
        text += "\"" + texts[i] + "\"";
    }
    return text + "]";
}

}  // namespace zova

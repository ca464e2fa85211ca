#include "Core/Parsing/ExprNode.hpp"

namespace zova {

std::string ExprNode::description() const { return "ExprNode(name: \"" + name_ + "\")"; }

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

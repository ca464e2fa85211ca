/*
 * Moves the arguments out for loop-based freeing, leaving an empty list, and prints them in call
 * order through describeList().
 */
#include "Core/Parsing/CallNode.hpp"

namespace zova {

void CallNode::releaseChildren(std::vector<ExprNodePtr>& out) {
    for (ExprNodePtr& argument : arguments_) out.push_back(std::move(argument));
    arguments_.clear();
}

std::string CallNode::description() const {
    return "CallNode(name: \"" + name() + "\", arguments: " + describeList(arguments_) + ")";
}

}  // namespace zova

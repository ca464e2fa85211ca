#include "Core/Parsing/CallNode.hpp"

namespace zova {

std::string CallNode::description() const {
    return "CallNode(name: \"" + name() + "\", arguments: " + describeList(arguments_) + ")";
}

}  // namespace zova

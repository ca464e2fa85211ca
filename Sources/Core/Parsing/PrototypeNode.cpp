/*
 * Renders the node as text, its name put in quotes unescaped.
 */
#include "Core/Parsing/PrototypeNode.hpp"

namespace zova {

std::string PrototypeNode::description() const {
    return "PrototypeNode(name: \"" + name() + "\", argumentNames: " + describeList(argumentNames_) + ")";
}

}  // namespace zova

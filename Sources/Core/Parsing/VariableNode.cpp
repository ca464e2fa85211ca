/*
 * Renders the node as text, its name in quotes unescaped.
 */
#include "Core/Parsing/VariableNode.hpp"

namespace zova {

std::string VariableNode::description() const { return "VariableNode(name: \"" + name() + "\")"; }

}  // namespace zova

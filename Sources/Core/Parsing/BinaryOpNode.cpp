#include "Core/Parsing/BinaryOpNode.hpp"

namespace zova {

std::string BinaryOpNode::description() const {
    return "BinaryOpNode(name: \"" + name() + "\", lhs: " + lhs_->description() +
           ", rhs: " + rhs_->description() + ")";
}

}  // namespace zova

/*
 * Takes name and printed form from the same shortest text: 0.5 prints as "NumberNode(value: 0.5)".
 */
#include "Core/Parsing/NumberNode.hpp"

#include "Core/Parsing/FloatText.hpp"

namespace zova {

NumberNode::NumberNode(float value) : ExprNode(shortestDecimalText(value)), value_(value) {}

std::string NumberNode::description() const {
    return "NumberNode(value: " + shortestDecimalText(value_) + ")";
}

}  // namespace zova

#include "ui/UIGraphics.hpp"

#include <vector>

namespace ui {
namespace {

std::vector<CGContext*>& contextStack() {
    thread_local std::vector<CGContext*> stack;
    return stack;
}

}  // namespace

CGContext* UIGraphicsGetCurrentContext() { return contextStack().empty() ? nullptr : contextStack().back(); }

void UIGraphicsPushContext(CGContext& context) { contextStack().push_back(&context); }

void UIGraphicsPopContext() {
    if (!contextStack().empty()) contextStack().pop_back();
}

}  // namespace ui

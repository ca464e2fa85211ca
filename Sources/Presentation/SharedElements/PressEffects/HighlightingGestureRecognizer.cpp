#include "Presentation/SharedElements/PressEffects/HighlightingGestureRecognizer.hpp"

namespace zova {

HighlightingGestureRecognizer::HighlightingGestureRecognizer(Handler handler) : handler_(std::move(handler)) {
    addTarget([this](ui::UIGestureRecognizer& sender) { handleHighlighting(sender); });
}

void HighlightingGestureRecognizer::handleHighlighting(ui::UIGestureRecognizer& sender) {
    if (handler_) handler_(sender);
}

}  // namespace zova

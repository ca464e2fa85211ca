#include "Presentation/SharedElements/PressEffects/TapGestureRecognizer.hpp"

namespace zova {

TapGestureRecognizer::TapGestureRecognizer(Handler handler) : handler_(std::move(handler)) {
    addTarget([this](ui::UIGestureRecognizer&) { handleTap(); });
}

void TapGestureRecognizer::handleTap() {
    if (handler_) handler_();
}

}  // namespace zova

/*
 * Keeps an action's title and style, and runs its handler, if any, with itself as argument.
 */
#include "ui/UIAlertAction.hpp"

namespace ui {

UIAlertAction::UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler)
    : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

void UIAlertAction::perform() {
    if (handler_) handler_(*this);
}

}  // namespace ui

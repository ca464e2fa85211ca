#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIImage.hpp"

namespace ui {

class UIControl;

// A titled, optionally imaged handler that a control (or a menu) runs. Identity matters:
// controls remove an action by the object or by its identifier.
class UIAction {
public:
    using Handler = std::function<void(UIAction&)>;

    static std::shared_ptr<UIAction> make(std::string title, std::optional<UIImage> image,
                                          std::string identifier, Handler handler) {
        auto action = std::make_shared<UIAction>();
        action->title = std::move(title);
        action->image = std::move(image);
        action->identifier = std::move(identifier);
        action->handler_ = std::move(handler);
        return action;
    }
    static std::shared_ptr<UIAction> make(Handler handler) {
        return make({}, std::nullopt, {}, std::move(handler));
    }

    std::string title;
    std::optional<UIImage> image;
    std::string identifier;

    // The control that is running the action (empty outside a run).
    std::shared_ptr<UIControl> sender() const { return sender_.lock(); }

    void perform(const std::shared_ptr<UIControl>& sender) {
        sender_ = sender;
        if (handler_) handler_(*this);
        sender_.reset();
    }

private:
    Handler handler_;
    std::weak_ptr<UIControl> sender_;
};

}  // namespace ui

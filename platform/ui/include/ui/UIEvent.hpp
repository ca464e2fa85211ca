#pragma once

#include <memory>
#include <vector>

#include "ui/UITouch.hpp"

namespace ui {

class UIView;

enum class UIEventType { touches, presses };

// What the dispatcher hands responders and recognisers with each batch of touch changes:
// every touch that is down (changed or not) and the time of the batch.
class UIEvent {
public:
    UIEvent(UIEventType type, double timestamp, std::vector<std::shared_ptr<UITouch>> touches)
        : type_(type), timestamp_(timestamp), touches_(std::move(touches)) {}

    UIEventType type() const { return type_; }
    double timestamp() const { return timestamp_; }
    const std::vector<std::shared_ptr<UITouch>>& allTouches() const { return touches_; }
    // The touches that began in `view`.
    std::vector<std::shared_ptr<UITouch>> touches(const UIView& view) const {
        std::vector<std::shared_ptr<UITouch>> found;
        for (const auto& touch : touches_) {
            if (touch->view().get() == &view) found.push_back(touch);
        }
        return found;
    }

private:
    UIEventType type_;
    double timestamp_;
    std::vector<std::shared_ptr<UITouch>> touches_;
};

}  // namespace ui

#pragma once

#include <memory>

#include "ui/UIGestureRecognizer.hpp"

namespace foundation {
class Timer;
}

namespace ui {
class UIScrollView;
}

namespace ui::scroll {

// Holds a new touch back from a scroll view's content for a moment, so a drag that starts at
// once scrolls without the content ever hearing it. It never recognises: it fails when the
// moment is over or the finger lifts, and the held touches reach the content then.
class ScrollDelayGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr double delay = 0.15;

    explicit ScrollDelayGestureRecognizer(std::weak_ptr<UIScrollView> scrollView);
    ~ScrollDelayGestureRecognizer() override;

    // Whether the content has heard the current touches begin.
    bool contentHasTouches() const { return released_; }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    std::weak_ptr<UIScrollView> scrollView_;
    std::shared_ptr<foundation::Timer> timer_;
    bool released_ = false;

    void release();
};

}  // namespace ui::scroll

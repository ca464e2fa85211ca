#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/PressEffects/NonScrollableGestureRecognizer.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"

namespace zova {

// The press-highlight recogniser of views inside vertically scrolling content and of views
// that hold buttons: it gives way to a vertical drag, and as its own delegate it refuses a
// touch that starts on a button (a platform button or a `BottomButton`) inside its view, so
// the inner button gets the press instead.
class HighlightingNonScrollableGestureRecognizer : public NonScrollableGestureRecognizer {
public:
    using Handler = std::function<void(ui::UIGestureRecognizer&)>;

    explicit HighlightingNonScrollableGestureRecognizer(Handler handler);
    static std::shared_ptr<HighlightingNonScrollableGestureRecognizer> make(Handler handler);

    void handleHighlighting(ui::UIGestureRecognizer& sender);
    // Whether `touch` may start the press (the delegate's answer).
    bool shouldReceive(const ui::UITouch& touch) const;

private:
    class ButtonRefusal;
    Handler handler_;
    std::shared_ptr<ButtonRefusal> refusal_;
};

}  // namespace zova

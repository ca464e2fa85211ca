#include "Presentation/SharedElements/PressEffects/HighlightingNonScrollableGestureRecognizer.hpp"

#include "Presentation/SharedElements/PressEffects/SelfPressingView.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {

bool isButton(const ui::UIView& view) {
    return dynamic_cast<const ui::UIButton*>(&view) != nullptr ||
           dynamic_cast<const SelfPressingView*>(&view) != nullptr;
}

// Whether `point` (in `root`'s coordinates) lies on a button below `root`. Every frame is
// brought into `root`'s space first, so nested buttons are found where they are drawn.
bool pointOnInnerButton(const ui::UIView& root, const ui::UIView& view, ui::CGPoint point) {
    for (const auto& subview : view.subviews()) {
        if (isButton(*subview) && root.convertFrom(subview->bounds(), subview.get()).contains(point))
            return true;
        if (pointOnInnerButton(root, *subview, point)) return true;
    }
    return false;
}

}  // namespace

class HighlightingNonScrollableGestureRecognizer::ButtonRefusal : public ui::UIGestureRecognizerDelegate {
public:
    explicit ButtonRefusal(const HighlightingNonScrollableGestureRecognizer& owner) : owner_(owner) {}
    bool shouldReceive(ui::UIGestureRecognizer& /*recognizer*/, const ui::UITouch& touch) override {
        return owner_.shouldReceive(touch);
    }

private:
    const HighlightingNonScrollableGestureRecognizer& owner_;
};

HighlightingNonScrollableGestureRecognizer::HighlightingNonScrollableGestureRecognizer(Handler handler)
    : handler_(std::move(handler)), refusal_(std::make_shared<ButtonRefusal>(*this)) {
    delegate = refusal_;
    addTarget([this](ui::UIGestureRecognizer& sender) { handleHighlighting(sender); });
}

std::shared_ptr<HighlightingNonScrollableGestureRecognizer> HighlightingNonScrollableGestureRecognizer::make(
    Handler handler) {
    return std::make_shared<HighlightingNonScrollableGestureRecognizer>(std::move(handler));
}

void HighlightingNonScrollableGestureRecognizer::handleHighlighting(ui::UIGestureRecognizer& sender) {
    if (handler_) handler_(sender);
}

bool HighlightingNonScrollableGestureRecognizer::shouldReceive(const ui::UITouch& touch) const {
    const auto owner = view();
    if (!owner) return false;
    return !pointOnInnerButton(*owner, *owner, touch.location(owner.get()));
}

}  // namespace zova

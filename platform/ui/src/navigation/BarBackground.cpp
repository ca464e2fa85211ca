/*
 * Rebuilds a bar's background from scratch on each call: both views are emptied, then refilled
 * from the appearance. Effect, colour and image are stacked in that order, so a later layer lies
 * over an earlier one.
 */
#include "BarBackground.hpp"

#include "ui/UIImageView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace ui {
namespace {

void clear(UIView& view) {
    // Held as a copy, because removing a subview changes the view's own list during the loop.
    auto subviews = view.subviews();
    for (const auto& subview : subviews) subview->removeFromSuperview();
    view.setBackgroundColor(std::nullopt);
}

void fill(UIView& container, const std::shared_ptr<UIView>& view) {
    // Layers follow the container's later size changes and take no touches themselves.
    view->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    view->setFrame(container.bounds());
    view->isUserInteractionEnabled = false;
    container.addSubview(view);
}

}  // namespace

void applyBarBackground(UIView& background, UIView& shadow, const UIBarAppearance& appearance) {
    clear(background);
    if (appearance.backgroundEffect)
        fill(background, UIVisualEffectView::make(UIBlurEffect::make(*appearance.backgroundEffect)));
    if (appearance.backgroundColor) {
        auto tint = UIView::make();
        tint->setBackgroundColor(appearance.backgroundColor);
        fill(background, tint);
    }
    if (appearance.backgroundImage && !appearance.backgroundImage->isEmpty())
        fill(background, UIImageView::make(appearance.backgroundImage));
    // The image wins over the colour; with neither, the hairline stays empty.
    clear(shadow);
    if (appearance.shadowImage && !appearance.shadowImage->isEmpty())
        fill(shadow, UIImageView::make(appearance.shadowImage));
    else if (appearance.shadowColor)
        shadow.setBackgroundColor(appearance.shadowColor);
}

}  // namespace ui

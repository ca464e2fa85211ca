/*
 * Draws a row of equally wide tab buttons over a background and a hairline shadow, and reports
 * taps through itemTapped. Changes to items or colours only set dirty_ and request layout; the
 * next layoutSubviews() rebuilds the buttons once, however many changes came before it. Selection
 * is the exception and is applied to the existing buttons directly. Callbacks hold the bar weakly,
 * because the bar itself owns the buttons that store them.
 */
#include "ui/UITabBar.hpp"

#include <algorithm>

#include "BarBackground.hpp"
#include "TabBarButton.hpp"

namespace ui {

UITabBar::UITabBar() : UIView(CGRect{0, 0, 0, height}) {
    backgroundView_ = UIView::make();
    backgroundView_->isUserInteractionEnabled = false;
    shadowView_ = UIView::make();
    shadowView_->isUserInteractionEnabled = false;
}

void UITabBar::contentChanged() {
    dirty_ = true;
    setNeedsLayout();
}

void UITabBar::setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool) {
    std::erase(items, nullptr);
    // Old handlers are cleared before new ones are set. In the reverse order, an item present in
    // both lists would end up without a handler.
    for (const auto& old : items_) old->setChangeHandler(nullptr);
    items_ = std::move(items);
    // shared_from_this() needs a bar that is already owned by a shared_ptr, so this cannot run
    // from the constructor.
    std::weak_ptr<UITabBar> weak = std::static_pointer_cast<UITabBar>(shared_from_this());
    for (const auto& item : items_)
        item->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->contentChanged();
        });
    // A selection that is missing from the new list is dropped, leaving no tab selected until
    // setSelectedItem() is called.
    if (auto selected = selectedItem();
        selected && std::find(items_.begin(), items_.end(), selected) == items_.end())
        selected_.reset();
    contentChanged();
}

void UITabBar::setSelectedItem(const std::shared_ptr<UITabBarItem>& item) {
    // Null is accepted and deselects every button; an item outside the list is ignored. Callers
    // replacing both must therefore set the items first.
    if (item && std::find(items_.begin(), items_.end(), item) == items_.end()) return;
    selected_ = item;
    for (const auto& button : buttons_) {
        auto* tab = static_cast<TabBarButton*>(button.get());
        tab->setSelected(tab->item() == item);
    }
}

void UITabBar::setUnselectedItemTintColor(std::optional<UIColor> color) {
    unselectedTint_ = std::move(color);
    contentChanged();
}

void UITabBar::setBarTintColor(std::optional<UIColor> color) {
    barTint_ = std::move(color);
    contentChanged();
}

void UITabBar::setTranslucent(bool translucent) {
    translucent_ = translucent;
    contentChanged();
}

void UITabBar::setStandardAppearance(std::optional<UITabBarAppearance> appearance) {
    standard_ = std::move(appearance);
    contentChanged();
}

void UITabBar::setScrollEdgeAppearance(std::optional<UITabBarAppearance> appearance) {
    scrollEdge_ = std::move(appearance);
    contentChanged();
}

UITabBarAppearance UITabBar::effectiveAppearance() const {
    // An explicit standard appearance wins outright, and the tint and translucency settings are
    // then not consulted. Otherwise a tint gives the background colour, at 0.85 alpha when
    // translucent, or unchanged and without the effect when not.
    if (standard_) return *standard_;
    UITabBarAppearance appearance;
    if (barTint_) {
        appearance.backgroundColor = translucent_ ? barTint_->withAlphaComponent(0.85) : *barTint_;
        if (!translucent_) appearance.backgroundEffect.reset();
    } else if (!translucent_) {
        appearance.configureWithOpaqueBackground();
    }
    return appearance;
}

std::shared_ptr<UIControl> UITabBar::buttonForItem(const UITabBarItem& item) const {
    // Finds buttons from the last rebuild, so an item set since then yields null until layout has
    // run.
    for (const auto& button : buttons_)
        if (static_cast<TabBarButton*>(button.get())->item().get() == &item) return button;
    return nullptr;
}

void UITabBar::rebuild() {
    // Cleared first, so a change reported while the buttons are being rebuilt marks the bar dirty
    // again and is not lost.
    dirty_ = false;
    const auto appearance = effectiveAppearance();
    applyBarBackground(*backgroundView_, *shadowView_, appearance);
    for (const auto& button : buttons_) button->removeFromSuperview();
    buttons_.clear();
    const TabBarButton::Look look{tintColor(), unselectedTint_.value_or(UIColor::systemGray()),
                                  appearance.stackedLayoutAppearance};
    auto selected = selectedItem();
    std::weak_ptr<UITabBar> weak = std::static_pointer_cast<UITabBar>(shared_from_this());
    for (const auto& item : items_) {
        auto button = std::make_shared<TabBarButton>(item, look);
        // New buttons take their state from the stored selection, which covers a selection made
        // while the old buttons were still in place.
        button->setSelected(item == selected);
        button->addTarget(
            [weak, item = std::weak_ptr(item)](UIControl&) {
                auto bar = weak.lock();
                auto tapped = item.lock();
                if (bar && tapped && bar->itemTapped) {
                    // The handler is copied before the call, so it stays alive even if it replaces
                    // or clears itemTapped while running.
                    auto tappedHandler = bar->itemTapped;
                    tappedHandler(*tapped);
                }
            },
            UIControlEvents::touchUpInside);
        buttons_.push_back(button);
        addSubview(button);
    }
}

void UITabBar::layoutSubviews() {
    UIView::layoutSubviews();
    // Views cannot take subviews while they are being made, so the parts join on the first pass.
    if (!backgroundView_->superview()) {
        insertSubview(backgroundView_, 0);
        insertSubview(shadowView_, 1);
    }
    // Rebuilding comes before the frames are set, so that new buttons are placed in this same
    // pass.
    if (dirty_) rebuild();
    const CGRect b = bounds();
    backgroundView_->setFrame(b);
    // A scale of 0 would divide by zero, so it counts as 1. At scale 2 the shadow is 0.5 points
    // high and starts at -0.5, just above the bar.
    const CGFloat scale = traitCollection().displayScale > 0 ? traitCollection().displayScale : 1;
    shadowView_->setFrame({0, -1 / scale, b.width(), 1 / scale});
    // Without buttons the width below would be a division by zero.
    if (buttons_.empty()) return;
    // A bar 400 wide with 4 buttons gives each 100, so the third starts at 200. Buttons use the
    // fixed height, not that of the bounds, so extra space at the bottom of a taller bar stays
    // free.
    const CGFloat width = b.width() / static_cast<CGFloat>(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFrame({width * static_cast<CGFloat>(i), 0, width, height});
}

}  // namespace ui

/*
 * Stores what one screen contributes to a navigation bar and tells a single observer when any of
 * it is replaced. Setters save the new value and then call changed(), which runs the stored
 * handler. The bar button items share that handler, so an edit inside a button reaches the same
 * observer as an edit here. Setters that can compare cheaply return early when the value is the
 * same.
 */
#include "ui/UINavigationItem.hpp"

namespace ui {

void UINavigationItem::changed() {
    // Calling an empty std::function throws, so an item without an observer stays silent.
    if (changeHandler_) changeHandler_();
}

void UINavigationItem::attachButtons() {
    auto attach = [this](const std::shared_ptr<UIBarButtonItem>& item) {
        // The back item may be null, unlike entries of the two lists. An empty handler is passed
        // on too, which detaches the buttons.
        if (item) item->setChangeHandler(changeHandler_);
    };
    for (const auto& item : left_) attach(item);
    for (const auto& item : right_) attach(item);
    attach(backItem_);
}

void UINavigationItem::setChangeHandler(std::function<void()> handler) {
    changeHandler_ = std::move(handler);
    attachButtons();
}

void UINavigationItem::setTitle(std::string title) {
    if (title == title_) return;
    title_ = std::move(title);
    changed();
}

void UINavigationItem::setFallbackTitle(std::string title) {
    if (title == fallbackTitle_) return;
    fallbackTitle_ = std::move(title);
    changed();
}

void UINavigationItem::setTitleView(std::shared_ptr<UIView> view) {
    if (view == titleView_) return;
    titleView_ = std::move(view);
    changed();
}

void UINavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool) {
    // Nulls are dropped here so that left_ never holds one. The buttons are wired before
    // changed(), so an observer that runs at once finds them connected.
    std::erase(items, nullptr);
    left_ = std::move(items);
    attachButtons();
    changed();
}

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated) {
    // A null item becomes an empty list and so clears the side.
    setLeftBarButtonItems(
        item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<UIBarButtonItem>>{}, animated);
}

void UINavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool) {
    std::erase(items, nullptr);
    right_ = std::move(items);
    attachButtons();
    changed();
}

void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated) {
    setRightBarButtonItems(
        item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<UIBarButtonItem>>{}, animated);
}

void UINavigationItem::setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    backItem_ = std::move(item);
    attachButtons();
    changed();
}

void UINavigationItem::setBackButtonTitle(std::optional<std::string> title) {
    // The optional is compared as a whole, so nullopt and an empty string count as different
    // values.
    if (title == backTitle_) return;
    backTitle_ = std::move(title);
    changed();
}

void UINavigationItem::setHidesBackButton(bool hides, bool) {
    if (hides == hidesBack_) return;
    hidesBack_ = hides;
    changed();
}

void UINavigationItem::setStandardAppearance(std::optional<UINavigationBarAppearance> appearance) {
    // Appearances are not compared, so storing an equal one still notifies.
    standard_ = std::move(appearance);
    changed();
}

void UINavigationItem::setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance) {
    scrollEdge_ = std::move(appearance);
    changed();
}

void UINavigationItem::setCompactAppearance(std::optional<UINavigationBarAppearance> appearance) {
    compact_ = std::move(appearance);
    changed();
}

}  // namespace ui

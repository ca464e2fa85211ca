/*
 * Builds tab bar items and reports edits to them: each setter here returns early when the new
 * value equals the old one, otherwise stores it and calls changed().
 */
#include "ui/UITabBarItem.hpp"

namespace ui {

std::shared_ptr<UITabBarItem> UITabBarItem::make(std::string title, std::optional<UIImage> image,
                                                 std::optional<UIImage> selectedImage) {
    auto item = std::make_shared<UITabBarItem>();
    item->setTitle(std::move(title));
    item->setImage(std::move(image));
    // Written straight to the field, since the item is new and not yet handed out, so this value
    // doesn't go through setSelectedImage() and its changed() call.
    item->selectedImage_ = std::move(selectedImage);
    return item;
}

std::shared_ptr<UITabBarItem> UITabBarItem::make(std::string title, std::optional<UIImage> image, int tag) {
    auto item = make(std::move(title), std::move(image));
    item->tag = tag;
    return item;
}

void UITabBarItem::setSelectedImage(std::optional<UIImage> image) {
    if (image == selectedImage_) return;
    selectedImage_ = std::move(image);
    changed();
}

void UITabBarItem::setBadgeValue(std::optional<std::string> value) {
    if (value == badgeValue_) return;
    badgeValue_ = std::move(value);
    changed();
}

void UITabBarItem::setBadgeColor(std::optional<UIColor> color) {
    if (color == badgeColor_) return;
    badgeColor_ = std::move(color);
    changed();
}

}  // namespace ui

/*
 * Holds a bar item's title, image, enabled flag and per-state title attributes, and calls
 * changed() after an edit; the first three setters skip that call when the value is equal.
 */
#include "ui/UIBarItem.hpp"

namespace ui {

void UIBarItem::setTitle(std::string title) {
    if (title == title_) return;
    title_ = std::move(title);
    changed();
}

void UIBarItem::setImage(std::optional<UIImage> image) {
    if (image == image_) return;
    image_ = std::move(image);
    changed();
}

void UIBarItem::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed();
}

void UIBarItem::setTitleTextAttributes(std::optional<TextAttributes> attributes, UIControlState state) {
    if (attributes)
        attributes_[state] = std::move(*attributes);
    else
        attributes_.erase(state);
    changed();
}

// Looks for the exact state first, then for `normal`, and gives nothing when neither was set.
std::optional<TextAttributes> UIBarItem::titleTextAttributes(UIControlState state) const {
    if (auto it = attributes_.find(state); it != attributes_.end()) return it->second;
    if (auto it = attributes_.find(UIControlState::normal); it != attributes_.end()) return it->second;
    return std::nullopt;
}

}  // namespace ui

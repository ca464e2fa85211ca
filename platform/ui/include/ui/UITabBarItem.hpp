#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/UIBarItem.hpp"
#include "ui/UIColor.hpp"

namespace ui {

// A tab's button on the tab bar: title, image (and the image while selected), a badge.
// The tab bar showing the item redraws it after every change.
class UITabBarItem : public UIBarItem, public std::enable_shared_from_this<UITabBarItem> {
public:
    UITabBarItem() = default;
    static std::shared_ptr<UITabBarItem> make(std::string title, std::optional<UIImage> image,
                                              std::optional<UIImage> selectedImage = std::nullopt);
    static std::shared_ptr<UITabBarItem> make(std::string title, std::optional<UIImage> image, int tag);

    // None: the image.
    const std::optional<UIImage>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::optional<UIImage> image);
    // The text in the badge (none: no badge; empty: a dot).
    const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value);
    // None: the platform's red.
    const std::optional<UIColor>& badgeColor() const { return badgeColor_; }
    void setBadgeColor(std::optional<UIColor> color);

private:
    std::optional<UIImage> selectedImage_;
    std::optional<std::string> badgeValue_;
    std::optional<UIColor> badgeColor_;
};

}  // namespace ui

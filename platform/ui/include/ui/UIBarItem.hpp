#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/TextAttributes.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// What bar button items and tab bar items share: a title, an image, an enabled flag, a tag and
// per-state title attributes. Whoever shows the item (a navigation bar, a tab bar) hears of
// every change through the change handler and redraws on its next layout pass.
class UIBarItem {
public:
    UIBarItem() = default;
    virtual ~UIBarItem() = default;
    UIBarItem(const UIBarItem&) = delete;
    UIBarItem& operator=(const UIBarItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::optional<UIImage>& image() const { return image_; }
    void setImage(std::optional<UIImage> image);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tag = 0;
    std::string accessibilityLabel;

    // The attributes of the title in `state` (normal's where the state has none).
    void setTitleTextAttributes(std::optional<TextAttributes> attributes, UIControlState state);
    std::optional<TextAttributes> titleTextAttributes(UIControlState state) const;

    // Internal: the bar showing the item.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

protected:
    void changed() const {
        if (changeHandler_) changeHandler_();
    }

private:
    std::string title_;
    std::optional<UIImage> image_;
    bool enabled_ = true;
    std::map<UIControlState, TextAttributes> attributes_;
    std::function<void()> changeHandler_;
};

}  // namespace ui

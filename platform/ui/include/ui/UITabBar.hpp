#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/UIControl.hpp"
#include "ui/UITabBarAppearance.hpp"
#include "ui/UITabBarItem.hpp"
#include "ui/UIView.hpp"

namespace ui {

// The row of tab buttons along the bottom: each item's image over its title, tinted when
// selected, with its badge at the image's top right. The bar's own height is `height`; it
// grows by the bottom safe area (the home indicator) beneath the buttons.
class UITabBar : public UIView {
public:
    static constexpr CGFloat height = 49;
    static constexpr CGFloat iconSize = 25;
    static constexpr CGFloat badgeHeight = 18;

    UITabBar();
    static std::shared_ptr<UITabBar> make() { return std::make_shared<UITabBar>(); }

    const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool animated = false);
    std::shared_ptr<UITabBarItem> selectedItem() const { return selected_.lock(); }
    void setSelectedItem(const std::shared_ptr<UITabBarItem>& item);

    // Unselected buttons' colour (none: grey); selected ones use the tint colour.
    const std::optional<UIColor>& unselectedItemTintColor() const { return unselectedTint_; }
    void setUnselectedItemTintColor(std::optional<UIColor> color);
    const std::optional<UIColor>& barTintColor() const { return barTint_; }
    void setBarTintColor(std::optional<UIColor> color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    const std::optional<UITabBarAppearance>& standardAppearance() const { return standard_; }
    void setStandardAppearance(std::optional<UITabBarAppearance> appearance);
    const std::optional<UITabBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
    void setScrollEdgeAppearance(std::optional<UITabBarAppearance> appearance);
    UITabBarAppearance effectiveAppearance() const;

    // Run when a button is tapped (the tab bar controller decides what happens).
    std::function<void(UITabBarItem&)> itemTapped;

    // The button showing `item` (after the bar's layout pass).
    std::shared_ptr<UIControl> buttonForItem(const UITabBarItem& item) const;

    void layoutSubviews() override;
    void tintColorDidChange() override { contentChanged(); }

private:
    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::weak_ptr<UITabBarItem> selected_;
    std::optional<UIColor> unselectedTint_;
    std::optional<UIColor> barTint_;
    bool translucent_ = true;
    std::optional<UITabBarAppearance> standard_;
    std::optional<UITabBarAppearance> scrollEdge_;
    bool dirty_ = true;
    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UIView> shadowView_;
    std::vector<std::shared_ptr<UIControl>> buttons_;

    void contentChanged();
    void rebuild();
};

}  // namespace ui

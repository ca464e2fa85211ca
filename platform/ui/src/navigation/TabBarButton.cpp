/*
 * Draws one tab as an icon, a title and a badge, keeping what they show apart from where they sit.
 * The constructor and each reported state change run refresh(), which copies the item's values and
 * the colours for the current state into the three views and then asks for layout.
 * layoutSubviews() attaches the views and sets their frames, reading the badge's text and hidden
 * flag that refresh() left behind.
 */
#include "TabBarButton.hpp"

#include <algorithm>

#include "ui/UITabBar.hpp"

namespace ui {

TabBarButton::TabBarButton(std::shared_ptr<UITabBarItem> item, Look look)
    : item_(std::move(item)), look_(std::move(look)) {
    icon_->contentMode = UIViewContentMode::scaleAspectFit;
    // The parts refuse touches so that a tap on any of them lands on the button itself.
    icon_->isUserInteractionEnabled = false;
    title_->setFont(UIFont::systemFont(10, UIFontWeight::medium));
    title_->setTextAlignment(NSTextAlignment::center);
    title_->isUserInteractionEnabled = false;
    badge_->setFont(UIFont::systemFont(13));
    badge_->setTextAlignment(NSTextAlignment::center);
    badge_->setClipsToBounds(true);
    badge_->isUserInteractionEnabled = false;
    accessibilityLabel = item_->accessibilityLabel.empty() ? item_->title() : item_->accessibilityLabel;
    setEnabled(item_->isEnabled());
    refresh();
}

void TabBarButton::refresh() {
    const auto& states = look_.appearance;
    // Disabled wins over selected here, while `base` and the image below still follow the
    // selection.
    const auto& state = !isEnabled() ? states.disabled : isSelected() ? states.selected : states.normal;
    const UIColor base = isSelected() ? look_.selectedColor : look_.normalColor;
    const UIColor iconColor = state.iconColor.value_or(base);
    auto image = isSelected() && item_->selectedImage() ? item_->selectedImage() : item_->image();
    icon_->setImage(image);
    icon_->setTintColor(iconColor);
    title_->setText(item_->title());
    title_->setFont(state.titleTextAttributes.font.value_or(UIFont::systemFont(10, UIFontWeight::medium)));
    // Without a title colour the title takes the icon's resolved colour, so setting just
    // `iconColor` recolours both.
    title_->setTextColor(state.titleTextAttributes.foregroundColor.value_or(iconColor));
    const auto& badge = item_->badgeValue();
    badge_->setHidden(!badge.has_value());
    badge_->setText(badge.value_or(""));
    badge_->setBackgroundColor(item_->badgeColor()
                                   ? item_->badgeColor()
                                   : state.badgeBackgroundColor.value_or(UIColor::systemRed()));
    badge_->setTextColor(state.badgeTextColor.value_or(UIColor::white()));
    setNeedsLayout();
}

void TabBarButton::layoutSubviews() {
    UIControl::layoutSubviews();
    // Views cannot take subviews while they are being made, so the parts join on the first pass.
    if (!icon_->superview()) {
        addSubview(icon_);
        addSubview(title_);
        addSubview(badge_);
    }
    const CGRect b = bounds();
    const CGFloat iconTop = 6;
    const CGRect icon{(b.width() - UITabBar::iconSize) / 2, iconTop, UITabBar::iconSize, UITabBar::iconSize};
    icon_->setFrame(icon);
    title_->setFrame({0, icon.maxY() + 2, b.width(), 12});
    if (!badge_->isHidden()) {
        // An empty badge text is still a badge: a dot 10 by 10. Text 30 wide asks for a width of
        // 40, and the width never drops below the height, so the ends stay round.
        const CGFloat h = badge_->text().empty() ? 10 : UITabBar::badgeHeight;
        const CGFloat w =
            badge_->text().empty() ? 10 : std::max(h, badge_->intrinsicContentSize().width + 10);
        badge_->setFrame({icon.maxX() - h / 2, icon.minY() - 3, w, h});
        badge_->layer()->setCornerRadius(h / 2);
    }
}

}  // namespace ui

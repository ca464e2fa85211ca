#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINavigationBarAppearance.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIView.hpp"

namespace ui {

enum class UIBarStyle { defaultStyle, black };
enum class UIBarMetrics { defaultMetrics, compact };

// The bar across the top of a navigation stack: the top item's title (or title view) in the
// middle, its buttons on either side and a back button to the item below it, over the
// background its appearance asks for. The background reaches up behind the status bar.
//
// Appearance: the top item's appearance over the bar's own; at the scroll edge the scroll-edge
// appearance (or, when none is set, the standard one with a transparent background). A bar
// given no appearance at all draws from the older properties (bar tint, translucency,
// background and shadow images).
class UINavigationBar : public UIView {
public:
    // The bar's height: 54 points from system version 26 on (the main screen's), 44 before.
    static constexpr CGFloat classicHeight = 44;
    static constexpr CGFloat glassHeight = 54;
    static CGFloat height();
    static constexpr CGFloat sideMargin = 16;
    static constexpr CGFloat itemSpacing = 8;
    // Back titles longer than this many characters become "Back".
    static constexpr std::size_t longestBackTitle = 14;
    static constexpr double itemTransitionDuration = 0.3;

    UINavigationBar();
    static std::shared_ptr<UINavigationBar> make() { return std::make_shared<UINavigationBar>(); }

    const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool animated = false);
    void pushItem(std::shared_ptr<UINavigationItem> item, bool animated = false);
    std::shared_ptr<UINavigationItem> popItem(bool animated = false);
    std::shared_ptr<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::shared_ptr<UINavigationItem> backItem() const {
        return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
    }

    // The older look properties.
    UIBarStyle barStyle() const { return barStyle_; }
    void setBarStyle(UIBarStyle style);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    const std::optional<UIColor>& barTintColor() const { return barTint_; }
    void setBarTintColor(std::optional<UIColor> color);
    const std::optional<TextAttributes>& titleTextAttributes() const { return titleAttributes_; }
    void setTitleTextAttributes(std::optional<TextAttributes> attributes);
    // An empty image makes the background transparent.
    void setBackgroundImage(std::optional<UIImage> image,
                            UIBarMetrics metrics = UIBarMetrics::defaultMetrics);
    const std::optional<UIImage>& backgroundImage(UIBarMetrics = UIBarMetrics::defaultMetrics) const {
        return backgroundImage_;
    }
    // An empty image removes the hairline.
    const std::optional<UIImage>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::optional<UIImage> image);
    const std::optional<UIImage>& backIndicatorImage() const { return backIndicator_; }
    void setBackIndicatorImage(std::optional<UIImage> image);
    std::optional<UIImage> backIndicatorTransitionMaskImage;
    bool prefersLargeTitles = false;

    // The appearance objects (none set: the older properties decide).
    const std::optional<UINavigationBarAppearance>& standardAppearance() const { return standard_; }
    void setStandardAppearance(std::optional<UINavigationBarAppearance> appearance);
    const std::optional<UINavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
    void setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance);
    const std::optional<UINavigationBarAppearance>& compactAppearance() const { return compact_; }
    void setCompactAppearance(std::optional<UINavigationBarAppearance> appearance);
    // Whether the content below sits at its top edge (a fresh screen does).
    bool isAtScrollEdge() const { return atScrollEdge_; }
    void setAtScrollEdge(bool atEdge);
    // What the bar draws now.
    UINavigationBarAppearance effectiveAppearance() const;

    // Run when the back button is tapped (the navigation controller pops).
    std::function<void()> backAction;

    // The views the bar shows now (after its layout pass): for hit tests and tests.
    std::shared_ptr<UIButton> backButton() const { return backButton_; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_; }
    // The view showing `item` (its custom view, or the button made for it), if shown.
    std::shared_ptr<UIView> viewForItem(const UIBarButtonItem& item) const;
    // The back button's title as it is shown (empty when there is no back button).
    std::string backButtonTitle() const;

    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override { return {noIntrinsicMetric, height()}; }
    void tintColorDidChange() override;

private:
    struct Shown {
        std::shared_ptr<UIBarButtonItem> item;
        std::shared_ptr<UIView> view;
    };

    std::vector<std::shared_ptr<UINavigationItem>> items_;
    UIBarStyle barStyle_ = UIBarStyle::defaultStyle;
    bool translucent_ = true;
    std::optional<UIColor> barTint_;
    std::optional<TextAttributes> titleAttributes_;
    std::optional<UIImage> backgroundImage_;
    std::optional<UIImage> shadowImage_;
    std::optional<UIImage> backIndicator_;
    std::optional<UINavigationBarAppearance> standard_;
    std::optional<UINavigationBarAppearance> scrollEdge_;
    std::optional<UINavigationBarAppearance> compact_;
    bool atScrollEdge_ = true;

    bool contentDirty_ = true;
    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UIView> shadowView_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UIButton> backButton_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIView> titleView_;
    std::vector<Shown> left_;
    std::vector<Shown> right_;

    void contentChanged();
    void watchItems();
    void rebuild();
    void rebuildBackground(const UINavigationBarAppearance& appearance);
    std::shared_ptr<UIView> makeView(const std::shared_ptr<UIBarButtonItem>& item);
    bool anyAppearanceSet() const;
    UINavigationBarAppearance legacyAppearance() const;
    void placeContent();
};

}  // namespace ui

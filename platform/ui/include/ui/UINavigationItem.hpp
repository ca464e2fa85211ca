#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationBarAppearance.hpp"
#include "ui/UIView.hpp"

namespace ui {

// What the navigation bar shows while a controller is on top: its title (or a title view),
// the buttons on either side, and how the back button to it looks from the screen above.
// The bar showing the item hears of every change and redraws on its next layout pass.
class UINavigationItem : public std::enable_shared_from_this<UINavigationItem> {
public:
    enum class LargeTitleDisplayMode { automatic, always, never };

    explicit UINavigationItem(std::string title = {}) : title_(std::move(title)) {}
    UINavigationItem(const UINavigationItem&) = delete;
    UINavigationItem& operator=(const UINavigationItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view);

    // Left to right on the leading side; right to left (the first outermost) on the trailing side.
    const std::vector<std::shared_ptr<UIBarButtonItem>>& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool animated = false);
    std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const {
        return left_.empty() ? nullptr : left_.front();
    }
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<UIBarButtonItem>>& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items, bool animated = false);
    std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const {
        return right_.empty() ? nullptr : right_.front();
    }
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false);
    // With a left item, the back button still shows.
    bool leftItemsSupplementBackButton = false;

    // The back button the screen above shows to come back here: this item, else the title
    // given here, else this item's title (or "Back" when that is too long or empty).
    const std::shared_ptr<UIBarButtonItem>& backBarButtonItem() const { return backItem_; }
    void setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    const std::optional<std::string>& backButtonTitle() const { return backTitle_; }
    void setBackButtonTitle(std::optional<std::string> title);
    bool hidesBackButton() const { return hidesBack_; }
    void setHidesBackButton(bool hides, bool animated = false);

    LargeTitleDisplayMode largeTitleDisplayMode = LargeTitleDisplayMode::automatic;

    // Appearances for this screen, over the bar's own.
    const std::optional<UINavigationBarAppearance>& standardAppearance() const { return standard_; }
    void setStandardAppearance(std::optional<UINavigationBarAppearance> appearance);
    const std::optional<UINavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
    void setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance);
    const std::optional<UINavigationBarAppearance>& compactAppearance() const { return compact_; }
    void setCompactAppearance(std::optional<UINavigationBarAppearance> appearance);

    // The title the bar shows: the item's own, else the fallback (its controller's title, set
    // by the navigation controller).
    const std::string& displayedTitle() const { return title_.empty() ? fallbackTitle_ : title_; }
    void setFallbackTitle(std::string title);

    // Internal: the bar showing the item (and its buttons).
    void setChangeHandler(std::function<void()> handler);

private:
    std::string title_;
    std::string fallbackTitle_;
    std::shared_ptr<UIView> titleView_;
    std::vector<std::shared_ptr<UIBarButtonItem>> left_;
    std::vector<std::shared_ptr<UIBarButtonItem>> right_;
    std::shared_ptr<UIBarButtonItem> backItem_;
    std::optional<std::string> backTitle_;
    bool hidesBack_ = false;
    std::optional<UINavigationBarAppearance> standard_;
    std::optional<UINavigationBarAppearance> scrollEdge_;
    std::optional<UINavigationBarAppearance> compact_;
    std::function<void()> changeHandler_;

    void changed();
    void attachButtons();
};

}  // namespace ui

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "ui/CGSize.hpp"

namespace ui {
class UILabel;
class UIFont;
class UIView;
}  // namespace ui

namespace zova {

// A child screen of the session overview: a transparent column of views, one under the other,
// laid out by frames inside the overview's horizontal insets. Its scroll-stack row takes the
// column's height, so a child that changes its content asks the stack to reload its row.
class OverviewChildViewController : public ZovaStyledViewController, public ScrollStackContainableController {
public:
    // One view of the column: the gap above it; a fixed size centres it, otherwise it takes
    // the inset width and the height it fits (or `height` when that is set).
    struct Item {
        std::shared_ptr<ui::UIView> view;
        ui::CGFloat spacingAbove = 0;
        std::optional<ui::CGSize> fixedSize;
        std::optional<ui::CGFloat> height;

        static Item fill(std::shared_ptr<ui::UIView> view, ui::CGFloat spacingAbove = 0,
                         std::optional<ui::CGFloat> height = std::nullopt) {
            return {std::move(view), spacingAbove, std::nullopt, height};
        }
        static Item centred(std::shared_ptr<ui::UIView> view, ui::CGFloat spacingAbove, ui::CGSize size) {
            return {std::move(view), spacingAbove, size, std::nullopt};
        }
    };

    // 47 points on phones, 103 on other devices.
    static ui::CGFloat horizontalInset();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::optional<ScrollStackControllerSize> sizeForAxis(ui::NSLayoutConstraintAxis axis, ScrollStackRow& row,
                                                         ScrollStack& stack) override;
    void reloadContent(ScrollStack&, ScrollStackRow&, bool) override {}

    // The column's height at `width`.
    ui::CGFloat contentHeight(ui::CGFloat width) const;

protected:
    // The children's text style: white, centred, wrapping over as many lines as it needs, at
    // `alpha` (some captions are dimmed).
    static std::shared_ptr<ui::UILabel> whiteCentredLabel(const ui::UIFont& font, double alpha = 1);
    // The views shown now, in order (hidden views are left out by the child).
    virtual std::vector<Item> items() const = 0;
    // The gap under the last view.
    virtual ui::CGFloat bottomSpacing() const { return 57; }

private:
    ui::CGFloat layout(ui::CGFloat width, bool apply) const;
};

}  // namespace zova

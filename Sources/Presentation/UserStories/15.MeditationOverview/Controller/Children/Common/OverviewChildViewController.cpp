/*
 * Stacks a child's views in one column and reports the column's height to the scroll stack. A
 * single routine, layout, serves both needs: sizeForAxis runs it through contentHeight to measure,
 * and viewDidLayoutSubviews runs it again to place the frames. Subclasses supply the views through
 * items() and may change the gap at the end.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"

#include <algorithm>
#include <limits>

#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIFont.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIView.hpp"

namespace zova {

ui::CGFloat OverviewChildViewController::horizontalInset() {
    return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone ? 47 : 103;
}

std::shared_ptr<ui::UILabel> OverviewChildViewController::whiteCentredLabel(const ui::UIFont& font,
                                                                            double alpha) {
    auto label = std::make_shared<ui::UILabel>();
    label->setFont(font);
    label->setTextColor(ui::UIColor::white());
    label->setTextAlignment(ui::NSTextAlignment::center);
    label->setNumberOfLines(0);
    label->setAlpha(alpha);
    return label;
}

void OverviewChildViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
}

void OverviewChildViewController::viewDidLayoutSubviews() {
    ZovaStyledViewController::viewDidLayoutSubviews();
    layout(view()->bounds().width(), true);
}

std::optional<ScrollStackControllerSize> OverviewChildViewController::sizeForAxis(
    ui::NSLayoutConstraintAxis axis, ScrollStackRow&, ScrollStack& stack) {
    if (axis != ui::NSLayoutConstraintAxis::vertical) return std::nullopt;
    // Before its first layout the stack has no width, so the screen's width stands in; a zero
    // width would make wrapped text measure wrongly.
    const ui::CGFloat width =
        stack.bounds().width() > 0 ? stack.bounds().width() : ui::UIScreen::main()->bounds().width();
    return ScrollStackControllerSize::fixed(contentHeight(width));
}

ui::CGFloat OverviewChildViewController::contentHeight(ui::CGFloat width) const {
    return layout(width, false);
}

// Both passes must share this arithmetic, or the row's height would not match the placed views.
// Gaps of 10 and 12 over views 20 and 40 high, with 57 below, give 139. An empty column is just
// bottomSpacing() high.
ui::CGFloat OverviewChildViewController::layout(ui::CGFloat width, bool apply) const {
    const ui::CGFloat inset = horizontalInset();
    // On a phone, width 375 gives 375 - 94 = 281; widths under 94 are held at 0 instead of going
    // negative.
    const ui::CGFloat columnWidth = std::max<ui::CGFloat>(0, width - 2 * inset);
    ui::CGFloat y = 0;
    for (const auto& item : items()) {
        y += item.spacingAbove;
        ui::CGRect frame;
        if (item.fixedSize) {
            // Centred on the full width, not the inset column: 100 wide in 375 starts at 137.5.
            frame = {(width - item.fixedSize->width) / 2, y, item.fixedSize->width, item.fixedSize->height};
        } else {
            // The unlimited height lets the view answer with what it needs at the column's width.
            const ui::CGFloat height =
                item.height
                    ? *item.height
                    : item.view->sizeThatFits({columnWidth, std::numeric_limits<ui::CGFloat>::max()}).height;
            frame = {inset, y, columnWidth, height};
        }
        if (apply) {
            // The column places its views by frame; what lies inside one built for constraints (a
            // bottom button) is solved at that frame.
            item.view->setFrame(frame);
            item.view->layoutIfNeeded();
        }
        y += frame.height();
    }
    return y + bottomSpacing();
}

}  // namespace zova

/*
 * Describes the shared layout of a title and a control in a table row, leaving activation to the
 * caller.
 */
#include "Presentation/SharedElements/Views/Rows/TableRowConstraints.hpp"

#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"

namespace zova {

std::vector<std::shared_ptr<ui::NSLayoutConstraint>> tableRowControlConstraints(ui::UIView& row,
                                                                                ui::UIView& title,
                                                                                ui::UIView& control) {
    using S = TableRowStyle;
    // Centring together with inequalities at top and bottom lets the row grow around its taller
    // part: a title over 25 points high (47 - 2 × 11) or a control over 35 (47 - 2 × 6) pushes it
    // past the minimum height. The title's trailing constant is positive, which is what lets it
    // run past the control's leading edge.
    return {
        title.topAnchor().constraintGreaterThanOrEqualTo(row.topAnchor(), S::textVerticalInset),
        title.leadingAnchor().constraintEqualTo(row.leadingAnchor(), S::titleInset),
        title.trailingAnchor().constraintEqualTo(control.leadingAnchor(), S::titleOverlap),
        title.centerYAnchor().constraintEqualTo(row.centerYAnchor()),
        title.bottomAnchor().constraintLessThanOrEqualTo(row.bottomAnchor(), -S::textVerticalInset),
        control.topAnchor().constraintGreaterThanOrEqualTo(row.topAnchor(), S::controlVerticalInset),
        control.trailingAnchor().constraintEqualTo(row.trailingAnchor(), -S::controlInset),
        control.centerYAnchor().constraintEqualTo(title.centerYAnchor()),
        control.bottomAnchor().constraintLessThanOrEqualTo(row.bottomAnchor(), -S::controlVerticalInset),
        row.heightAnchor().constraintGreaterThanOrEqualToConstant(S::minimumHeight),
    };
}

}  // namespace zova

#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UICollectionViewLayoutAttributes.hpp"
#include "ui/UIColor.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// What the settings rows (switch, stepper, time picker, title-subtitle) share: their title
// label, hairline separator, metrics, colours, enabled look and self-sizing.
struct TableRowStyle {
    static constexpr ui::CGFloat minimumHeight = 47;
    static constexpr ui::CGFloat titleInset = 16;
    static constexpr ui::CGFloat textVerticalInset = 11;
    static constexpr ui::CGFloat controlVerticalInset = 6;
    static constexpr ui::CGFloat controlInset = 16;
    // The title may reach this far past the control's leading edge.
    static constexpr ui::CGFloat titleOverlap = 4;
    static constexpr ui::CGFloat titleFontSize = 15;
    static constexpr ui::CGFloat disabledAlpha = 0.5;
    // How far the separator's top moves when the display scale is unknown.
    enum class FallbackShift { up, down };

    static ui::UIColor titleColor();
    static ui::UIColor separatorColor();
    static ui::UIColor tint();
    // The row background under a finger: the resting row colour a little darker.
    static ui::UIColor highlightColor();

    // The 15-point title: natural alignment, tail truncation, any number of lines.
    static std::shared_ptr<ui::UILabel> makeTitleLabel();
    static std::shared_ptr<ui::UIView> makeSeparator();

    // One device pixel at the top of `row`, from the title's leading edge to the row's end.
    static std::vector<std::shared_ptr<ui::NSLayoutConstraint>> separatorConstraints(
        ui::UIView& row, ui::UIView& separator, const ui::NSLayoutXAxisAnchor& leading, FallbackShift shift);

    // The row's parts at full or half opacity; a disabled row takes no touches.
    static void applyEnabled(ui::UIView& row, bool enabled, std::initializer_list<ui::UIView*> parts);

    // The fitting size of `row` at the attributes' width (height from 47 up), written into them.
    static std::shared_ptr<ui::UICollectionViewLayoutAttributes> fittingLayoutAttributes(
        const ui::UIView& row, const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes);
};

}  // namespace zova

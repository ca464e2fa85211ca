/*
 * Gives table rows a common look and common behaviour: colours, title label, separator, disabled
 * state and self-sizing. The functions keep no row state and work on the views passed in; only the
 * highlight colour is stored, after its first use. The separator is made and constrained in
 * separate calls, and the row must add it as a subview before activating the constraints.
 */
#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"

#include "Core/Theme/ColorLightening.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/UILayoutPriority.hpp"

namespace zova {

namespace {
constexpr ui::CGFloat highlightDarkening = -1.5;
constexpr ui::CGFloat fallbackShift = 0.5;
}  // namespace

ui::UIColor TableRowStyle::titleColor() { return Palette::text(); }
ui::UIColor TableRowStyle::separatorColor() { return Palette::separator(); }
ui::UIColor TableRowStyle::tint() { return Palette::tint(); }

ui::UIColor TableRowStyle::highlightColor() {
    static const ui::UIColor shared =
        lighter(Palette::rowBackground(), highlightDarkening).value_or(Palette::rowBackground());
    return shared;
}

std::shared_ptr<ui::UILabel> TableRowStyle::makeTitleLabel() {
    auto label = ui::UILabel::make();
    label->setFont(Fonts::regular(titleFontSize));
    label->setTextColor(titleColor());
    label->setTextAlignment(ui::NSTextAlignment::natural);
    label->setLineBreakMode(ui::NSLineBreakMode::byTruncatingTail);
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

std::shared_ptr<ui::UIView> TableRowStyle::makeSeparator() {
    auto separator = ui::UIView::make();
    separator->setBackgroundColor(separatorColor());
    separator->setTranslatesAutoresizingMaskIntoConstraints(false);
    return separator;
}

std::vector<std::shared_ptr<ui::NSLayoutConstraint>> TableRowStyle::separatorConstraints(
    ui::UIView& row, ui::UIView& separator, const ui::NSLayoutXAxisAnchor& leading, FallbackShift shift) {
    const ui::CGFloat scale = row.traitCollection().displayScale;
    // One physical pixel: 0.5 points at scale 2. A scale of 0 means the trait is not specified
    // yet; the line is then 1 point high and shifted by half a point, so with `up` it spans -0.5
    // to 0.5 around the row's top edge.
    const ui::CGFloat height = scale > 0 ? 1 / scale : 1;
    const ui::CGFloat top = scale > 0 ? 0 : (shift == FallbackShift::up ? -fallbackShift : fallbackShift);
    return {separator.leadingAnchor().constraintEqualTo(leading),
            separator.trailingAnchor().constraintEqualTo(row.trailingAnchor()),
            separator.topAnchor().constraintEqualTo(row.topAnchor(), top),
            separator.heightAnchor().constraintEqualToConstant(height)};
}

void TableRowStyle::applyEnabled(ui::UIView& row, bool enabled, std::initializer_list<ui::UIView*> parts) {
    // Only the listed parts fade, while touches are switched for the whole row.
    for (auto* part : parts) part->setAlpha(enabled ? 1 : disabledAlpha);
    row.isUserInteractionEnabled = enabled;
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes> TableRowStyle::fittingLayoutAttributes(
    const ui::UIView& row, const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) {
    if (!attributes) return attributes;
    const ui::CGRect frame = attributes->frame();
    // The width is required and stays as proposed; the height has the lowest fitting priority, so
    // content can raise it above `minimumHeight`.
    const ui::CGSize fitted =
        row.systemLayoutSizeFitting({frame.size.width, minimumHeight}, ui::layoutPriority::required,
                                    ui::layoutPriority::fittingSizeLevel);
    // The caller's own attributes object is changed and returned, not a copy.
    attributes->setFrame({frame.origin, fitted});
    return attributes;
}

}  // namespace zova

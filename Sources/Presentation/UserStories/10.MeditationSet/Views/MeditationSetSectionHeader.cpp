/*
 * Shows a section's title with an optional description and reports the height they need. Layout
 * and measuring both go through frames(), so the reported height matches what is drawn. That
 * function reads the labels and the stored kind, so configure() has to run before either result
 * means anything.
 */
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationSetSectionHeader.hpp"

#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIFont.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kPhoneInset = 24;
constexpr ui::CGFloat kPadInset = 80;
constexpr ui::CGFloat kVerticalInset = 16;
constexpr ui::CGFloat kMediumBottomInset = 12;

}  // namespace

MeditationSetSectionHeader::MeditationSetSectionHeader(const ui::CGRect& frame)
    : ui::UICollectionReusableView(frame),
      titleLabel_(ui::UILabel::make()),
      descriptionLabel_(ui::UILabel::make()) {
    titleLabel_->setNumberOfLines(0);
    descriptionLabel_->setNumberOfLines(0);
    descriptionLabel_->setFont(Fonts::regular(descriptionSize));
}

// Called from every configure(), but the flag lets the labels be added just once, however often
// the view is reused.
void MeditationSetSectionHeader::install() {
    if (installed_) return;
    installed_ = true;
    addSubview(titleLabel_);
    addSubview(descriptionLabel_);
}

// The kind affects only the bottom margin, 16 for large and 12 for the other; the top is 16 in
// both cases.
MeditationSetSectionHeader::Insets MeditationSetSectionHeader::insets(Kind kind) {
    const ui::CGFloat side = KitDevice::isPad() ? kPadInset : kPhoneInset;
    return {kVerticalInset, side, kind == Kind::large ? kVerticalInset : kMediumBottomInset};
}

void MeditationSetSectionHeader::configure(Kind kind, const std::string& title,
                                           const std::optional<std::string>& description, Theme theme) {
    install();
    // Kept because frames() runs later, during measuring and layout, and needs the kind for its
    // margins.
    kind_ = kind;
    const auto color = ThemeManager::listTextColor(theme);
    titleLabel_->setFont(Fonts::bold(kind == Kind::large ? largeTitleSize : mediumTitleSize));
    titleLabel_->setTextColor(color);
    titleLabel_->setText(title);
    descriptionLabel_->setTextColor(color);
    descriptionLabel_->setText(description.value_or(""));
    // frames() decides from this hidden flag whether to reserve room, so an empty description
    // takes neither height nor gap.
    descriptionLabel_->setHidden(!description || description->empty());
    setNeedsLayout();
}

// Only the texts are cleared; the fonts, the kind and the description's hidden flag stay until the
// next configure().
void MeditationSetSectionHeader::prepareForReuse() {
    ui::UICollectionReusableView::prepareForReuse();
    titleLabel_->setText("");
    descriptionLabel_->setText("");
}

// Stacks the blocks downwards while `bottom` tracks the lowest edge. For a large header on a phone
// 375 wide, the text is 375 - 48 = 327 wide; a title 34 high ends at 50, and the height without a
// description is 66. A description adds its gap and its own rounded height.
MeditationSetSectionHeader::Frames MeditationSetSectionHeader::frames(ui::CGFloat width) const {
    const auto inset = insets(kind_);
    const ui::CGFloat textWidth = std::max<ui::CGFloat>(0, width - 2 * inset.side);
    Frames frames;
    const auto title = titleLabel_->sizeThatFits({textWidth, 0});
    frames.title = {{inset.side, inset.top}, {textWidth, std::ceil(title.height)}};
    ui::CGFloat bottom = frames.title.maxY();
    if (!descriptionLabel_->isHidden()) {
        const auto description = descriptionLabel_->sizeThatFits({textWidth, 0});
        frames.description = {{inset.side, bottom + descriptionGap},
                              {textWidth, std::ceil(description.height)}};
        bottom = frames.description.maxY();
    }
    frames.height = bottom + inset.bottom;
    return frames;
}

void MeditationSetSectionHeader::layoutSubviews() {
    ui::UICollectionReusableView::layoutSubviews();
    const auto laid = frames(bounds().size.width);
    titleLabel_->setFrame(laid.title);
    descriptionLabel_->setFrame(laid.description);
}

// Returns the proposed width unchanged and ignores the proposed height.
ui::CGSize MeditationSetSectionHeader::sizeThatFits(ui::CGSize size) const {
    return {size.width, frames(size.width).height};
}

std::shared_ptr<ui::UICollectionViewLayoutAttributes>
MeditationSetSectionHeader::preferredLayoutAttributesFittingAttributes(
    const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) {
    // Null is handed back untouched. Otherwise the caller's own object is changed, and only in its
    // height.
    if (!attributes) return attributes;
    auto frame = attributes->frame();
    frame.size.height = sizeThatFits(frame.size).height;
    attributes->setFrame(frame);
    return attributes;
}

}  // namespace zova

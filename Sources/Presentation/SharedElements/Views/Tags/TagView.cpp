/*
 * Builds a tag in two steps, then turns its stored style values into colours, title insets, a
 * measured size and subview frames. The factories create the shared object first and attach the
 * press gesture afterwards, since that takes the shared pointer. Background, border and text
 * colours, like highlight, selection and trait changes, end in reloadStyles, which picks one look
 * from the current state. The inset updaters, intrinsicContentSize and layoutSubviews work from
 * the same paddings and icon sizes, so a formula changed in one must be matched in the others.
 */
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "ui/NSAttributedString.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat habitIndicatorSide = HabitIndicatorView::side;
constexpr ui::CGFloat removeIconDefaultLineWidth = 3;

// The glyph starts at a very large font and may shrink almost without limit, so the label's frame,
// not the font, decides how large the emoji appears.
std::shared_ptr<ui::UILabel> makeEmojiView() {
    auto label = ui::UILabel::make();
    label->setTextAlignment(ui::NSTextAlignment::center);
    label->baselineAdjustment = ui::UIBaselineAdjustment::alignCenters;
    label->setFont(Fonts::regular(TagView::emojiFontSize));
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(TagView::emojiMinimumScale);
    return label;
}

}  // namespace

// Sets only what works without a shared pointer; attach adds the subviews. A missing emoji becomes
// an empty string in the label.
TagView::TagView(Private, const std::string& title, const std::optional<std::string>& emoji)
    : emojiView_(makeEmojiView()) {
    removeButton_->iconSize = removeButtonIconSize_;
    removeButton_->lineWidth = removeIconDefaultLineWidth;
    setTitle(title, ui::UIControlState::normal);
    emojiView_->setText(emoji.value_or(""));
}

std::shared_ptr<TagView> TagView::make(const std::string& title, const std::optional<std::string>& emoji) {
    auto tag = std::make_shared<TagView>(Private{}, title, emoji);
    attach(tag);
    return tag;
}

std::shared_ptr<TagView> TagView::copying(const TagView& other) {
    auto tag = std::make_shared<TagView>(Private{}, other.titleText(), other.emojiText());
    // The font comes before attach because attach sizes the tag with intrinsicContentSize, which
    // measures the title in this font.
    tag->setTextFont(other.textFont_);
    tag->titleLabel()->setFrame(other.titleLabel()->frame());
    tag->emojiView_->setFrame(other.emojiView_->frame());
    attach(tag);
    tag->reloadStyles();
    return tag;
}

// What every initialiser does once the tag is shared: the press highlight and the subviews.
void TagView::attach(const std::shared_ptr<TagView>& tag) {
    PressStateAnimatable::addHighlightingGesture(tag);
    tag->setupView();
    tag->removeButton_->tagView = tag;
}

void TagView::setupView() {
    titleLabel()->setLineBreakMode(titleLineBreakMode_);
    setFrame({frame().origin, intrinsicContentSize()});
    addSubview(removeButton_);
    addSubview(emojiView_);
    addSubview(habitIndicatorView_);
}

std::string TagView::titleText() const { return title(ui::UIControlState::normal).value_or(""); }

// Keeps the requested radius but gives the layer at most the tag's current height: 20 on a tag 16
// high becomes 16.
void TagView::setCornerRadius(ui::CGFloat radius) {
    cornerRadius_ = radius;
    layer()->setCornerRadius(std::min(radius, bounds().size.height));
    layer()->setMasksToBounds(radius > 0);
}

void TagView::setBorderWidth(ui::CGFloat width) {
    borderWidth_ = width;
    layer()->setBorderWidth(width);
}

void TagView::setBorderColor(std::optional<ui::UIColor> color) {
    borderColor_ = std::move(color);
    reloadStyles();
}

void TagView::setTextColor(ui::UIColor color) {
    textColor_ = std::move(color);
    reloadStyles();
}

void TagView::setSelectedTextColor(ui::UIColor color) {
    selectedTextColor_ = std::move(color);
    reloadStyles();
}

void TagView::setTitleLineBreakMode(ui::NSLineBreakMode mode) {
    titleLineBreakMode_ = mode;
    titleLabel()->setLineBreakMode(mode);
}

void TagView::setPaddingYTop(ui::CGFloat padding) {
    paddingYTop_ = padding;
    updateTopInset();
}

void TagView::setPaddingYBottom(ui::CGFloat padding) {
    paddingYBottom_ = padding;
    updateBottomInset();
}

// The vertical paddings are measured from the font's size, as the tag's own height is; a line
// of text is taller (its ascent, descent and leading), so the title's frame reaches this far
// into each padding and no descender is cut at the frame's edge.
ui::CGFloat TagView::lineOverflow() const {
    // A 12 point font with a line height of 14.3 rounds up to 15, leaving (15 - 12) / 2 = 1.5 on
    // each side. The floor of zero covers a line no taller than the point size.
    return std::max<ui::CGFloat>(0, (std::ceil(textFont_.lineHeight()) - textFont_.pointSize()) / 2);
}

void TagView::updateBottomInset() {
    auto insets = titleEdgeInsets();
    insets.bottom = paddingYBottom_ - lineOverflow();
    setTitleEdgeInsets(insets);
}

void TagView::setPaddingX(ui::CGFloat padding) {
    paddingX_ = padding;
    auto insets = titleEdgeInsets();
    insets.left = padding;
    setTitleEdgeInsets(insets);
    updateRightInset();
}

void TagView::setTagBackgroundColor(ui::UIColor color) {
    tagBackgroundColor_ = std::move(color);
    reloadStyles();
}

void TagView::setHighlightedBackgroundColor(std::optional<ui::UIColor> color) {
    highlightedBackgroundColor_ = std::move(color);
    reloadStyles();
}

void TagView::setSelectedBorderColor(std::optional<ui::UIColor> color) {
    selectedBorderColor_ = std::move(color);
    reloadStyles();
}

void TagView::setSelectedBackgroundColor(std::optional<ui::UIColor> color) {
    selectedBackgroundColor_ = std::move(color);
    reloadStyles();
}

void TagView::setTextFont(const ui::UIFont& font) {
    textFont_ = font;
    titleLabel()->setFont(font);
    // Both vertical insets subtract lineOverflow, which follows the font, so they are worked out
    // again after textFont_ changes.
    updateTopInset();
    updateBottomInset();
}

// Uses alpha rather than hiding, so the title and emoji keep their place in the layout. The
// background and remove button are left as they are.
void TagView::setContentHidden(bool hidden) {
    contentHidden_ = hidden;
    titleLabel()->setAlpha(hidden ? 0 : 1);
    emojiView_->setAlpha(hidden ? 0 : 1);
}

void TagView::setEnableRemoveButton(bool enable) {
    enableRemoveButton_ = enable;
    removeButton_->setHidden(!enable);
    updateRightInset();
}

void TagView::setEnableEmojiView(bool enable) {
    enableEmojiView_ = enable;
    emojiView_->setHidden(!enable);
    updateTopInset();
}

void TagView::setRemoveButtonIconSize(ui::CGFloat size) {
    removeButtonIconSize_ = size;
    removeButton_->iconSize = size;
    removeButton_->setNeedsDisplay();
    updateRightInset();
}

void TagView::setEmojiIconSize(ui::CGFloat size) {
    emojiIconSize_ = size;
    emojiSize_ = {size, size};
    updateTopInset();
}

void TagView::setRemoveIconLineWidth(ui::CGFloat width) {
    removeButton_->lineWidth = width;
    removeButton_->setNeedsDisplay();
}

void TagView::setRemoveIconLineColor(ui::UIColor color) {
    removeButton_->lineColor = std::move(color);
    removeButton_->setNeedsDisplay();
}

// Padding 2, overflow 1.5, a 40 point emoji and spacing 4 give 0.5 + 40 + 4 = 44.5.
void TagView::updateTopInset() {
    auto insets = titleEdgeInsets();
    insets.top = paddingYTop_ - lineOverflow();
    if (enableEmojiView_) insets.top += std::max(emojiSize_.width, emojiSize_.height) + interItemYSpacing;
    setTitleEdgeInsets(insets);
}

// Padding 5 and a 12 point icon give 5 + 12 + 5 = 22, the same width layoutSubviews gives the
// button, so the title ends where the button begins.
void TagView::updateRightInset() {
    auto insets = titleEdgeInsets();
    insets.right = paddingX_;
    if (enableRemoveButton_) insets.right += removeButtonIconSize_ + paddingX_;
    setTitleEdgeInsets(insets);
}

// Goes through the setters so that insets, layer and colours follow at once. The title, emoji text
// and selected state stay this tag's own.
void TagView::copyStyle(const TagView& other) {
    setTextFont(other.textFont_);
    setBorderWidth(other.borderWidth_);
    setBorderColor(other.borderColor_);
    setTextColor(other.textColor_);
    setSelectedTextColor(other.selectedTextColor_);
    setTitleLineBreakMode(other.titleLineBreakMode_);
    setTagBackgroundColor(other.tagBackgroundColor_);
    setHighlightedBackgroundColor(other.highlightedBackgroundColor_);
    setSelectedBorderColor(other.selectedBorderColor_);
    setEnableRemoveButton(other.enableRemoveButton_);
    setEnableEmojiView(other.enableEmojiView_);
    setRemoveButtonIconSize(other.removeButtonIconSize_);
    setRemoveIconLineWidth(other.removeIconLineWidth());
    setRemoveIconLineColor(other.removeIconLineColor());
    setPaddingYTop(other.paddingYTop_);
    setPaddingYBottom(other.paddingYBottom_);
    // A plain field with no effect of its own: setEmojiIconSize below recomputes the top inset
    // with it, so this line has to stay ahead of that call.
    interItemYSpacing = other.interItemYSpacing;
    setPaddingX(other.paddingX_);
    setEmojiIconSize(other.emojiIconSize_);
    setCornerRadius(other.cornerRadius_);
    explicitHeight = other.explicitHeight;
    explicitWidth = other.explicitWidth;
}

// Highlight is tested before selection, so a pressed selected tag shows the highlight background.
// That branch leaves border and title as they were; setHighlighted runs this again on release.
void TagView::reloadStyles() {
    if (isHighlighted()) {
        if (highlightedBackgroundColor_) setBackgroundColor(highlightedBackgroundColor_);
        return;
    }
    if (isSelected()) {
        setBackgroundColor(selectedBackgroundColor_.value_or(tagBackgroundColor_));
        // Without a selected border colour the normal one is used, and without either the layer's
        // colour is cleared. Layer colours are fixed values, so a dynamic colour is resolved for
        // the current traits first.
        const auto& border = selectedBorderColor_ ? selectedBorderColor_ : borderColor_;
        layer()->setBorderColor(border ? std::optional(border->resolvedColor(traitCollection()).cgColor())
                                       : std::nullopt);
        setTitleColor(selectedTextColor_, ui::UIControlState::normal);
        return;
    }
    setBackgroundColor(tagBackgroundColor_);
    layer()->setBorderColor(borderColor_
                                ? std::optional(borderColor_->resolvedColor(traitCollection()).cgColor())
                                : std::nullopt);
    setTitleColor(textColor_, ui::UIControlState::normal);
}

void TagView::setHighlighted(bool highlighted) {
    UIButton::setHighlighted(highlighted);
    reloadStyles();
}

void TagView::setSelected(bool selected) {
    UIButton::setSelected(selected);
    reloadStyles();
}

void TagView::traitCollectionDidChange(const ui::UITraitCollection& previous) {
    UIButton::traitCollectionDidChange(previous);
    reloadStyles();
}

// With default paddings, a title 30 wide in a 12 point font measures 30 + 10 = 40 by 12 + 4 = 16;
// a remove button adds 12 + 5 = 17 to the width.
ui::CGSize TagView::intrinsicContentSize() const {
    const auto title = titleText();
    ui::TextAttributes attributes;
    attributes.font = textFont_;
    const ui::CGFloat titleWidth = title.empty() ? 0 : ui::sizeWithAttributes(title, attributes).width;
    ui::CGFloat width = titleWidth + 2 * paddingX_;
    ui::CGFloat height = textFont_.pointSize() + paddingYTop_ + paddingYBottom_;
    // Keeps the text part at least as wide as it is tall: an empty title measures 10 and is raised
    // to 16.
    width = std::max(width, height);
    if (enableRemoveButton_) width += removeButtonIconSize_ + paddingX_;
    if (interItemYSpacing > 0) height += interItemYSpacing;
    if (enableEmojiView_) height += std::max(emojiSize_.width, emojiSize_.height);
    // Explicit sizes replace the measured ones outright, even when smaller.
    if (explicitHeight > 0) height = explicitHeight;
    if (explicitWidth > 0) width = explicitWidth;
    return {width, height};
}

void TagView::layoutSubviews() {
    UIButton::layoutSubviews();
    const auto size = bounds().size;
    if (enableRemoveButton_) {
        const ui::CGFloat width = paddingX_ + removeButtonIconSize_ + paddingX_;
        removeButton_->setFrame({{size.width - width, 0}, {width, size.height}});
    }
    if (enableEmojiView_) {
        // Above where the title's text starts within its paddings (its frame reaches past them).
        const auto insets = titleEdgeInsets();
        // Taking the overflow off both ends leaves the height between the paddings: 60 - 44.5 -
        // 0.5 - 3 = 12, the point size. A label centred at 52 then has its text start at 52 - 12 /
        // 2 = 46.
        const ui::CGFloat room = size.height - insets.top - insets.bottom - 2 * lineOverflow();
        const ui::CGFloat text = std::min(room, titleLabel()->intrinsicContentSize().height);
        const ui::CGFloat titleTop = titleLabel()->superview() ? titleLabel()->frame().midY() - text / 2 : 0;
        // With spacing 4 and a 40 point emoji, that tag's emoji starts at 46 - 4 - 40 = 2, exactly
        // the top padding.
        emojiView_->setFrame(
            {{(explicitWidth - emojiSize_.width) * 0.5, titleTop - interItemYSpacing - emojiSize_.height},
             emojiSize_});
        const auto emoji = emojiView_->frame();
        // The mark sits inside the emoji's top right corner, so it is placed after the emoji.
        habitIndicatorView_->setFrame(
            {{emoji.maxX() - habitIndicatorSide, emoji.minY()}, {habitIndicatorSide, habitIndicatorSide}});
    }
}

}  // namespace zova

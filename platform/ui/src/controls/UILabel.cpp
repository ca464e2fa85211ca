/*
 * A text label that lays out its string with TextLayout, both to measure and to draw it. The text
 * is either plain or attributed; text_ mirrors the characters in both cases, so the tests for
 * emptiness look at it alone. displayedText puts the label's font, colour and alignment beneath
 * the attributes of the runs, and every layout is built from its result. Setters that can change
 * the measured size go through textDidChange, the others ask only for what they affect. Shrinking
 * to fit applies to draw and textRect, while the intrinsic and fitting sizes are measured at full
 * font size.
 */
#include "ui/UILabel.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

// Sizes round up to whole device pixels so text is never clipped by a fraction.
CGFloat ceilToPixels(CGFloat value, CGFloat scale) {
    // Guards the division below against a scale of zero.
    if (scale <= 0) scale = 1;
    // At scale 2 a value of 10.2 becomes 20.4 pixels, rounds to 21 and returns 10.5. The small
    // subtraction keeps rounding noise, such as 21.0000001, from costing a whole extra pixel.
    return std::ceil(value * scale - 1e-6) / scale;
}

// The colour a disabled label's text fades to.
constexpr CGFloat kDisabledTextAlpha = 0.3;

}  // namespace

UILabel::UILabel(const CGRect& frame) : UIView(frame) {
    drawsOwnContent();
    isUserInteractionEnabled = false;
    isOpaque = false;
    // Lines are broken for the current width, so a resized label needs a new drawing and not a
    // stretched copy of the old one.
    contentMode = UIViewContentMode::redraw;
}

void UILabel::textDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UILabel::setText(std::string text) {
    // While attributed text is set, even an equal string is a change, because its styling has to
    // go.
    if (!attributed_ && text == text_) return;
    text_ = std::move(text);
    attributed_.reset();
    textDidChange();
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
    // Clearing also clears a plain text.
    if (text == attributed_ && (text || text_.empty())) return;
    attributed_ = std::move(text);
    text_ = attributed_ ? attributed_->string() : std::string{};
    textDidChange();
}

void UILabel::setFont(const UIFont& font) {
    if (font == font_) return;
    font_ = font;
    textDidChange();
}

void UILabel::setTextColor(const UIColor& color) {
    if (color == textColor_) return;
    textColor_ = color;
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(std::size_t lines) {
    if (lines == numberOfLines_) return;
    numberOfLines_ = lines;
    textDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    if (mode == lineBreakMode_) return;
    lineBreakMode_ = mode;
    textDidChange();
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
    if (adjusts == adjustsToFit_) return;
    // Only the drawing shrinks; the intrinsic size ignores this setting, so layout is left alone.
    // The same goes for the minimum scale.
    adjustsToFit_ = adjusts;
    setNeedsDisplay();
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
    // Values outside the range are pulled in: 1.5 becomes 1. Zero is allowed and means that no
    // minimum was chosen, which fittingScale replaces with its own floor.
    factor = std::clamp<CGFloat>(factor, 0, 1);
    if (factor == minimumScale_) return;
    minimumScale_ = factor;
    setNeedsDisplay();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    if (width == preferredMaxLayoutWidth_) return;
    preferredMaxLayoutWidth_ = width;
    // No redraw here: this width is used for measuring, while draw works from the bounds.
    invalidateIntrinsicContentSize();
}

void UILabel::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    setNeedsDisplay();
}

void UILabel::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

// Gives the text as displayed, with the label's own attributes merged in, even if only a plain
// string was set.
NSAttributedString UILabel::attributedText() const { return displayedText(1); }

NSAttributedString UILabel::displayedText(CGFloat fontScale) const {
    UIColor color = highlighted_ && highlightedTextColor ? *highlightedTextColor : textColor_;
    // The fade comes after the choice of colour, so it applies to the highlighted colour as well.
    if (!enabled_) color = color.withAlphaComponent(kDisabledTextAlpha);
    TextAttributes base;
    base.font = fontScale == 1 ? font_ : font_.withSize(font_.pointSize() * fontScale);
    base.foregroundColor = color;
    NSParagraphStyle paragraph;
    paragraph.alignment = alignment_;
    base.paragraphStyle = paragraph;
    if (!attributed_) return NSAttributedString(text_, base);
    // The label's own attributes fill in what the runs leave unset.
    NSMutableAttributedString result(attributed_->string(), base);
    for (const auto& run : attributed_->runs()) {
        // Each run starts from a copy of the label's attributes and has its own merged over them.
        TextAttributes merged = base;
        TextAttributes own = run.attributes;
        // A run with its own font has to shrink along with the rest, or it would stay at full size
        // in a reduced label.
        if (own.font && fontScale != 1) own.font = own.font->withSize(own.font->pointSize() * fontScale);
        merged.merge(own);
        result.setAttributes(merged, run.range);
    }
    return result;
}

TextLayout UILabel::layoutFor(CGFloat width, CGFloat fontScale) const {
    TextLayout::Options options;
    options.width = width;
    options.maximumNumberOfLines = numberOfLines_;
    options.lineBreakMode = lineBreakMode_;
    return TextLayout(displayedText(fontScale), options);
}

CGSize UILabel::usedSize(CGFloat width) const {
    // Holds one remembered measurement. The comparison takes in the attributed text, so a new font
    // or alignment misses it without having to clear it; width, line limit and break mode are not
    // part of the text and are compared separately. An infinite width equals itself, so single
    // lines are reused too.
    auto text = displayedText(1);
    if (measured_ && measured_->width == width && measured_->lines == numberOfLines_ &&
        measured_->lineBreakMode == lineBreakMode_ && measured_->text == text)
        return measured_->used;
    TextLayout::Options options;
    options.width = width;
    options.maximumNumberOfLines = numberOfLines_;
    options.lineBreakMode = lineBreakMode_;
    const CGSize used = TextLayout(text, options).size();
    measured_ = MeasuredText{std::move(text), width, numberOfLines_, lineBreakMode_, used};
    return used;
}

CGFloat UILabel::fittingScale(CGFloat width) const {
    // Unlimited lines always fit by wrapping; nothing to shrink.
    if (!adjustsToFit_ || numberOfLines_ == 0 || width <= 0) return 1;
    // Keeps the font size above zero when no minimum was set.
    const CGFloat minimum = minimumScale_ > 0 ? minimumScale_ : CGFloat(0.01);
    if (numberOfLines_ == 1) {
        // One line can be solved directly from its unbounded width: text 200 wide in 150 gives
        // 0.75, unless the minimum is larger.
        const CGFloat natural = layoutFor(kCGFloatInfinity, 1).size().width;
        if (natural <= width) return 1;
        return std::max(minimum, width / natural);
    }
    // Several lines: the largest scale at which the text fits its lines untruncated, found by
    // halving the interval a few times (a hundredth of the font size is finer than a pixel).
    if (!layoutFor(width, 1).isTruncated()) return 1;
    // Even the smallest allowed size is cut off, so there is nothing to search for.
    if (layoutFor(width, minimum).isTruncated()) return minimum;
    // The search rests on this pair: text at fits is not truncated, text at fails is. With a
    // minimum of 0.5 it tries 0.75 first and, if that is cut off, 0.625.
    CGFloat fits = minimum, fails = 1;
    // The interval is at most 0.99 wide, so seven halvings leave it under 0.008. Returning the
    // lower end means that the result is a scale known to fit.
    for (int step = 0; step < 7; ++step) {
        const CGFloat middle = (fits + fails) / 2;
        (layoutFor(width, middle).isTruncated() ? fails : fits) = middle;
    }
    return fits;
}

CGRect UILabel::textRect(const CGRect& bounds, std::size_t lines) const {
    // Bounds without width mean no limit; fittingScale gets the raw width and answers 1 for it.
    const CGFloat width = bounds.width() > 0 ? bounds.width() : kCGFloatInfinity;
    TextLayout::Options options;
    options.width = width;
    options.maximumNumberOfLines = lines;
    options.lineBreakMode = lineBreakMode_;
    // The caller's line limit shapes this layout, but the scale is still found with the label's
    // own numberOfLines_.
    const TextLayout layout(displayedText(fittingScale(bounds.width())), options);
    const CGSize size = layout.size();
    return {bounds.origin,
            {std::min(size.width, bounds.width() > 0 ? bounds.width() : size.width), size.height}};
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    if (text_.empty()) return {0, 0};
    // A single line reports its natural width even when offered less. For several lines a width of
    // zero or below counts as unlimited.
    const CGFloat width = numberOfLines_ == 1 || size.width <= 0 ? kCGFloatInfinity : size.width;
    const CGSize used = usedSize(width);
    const CGFloat scale = traitCollection().displayScale;
    return {ceilToPixels(used.width, scale), ceilToPixels(used.height, scale)};
}

CGSize UILabel::intrinsicContentSize() const {
    if (text_.empty()) return {0, 0};
    // A wrapping label is measured at the preferred width, else at its present width. Before it
    // has either, the text is measured unbounded, and layoutSubviews asks for a new measurement
    // once the width is known.
    CGFloat width = kCGFloatInfinity;
    if (numberOfLines_ != 1) {
        if (preferredMaxLayoutWidth_ > 0)
            width = preferredMaxLayoutWidth_;
        else if (bounds().width() > 0)
            width = bounds().width();
    }
    const CGSize used = usedSize(width);
    const CGFloat scale = traitCollection().displayScale;
    return {ceilToPixels(used.width, scale), ceilToPixels(used.height, scale)};
}

void UILabel::layoutSubviews() {
    UIView::layoutSubviews();
    // A wrapping label's height depends on its width: when the width moved since the last
    // layout, Auto Layout measures it again (it may have measured it at another width, or
    // before it had one; someone else asking for the intrinsic size does not tell).
    if (numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0 && laidOutWidth_ != bounds().width()) {
        // Remembered before invalidating, so a further layout pass at the same width asks for
        // nothing and the layout settles.
        laidOutWidth_ = bounds().width();
        invalidateIntrinsicContentSize();
    }
}

void UILabel::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context || text_.empty()) return;
    const CGRect area = bounds();
    const TextLayout layout = layoutFor(area.width(), fittingScale(area.width()));
    // Centred vertically: a 16 high text in 40 starts 12 down. Text taller than the bounds gives a
    // negative offset and runs over equally at both ends.
    const CGFloat y = (area.height() - layout.size().height) / 2;
    layout.draw(*context, {area.minX(), area.minY() + y});
}

}  // namespace ui

/*
 * Implements a multi-line text view with plain or attributed text, tappable links, selection and
 * optional editing. The string lives in editor_ and, when attributed, also in attributed_; the two
 * must stay equal because they share byte ranges. attributedText() merges the view's defaults with
 * the runs, and layoutFor() caches a layout of the result that drawing, measuring and hit testing
 * read. contentChanged() drops that layout when content or styling changes. User edits go through
 * replace(), which asks the delegate first. A view that is not editable can still be first
 * responder, so editing_ is tracked separately.
 */
#include "ui/UITextView.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "TextContainerLayout.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/UnicodeText.hpp"
#include "ui/CGContext.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

constexpr CGFloat kCaretWidth = 2;
constexpr CGFloat kSelectionAlpha = 0.25;
// A tap that moves further than this is a drag, not a tap on a link.
constexpr CGFloat kTapSlop = 10;

// Decides which characters join into a word. In ASCII these are letters, digits, underscore and
// the straight apostrophe, so "don't" is one word. Above that, letters such as é count, while the
// no-break space and U+2000 to U+206F, which holds the long dashes, separate words.
bool isWordScalar(char32_t scalar) {
    if (scalar >= 0x80)
        return scalar != 0x2019 && scalar != 0x00A0 && !(scalar >= 0x2000 && scalar <= 0x206F);
    // Scalars here are below 0x80, which keeps the argument within the range isalnum() accepts.
    return std::isalnum(int(scalar)) || scalar == '_' || scalar == '\'';
}

}  // namespace

UITextView::UITextView(const CGRect& frame) : UIView(frame) {
    isOpaque = false;
    linkTextAttributes.foregroundColor = UIColor::link();
}

UITextView::UITextView(const CGRect& frame, const NSTextContainer& container) : UITextView(frame) {
    container_ = container;
}

// Defined here because destroying the layout held by layout_ needs the complete
// TextContainerLayout type.
UITextView::~UITextView() = default;

// layoutFor() notices a new width by itself but not new content, so a change to text, style or
// container has to come through here or the old layout stays in use.
void UITextView::contentChanged() {
    layout_.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextView::setText(std::string text) {
    // Equal text is skipped only while the content is plain; otherwise the call must still go on
    // to drop the attributes.
    if (!attributed_ && text == editor_.text()) return;
    attributed_.reset();
    editor_.setText(std::move(text));
    contentChanged();
}

void UITextView::setAttributedText(std::optional<NSAttributedString> text) {
    if (text == attributed_) return;
    attributed_ = std::move(text);
    // Keeps the editor's string the same as the attributed one; clearing the attributed text
    // empties the editor too.
    editor_.setText(attributed_ ? attributed_->string() : std::string{});
    contentChanged();
}

// Builds the text that is laid out: the view's font, color and paragraph style are the base, each
// run's attributes are merged over it, and link styling comes last.
NSAttributedString UITextView::attributedText() const {
    TextAttributes base;
    base.font = font_;
    base.foregroundColor = textColor_;
    NSParagraphStyle paragraph;
    paragraph.alignment = alignment_;
    paragraph.lineBreakMode = container_.lineBreakMode;
    base.paragraphStyle = paragraph;
    if (!attributed_) return NSAttributedString(editor_.text(), base);
    NSMutableAttributedString result(attributed_->string(), base);
    for (const auto& run : attributed_->runs()) {
        TextAttributes merged = base;
        merged.merge(run.attributes);
        if (run.attributes.link) merged.merge(linkTextAttributes);
        result.setAttributes(merged, run.range);
    }
    return result;
}

void UITextView::setFont(const UIFont& font) {
    if (font == font_) return;
    font_ = font;
    contentChanged();
}

void UITextView::setTextColor(const UIColor& color) {
    if (color == textColor_) return;
    textColor_ = color;
    // The color is part of the attributed text inside the cached layout, so a redraw alone would
    // keep the old one.
    contentChanged();
}

void UITextView::setTextAlignment(NSTextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    contentChanged();
}

void UITextView::setEditable(bool editable) {
    if (editable == editable_) return;
    editable_ = editable;
    // Editing ends through the normal resign path, so the delegate is consulted and told.
    if (!editable && editing_) resignFirstResponder();
}

void UITextView::setSelectable(bool selectable) { selectable_ = selectable; }

void UITextView::setScrollEnabled(bool enabled) {
    if (enabled == scrollEnabled_) return;
    scrollEnabled_ = enabled;
    // Scrolling decides whether the view has a natural size at all; see intrinsicContentSize().
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
    if (inset == inset_) return;
    inset_ = inset;
    contentChanged();
}

void UITextView::setTextContainer(const NSTextContainer& container) {
    container_ = container;
    contentChanged();
}

// The second argument is not used: the new offset takes effect at once.
void UITextView::setContentOffset(CGPoint offset, bool) {
    if (offset == contentOffset_) return;
    contentOffset_ = offset;
    setNeedsDisplay();
}

// Holds one layout at a time. The returned reference is valid until the next call with another
// width or the next contentChanged(), so don't keep it across calls that may do either.
const TextContainerLayout& UITextView::layoutFor(CGFloat width) const {
    if (!layout_ || layoutWidth_ != width) {
        layout_ = std::make_unique<TextContainerLayout>(attributedText(), container_, width);
        layoutWidth_ = width;
    }
    return *layout_;
}

CGSize UITextView::contentSize() const {
    // Insets come off the width before layout: 320 with 8 on each side leaves 304. The clamp below
    // covers a view narrower than its insets.
    const CGFloat width = bounds().width() - inset_.left - inset_.right;
    const CGSize text = layoutFor(std::max<CGFloat>(0, width)).size();
    return {bounds().width(), std::ceil(text.height + inset_.top + inset_.bottom)};
}

CGSize UITextView::sizeThatFits(CGSize size) const {
    // A width of 0 or less means no limit: lines are not wrapped to a width, and the result is as
    // wide as the text needs. The height passed in is ignored.
    const CGFloat width = size.width > 0 ? size.width - inset_.left - inset_.right : kCGFloatInfinity;
    const CGSize text = layoutFor(std::isfinite(width) ? std::max<CGFloat>(0, width) : width).size();
    return {size.width > 0 ? size.width : std::ceil(text.width + inset_.left + inset_.right),
            std::ceil(text.height + inset_.top + inset_.bottom)};
}

// A scrolling view reports no natural size. Otherwise a view that already has a width reports just
// the height its text needs there, and one without a width reports both.
CGSize UITextView::intrinsicContentSize() const {
    if (scrollEnabled_) return {noIntrinsicMetric, noIntrinsicMetric};
    if (bounds().width() > 0) return {noIntrinsicMetric, sizeThatFits(bounds().size).height};
    return sizeThatFits({0, 0});
}

void UITextView::layoutSubviews() {
    UIView::layoutSubviews();
    // The height follows the width when the view does not scroll.
    if (!scrollEnabled_ && laidOutWidth_ != bounds().width()) {
        laidOutWidth_ = bounds().width();
        invalidateIntrinsicContentSize();
    }
}

// Turns view coordinates into layout coordinates, the reverse of the origin in draw(). With insets
// of 5 and 8 and a vertical offset of 100, the point (25, 18) becomes (20, 110).
CGPoint UITextView::containerPoint(CGPoint point) const {
    return {point.x - inset_.left + contentOffset_.x, point.y - inset_.top + contentOffset_.y};
}

std::size_t UITextView::closestPosition(CGPoint point) const {
    const CGFloat width = std::max<CGFloat>(0, bounds().width() - inset_.left - inset_.right);
    return layoutFor(width).closestPosition(containerPoint(point));
}

CGRect UITextView::caretRect(std::size_t position) const {
    const CGFloat width = std::max<CGFloat>(0, bounds().width() - inset_.left - inset_.right);
    // A position past the end is treated as the end of the text.
    CGRect rect = layoutFor(width).caretRect(std::min(position, editor_.text().size()));
    // Empty text has no line to measure, so the caret takes the height of the view's font.
    if (editor_.text().empty()) rect = {container_.lineFragmentPadding, 0, 0, font_.lineHeight()};
    return rect.offsetBy(inset_.left - contentOffset_.x, inset_.top - contentOffset_.y);
}

std::optional<std::string> UITextView::link(CGPoint point) const {
    const CGFloat width = std::max<CGFloat>(0, bounds().width() - inset_.left - inset_.right);
    return layoutFor(width).link(containerPoint(point));
}

// Widens from the position in both directions until a break. In "hi there", position 4 with word
// granularity gives start 3 and end 8, so {3, 5}.
std::optional<NSRange> UITextView::rangeEnclosingPosition(std::size_t position,
                                                          UITextGranularity granularity) const {
    const std::string& text = editor_.text();
    position = std::min(position, text.size());
    if (granularity == UITextGranularity::document) return NSRange{0, text.size()};
    if (granularity == UITextGranularity::character) {
        if (position >= text.size()) return std::nullopt;
        return NSRange{position, editor_.nextBoundary(position) - position};
    }
    // A character is judged by its first scalar. For words a break is anything isWordScalar()
    // rejects; the other granularities that get this far break at newlines.
    auto isBreak = [&](std::size_t offset) {
        const auto scalars = foundation::unicodeScalars(
            std::string_view(text).substr(offset, editor_.nextBoundary(offset) - offset));
        if (scalars.empty()) return true;
        if (granularity == UITextGranularity::word) return !isWordScalar(scalars.front());
        return scalars.front() == U'\n';
    };
    if (position < text.size() && isBreak(position)) {
        // A position on a break still belongs to the word that ends there: in "hi there", position
        // 2 gives {0, 2}. With another break before it, or at the start, there is nothing to
        // enclose.
        if (position == 0 || isBreak(editor_.previousBoundary(position))) return std::nullopt;
    }
    std::size_t start = position;
    while (start > 0) {
        const std::size_t previous = editor_.previousBoundary(start);
        if (isBreak(previous)) break;
        start = previous;
    }
    std::size_t end = position;
    while (end < text.size() && !isBreak(end)) end = editor_.nextBoundary(end);
    // Reached for empty text, or at the end of text that finishes with a break, such as position 3
    // in "hi ".
    if (start == end) return std::nullopt;
    return NSRange{start, end - start};
}

void UITextView::setSelectedRange(NSRange range) {
    const NSRange before = editor_.selection();
    editor_.setSelection(range);
    if (editor_.selection() == before) return;
    setNeedsDisplay();
    if (auto d = delegate.lock()) d->textViewDidChangeSelection(*this);
}

void UITextView::postNotification(const char* name) {
    foundation::NotificationCenter::defaultCenter()->post(name,
                                                          std::static_pointer_cast<void>(shared_from_this()));
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // The delegate is asked about editing, so a read-only view skips the question and later
    // returns before editing_ is set.
    if (editable_) {
        if (auto d = delegate.lock(); d && !d->textViewShouldBeginEditing(*this)) return false;
    }
    if (!UIResponder::becomeFirstResponder()) return false;
    if (!editable_) return true;
    editing_ = true;
    setNeedsDisplay();
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock()) d->textViewDidBeginEditing(*this);
    postNotification(textDidBeginEditingNotification);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (editing_) {
        if (auto d = delegate.lock(); d && !d->textViewShouldEndEditing(*this)) return false;
    }
    return UIResponder::resignFirstResponder();
}

void UITextView::didResignFirstResponder() {
    // A view that was first responder just for selection has no editing session to report.
    if (!editing_) return;
    editing_ = false;
    setNeedsDisplay();
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock()) d->textViewDidEndEditing(*this);
    postNotification(textDidEndEditingNotification);
}

// The delegate may refuse while both copies of the text are still untouched. After that the same
// range is applied to attributed_ and editor_, and the layout is dropped before observers are
// told.
void UITextView::replace(NSRange range, std::string_view replacement) {
    if (range.length == 0 && replacement.empty()) return;
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock(); d && !d->shouldChangeTextIn(*this, range, replacement)) return;
    if (attributed_) {
        // Typed text takes the attributes of what it replaces or follows.
        NSMutableAttributedString edited(*attributed_);
        edited.replaceCharacters(range, replacement);
        attributed_ = edited;
    }
    editor_.replace(range, replacement);
    contentChanged();
    // Locked again, since the earlier callback may have replaced or released the delegate.
    if (auto d = delegate.lock()) d->textViewDidChange(*this);
    postNotification(textDidChangeNotification);
}

void UITextView::insertText(std::string_view text) {
    if (!editing_) return;
    replace(editor_.insertionRange(), text);
}

void UITextView::deleteBackward() {
    if (!editing_) return;
    replace(editor_.deleteBackwardRange(), "");
}

bool UITextView::pressKey(UIKey key, UIKeyModifierFlags modifiers) {
    // Tests first responder, not editing_, so arrows and select-all also work in read-only text;
    // the editing keys check editing_ themselves.
    if (!isFirstResponder()) return UIResponder::pressKey(key, modifiers);
    const bool extend = contains(modifiers, UIKeyModifierFlags::shift);
    const NSRange before = editor_.selection();
    switch (key) {
        case UIKey::returnKey:
            insertText("\n");
            return true;
        case UIKey::deleteBackward:
            deleteBackward();
            return true;
        case UIKey::deleteForward:
            if (editing_) {
                const NSRange selection = editor_.selection();
                const std::size_t end = selection.length ? selection.location + selection.length
                                                         : editor_.nextBoundary(selection.location);
                replace({selection.location, end - selection.location}, "");
            }
            return true;
        case UIKey::leftArrow:
            editor_.moveLeft(extend);
            break;
        case UIKey::rightArrow:
            editor_.moveRight(extend);
            break;
        case UIKey::upArrow:
        case UIKey::downArrow: {
            // A line up or down, keeping the caret's x.
            const CGRect caret = caretRect(before.location + (key == UIKey::downArrow ? before.length : 0));
            // Aims half a line beyond the caret, at the middle of the next line. For a caret from
            // y 40 to 60, up aims at 30 and down at 70.
            const CGFloat y =
                key == UIKey::upArrow ? caret.minY() - caret.height() / 2 : caret.maxY() + caret.height() / 2;
            const std::size_t target = closestPosition({caret.midX(), y});
            if (extend) {
                // The selection grows to take in the target: {5, 3} with target 2 gives low 2 and
                // high 8, so {2, 6}.
                const std::size_t low = std::min(before.location, target);
                const std::size_t high = std::max(before.location + before.length, target);
                editor_.setSelection({low, high - low});
            } else {
                editor_.setSelection({target, 0});
            }
            break;
        }
        case UIKey::home:
            editor_.moveToStart(extend);
            break;
        case UIKey::end:
            editor_.moveToEnd(extend);
            break;
        case UIKey::selectAll:
            editor_.selectAll();
            break;
        case UIKey::tab:
            insertText("\t");
            // In read-only text nothing was inserted, so the key is reported as unused.
            return editing_;
        case UIKey::escape:
            return UIResponder::pressKey(key, modifiers);
    }
    // Only keys that move the caret or selection get here; edits have already been reported by
    // replace().
    if (editor_.selection() != before) {
        setNeedsDisplay();
        if (auto d = delegate.lock()) d->textViewDidChangeSelection(*this);
    }
    return true;
}

void UITextView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    if (touches.empty() || !(selectable_ || editable_)) return UIResponder::touchesBegan(touches, event);
    // Kept so that touchesEnded() can match the same touch and measure how far it moved.
    pressed_ = touches.front();
    pressedAt_ = pressed_->location(this);
}

void UITextView::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    if (!pressed_ || touches.empty() || touches.front() != pressed_)
        return UIResponder::touchesEnded(touches, event);
    // The press is over whatever happens next, so pressed_ is given up before the early returns.
    auto touch = std::move(pressed_);
    const CGPoint start = pressedAt_;
    const CGPoint end = touch->location(this);
    // Moving by (6, 8) is exactly 10 and still a tap; (8, 8) is about 11.3 and is not.
    if (std::hypot(end.x - start.x, end.y - start.y) > kTapSlop) return;
    auto keepAlive = shared_from_this();
    // Links answer taps in text that is selectable and not being edited.
    if (selectable_ && !editing_) {
        const CGFloat width = std::max<CGFloat>(0, bounds().width() - inset_.left - inset_.right);
        const auto& layout = layoutFor(width);
        const CGPoint point = containerPoint(end);
        if (auto url = layout.link(point)) {
            // The range is taken before the delegate is called, because a delegate that changes
            // the text would destroy this layout.
            const NSRange range = layout.linkRange(point).value_or(NSRange{0, 0});
            if (auto d = delegate.lock())
                d->shouldInteractWith(*this, *url, range, UITextItemInteraction::invokeDefaultAction);
            // A tap on a link ends here even without a delegate, so it does not start editing.
            return;
        }
    }
    if (editable_ && !editing_) becomeFirstResponder();
    // Tested again, not joined with an else, so the tap that starts editing also places the caret.
    if (editing_) setSelectedRange({closestPosition(end), 0});
}

void UITextView::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGRect area = bounds();
    const CGFloat width = std::max<CGFloat>(0, area.width() - inset_.left - inset_.right);
    const auto& layout = layoutFor(width);
    const CGPoint origin{inset_.left - contentOffset_.x, inset_.top - contentOffset_.y};
    auto saved = context->savedGState();
    context->clip(area);
    const NSRange selection = editor_.selection();
    // Depends on first responder status, so a selection shows in read-only text as well.
    if (isFirstResponder() && selection.length > 0) {
        context->setFillColor(tintColor().withAlphaComponent(kSelectionAlpha));
        for (const CGRect& rect : layout.selectionRects(selection))
            context->fill(rect.offsetBy(origin.x, origin.y));
    }
    layout.draw(*context, origin);
    if (editing_ && selection.length == 0) {
        // caretRect() already includes the insets and scroll offset, so origin must not be added
        // again.
        const CGRect caret = caretRect(selection.location);
        context->setFillColor(tintColor());
        context->fill({caret.minX() - kCaretWidth / 2, caret.minY(), kCaretWidth, caret.height()});
    }
}

}  // namespace ui

/*
 * Implements a one-line text field: it edits text, draws it with its border, placeholder,
 * selection and caret, and reports changes to a delegate, control targets and the notification
 * center. editor_ holds the text and selection in byte offsets, while displayedText() gives what
 * is drawn, so secure text needs offsets mapped in both directions. Typing and deleting go through
 * replace(), which asks the delegate first and then calls textChanged(). becomeFirstResponder()
 * sets editing_ and didResignFirstResponder() clears it; that flag gates typing, the caret and the
 * side views.
 */
#include "ui/UITextField.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/NotificationCenter.hpp"
#include "foundation/UnicodeText.hpp"
#include "ui/CGContext.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

constexpr CGFloat kCaretWidth = 2;
constexpr CGFloat kRoundedCornerRadius = 5;
constexpr CGFloat kSelectionAlpha = 0.25;
constexpr CGFloat kBorderWidth = 1;
// A field's width when empty with no placeholder (room for the caret).
constexpr CGFloat kMinimumTextWidth = kCaretWidth;

}  // namespace

UITextField::UITextField(const CGRect& frame) : UIControl(frame) {
    // draw() fills a background just for the rounded border style, so what lies behind the field
    // can show through.
    isOpaque = false;
    contentVerticalAlignment = UIControlContentVerticalAlignment::center;
}

// Text set from code redraws and resizes the field but sends no editingChanged action and no
// change notification; those come from textChanged().
void UITextField::setText(std::string text) {
    if (text == editor_.text()) return;
    editor_.setText(std::move(text));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::optional<std::string> UITextField::placeholder() const {
    if (!attributedPlaceholder_) return std::nullopt;
    return attributedPlaceholder_->string();
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
    if (!placeholder) return setAttributedPlaceholder(std::nullopt);
    TextAttributes attributes;
    attributes.foregroundColor = UIColor::placeholderText();
    setAttributedPlaceholder(NSAttributedString(std::move(*placeholder), attributes));
}

void UITextField::setAttributedPlaceholder(std::optional<NSAttributedString> placeholder) {
    if (placeholder == attributedPlaceholder_) return;
    attributedPlaceholder_ = std::move(placeholder);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setFont(const UIFont& font) {
    if (font == font_) return;
    font_ = font;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setTextColor(const UIColor& color) {
    if (color == textColor_) return;
    textColor_ = color;
    setNeedsDisplay();
}

void UITextField::setTextAlignment(NSTextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    // Alignment moves the text inside the field without changing its measured size, so a redraw is
    // enough.
    setNeedsDisplay();
}

void UITextField::setBorderStyle(UITextBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setSecureTextEntry(bool secure) {
    if (secure == secure_) return;
    secure_ = secure;
    // Bullets and the real characters differ in width, so the natural size changes too.
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UITextField::setLeftView(std::shared_ptr<UIView> view) {
    if (view == leftView_) return;
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_);
    // The layout pass gives the new view its frame and decides whether it is hidden.
    setNeedsLayout();
}

void UITextField::setRightView(std::shared_ptr<UIView> view) {
    if (view == rightView_) return;
    if (rightView_) rightView_->removeFromSuperview();
    rightView_ = std::move(view);
    if (rightView_) addSubview(rightView_);
    setNeedsLayout();
}

void UITextField::setSelectedRange(NSRange range) {
    const NSRange before = editor_.selection();
    editor_.setSelection(range);
    // Compares the selection the editor ended up with, not the requested range, so a request that
    // changes nothing is not reported.
    if (editor_.selection() != before) selectionChanged();
}

// Secure text shows one bullet per grapheme, not per byte: "née" is 4 bytes with a precomposed é
// but gives 3 bullets.
std::string UITextField::displayedText() const {
    if (!secure_) return editor_.text();
    std::string bullets;
    const std::size_t count = foundation::graphemeCount(editor_.text());
    for (std::size_t i = 0; i < count; ++i) bullets += secureBullet;
    return bullets;
}

std::string UITextField::debugDescription() const {
    std::string description = "<UITextField";
    // Secure text is reduced to its length, as in "<UITextField secure, 4 characters>", so the
    // content stays out of logs.
    if (secure_)
        description +=
            " secure, " + std::to_string(foundation::graphemeCount(editor_.text())) + " characters";
    else
        description += " text=\"" + editor_.text() + "\"";
    if (editing_) description += ", editing";
    return description + ">";
}

bool UITextField::shows(UITextFieldViewMode mode) const {
    switch (mode) {
        case UITextFieldViewMode::never:
            return false;
        case UITextFieldViewMode::whileEditing:
            return editing_;
        case UITextFieldViewMode::unlessEditing:
            return !editing_;
        case UITextFieldViewMode::always:
            return true;
    }
    return false;
}

// The view keeps its own size, touches the left edge and is centred vertically: a view 20 high in
// bounds 40 high starts at y 10.
CGRect UITextField::leftViewRect(const CGRect& bounds) const {
    if (!leftView_) return {};
    const CGSize size = leftView_->frame().size;
    return {bounds.minX(), bounds.midY() - size.height / 2, size.width, size.height};
}

CGRect UITextField::rightViewRect(const CGRect& bounds) const {
    if (!rightView_) return {};
    const CGSize size = rightView_->frame().size;
    return {bounds.maxX() - size.width, bounds.midY() - size.height / 2, size.width, size.height};
}

// Starts from the bounds, takes off the border inset on both sides, then cuts away what each
// visible side view overlaps. With a borderInset of 7 and a left view 30 wide, the area starts at
// 7, the cut is 30 - 7 = 23, and the text starts at 30.
CGRect UITextField::textRect(const CGRect& bounds) const {
    CGRect area = bounds;
    if (borderStyle_ != UITextBorderStyle::none) area = area.insetBy(borderInset, 0);
    // An inset larger than half the width leaves a null rectangle; return an empty one at the
    // origin so the arithmetic below never sees it.
    if (area.isNull()) return {bounds.origin, {0, 0}};
    if (leftView_ && shows(leftViewMode)) {
        // Capped at the remaining width, so a wide side view leaves an area of width 0, not a
        // negative one.
        const CGFloat cut = std::min(leftViewRect(bounds).maxX() - area.minX(), area.width());
        if (cut > 0) area = {area.minX() + cut, area.minY(), area.width() - cut, area.height()};
    }
    if (rightView_ && shows(rightViewMode)) {
        const CGFloat cut = std::min(area.maxX() - rightViewRect(bounds).minX(), area.width());
        if (cut > 0) area.size.width -= cut;
    }
    return area;
}

void UITextField::layoutSubviews() {
    UIControl::layoutSubviews();
    if (leftView_) {
        // Visibility can depend on editing_, which is why both the start and the end of editing
        // ask for layout.
        leftView_->setHidden(!shows(leftViewMode));
        leftView_->setFrame(leftViewRect(bounds()));
    }
    if (rightView_) {
        rightView_->setHidden(!shows(rightViewMode));
        rightView_->setFrame(rightViewRect(bounds()));
    }
}

NSAttributedString UITextField::attributed(const std::string& text) const {
    TextAttributes attributes;
    attributes.font = font_;
    // A disabled field draws its text at half strength.
    attributes.foregroundColor = isEnabled() ? textColor_ : textColor_.withAlphaComponent(0.5);
    return NSAttributedString(text, attributes);
}

// The width comes from the text if there is some, else from the placeholder, else it is just room
// for a caret. The border adds its inset on both axes, and side views count only in modes that
// show them now.
CGSize UITextField::intrinsicContentSize() const {
    const std::string shown = displayedText();
    CGFloat width = kMinimumTextWidth;
    if (!shown.empty())
        width = TextLayout(attributed(shown), {}).size().width;
    else if (attributedPlaceholder_) {
        NSAttributedString placeholder = *attributedPlaceholder_;
        TextAttributes base;
        base.font = font_;
        // A placeholder without a font of its own is measured in the field's font, the one draw()
        // falls back on.
        if (!placeholder.attributes(0).font) {
            TextAttributes merged = base;
            merged.merge(placeholder.attributes(0));
            placeholder = NSAttributedString(placeholder.string(), merged);
        }
        width = TextLayout(placeholder, {}).size().width;
    }
    CGFloat height = font_.lineHeight();
    if (borderStyle_ != UITextBorderStyle::none) {
        width += 2 * borderInset;
        height += 2 * borderInset;
    }
    if (leftView_ && shows(leftViewMode)) width += leftView_->frame().width();
    if (rightView_ && shows(rightViewMode)) width += rightView_->frame().width();
    // Rounded up so that a fractional text width is not cut off: 64.3 becomes 65.
    return {std::ceil(width), std::ceil(height)};
}

// Gives the x where text of this width starts. For an area from 10 to 110 and text 40 wide, that
// is 40 when centred, 70 when right-aligned and 10 otherwise.
CGFloat UITextField::textOffsetX(const CGRect& area, CGFloat width) const {
    switch (alignment_) {
        case NSTextAlignment::center:
            return area.minX() + (area.width() - width) / 2;
        case NSTextAlignment::right:
            return area.maxX() - width;
        default:
            return area.minX();
    }
}

void UITextField::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGRect area = bounds();
    if (borderStyle_ != UITextBorderStyle::none) {
        // A stroke is centred on its path, so half the line width is taken off each side to keep
        // the whole border inside the bounds.
        const CGRect box = area.insetBy(kBorderWidth / 2, kBorderWidth / 2);
        UIBezierPath path = borderStyle_ == UITextBorderStyle::roundedRect
                                ? UIBezierPath::roundedRect(box, kRoundedCornerRadius)
                                : UIBezierPath::rect(box);
        if (borderStyle_ == UITextBorderStyle::roundedRect) {
            context->setFillColor(UIColor::systemBackground());
            context->addPath(path.cgPath());
            context->fillPath();
        }
        context->setStrokeColor(UIColor::separator());
        context->setLineWidth(kBorderWidth);
        // Added a second time for the stroke, since filling uses up the current path in Core
        // Graphics.
        context->addPath(path.cgPath());
        context->strokePath();
    }
    const CGRect textArea = editing_ ? editingRect(area) : textRect(area);
    const std::string shown = displayedText();
    auto saved = context->savedGState();
    // Keeps text that is wider than the field from drawing over the border and the side views.
    context->clip(textArea);
    if (shown.empty()) {
        if (attributedPlaceholder_) {
            TextAttributes base;
            base.font = font_;
            base.foregroundColor = UIColor::placeholderText();
            // The field's font and the placeholder color serve as defaults beneath the
            // placeholder's own attributes.
            TextAttributes merged = base;
            merged.merge(attributedPlaceholder_->attributes(0));
            const TextLayout layout(NSAttributedString(attributedPlaceholder_->string(), merged), {});
            const CGSize size = layout.size();
            layout.draw(*context,
                        {textOffsetX(placeholderRect(area), size.width), textArea.midY() - size.height / 2});
        }
    }
    const TextLayout layout(attributed(shown), {});
    const CGSize size = layout.size();
    // Map the editor's byte offsets onto what is shown (bullets for secure text).
    auto shownOffset = [&](std::size_t offset) {
        if (!secure_) return offset;
        return foundation::graphemeCount(std::string_view(editor_.text()).substr(0, offset)) *
               std::string_view(secureBullet).size();
    };
    CGFloat x = textOffsetX(textArea, size.width);
    const NSRange selection = editor_.selection();
    if (editing_) {
        // Keep the caret in view when the text is wider than the field.
        const CGFloat caretX = layout.caretRect(shownOffset(selection.location + selection.length)).minX();
        // Shifts the text left until the caret fits at the right edge. In an area from 0 to 100
        // with the caret at 130, x becomes 100 - 2 - 130 = -32 and the caret lands at 98. The
        // shift is worked out afresh on each draw and is not stored.
        if (x + caretX > textArea.maxX() - kCaretWidth) x = textArea.maxX() - kCaretWidth - caretX;
    }
    // At least one line height is used, so the caret in an empty field is centred like a line of
    // text.
    const CGPoint origin{x, textArea.midY() - std::max(size.height, font_.lineHeight()) / 2};
    if (editing_ && selection.length > 0) {
        const std::size_t start = shownOffset(selection.location);
        const NSRange shownRange{start, shownOffset(selection.location + selection.length) - start};
        // The highlight is painted before the text so that the glyphs stay on top of it.
        context->setFillColor(tintColor().withAlphaComponent(kSelectionAlpha));
        for (const CGRect& rect : layout.selectionRects(shownRange))
            context->fill(rect.offsetBy(origin.x, origin.y));
    }
    if (!shown.empty()) layout.draw(*context, origin);
    if (editing_ && selection.length == 0) {
        CGRect caret = shown.empty() ? CGRect{0, 0, 0, font_.lineHeight()}
                                     : layout.caretRect(shownOffset(selection.location));
        // Centres the caret bar on the insertion point, half its width to either side.
        caret = {origin.x + caret.minX() - kCaretWidth / 2, origin.y + caret.minY(), kCaretWidth,
                 caret.height()};
        context->setFillColor(tintColor());
        context->fill(caret);
    }
}

// The field itself is the notification's object. shared_from_this() requires that a shared_ptr
// already owns the field.
void UITextField::postNotification(const char* name) {
    foundation::NotificationCenter::defaultCenter()->post(name,
                                                          std::static_pointer_cast<void>(shared_from_this()));
}

// The delegate can refuse before anything changes. editing_ and the caret are set before the
// callbacks run, so they see a field that is already editing.
bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto d = delegate.lock(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    if (!UIControl::becomeFirstResponder()) return false;
    editing_ = true;
    if (clearsOnBeginEditing && !editor_.text().empty()) {
        // Clears the editor directly, not through replace(), so the delegate is not asked and no
        // change is reported.
        editor_.setText("");
        invalidateIntrinsicContentSize();
    }
    editor_.moveToEnd(false);
    setNeedsLayout();
    setNeedsDisplay();
    // A callback may drop the last outside reference to the field; this one keeps it alive until
    // the method returns.
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock()) d->textFieldDidBeginEditing(*this);
    sendActions(UIControlEvents::editingDidBegin);
    postNotification(textDidBeginEditingNotification);
    return true;
}

// Already being resigned counts as success. editing_ is left alone here, because
// didResignFirstResponder() clears it and reports the end of editing.
bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto d = delegate.lock(); d && !d->textFieldShouldEndEditing(*this)) return false;
    return UIControl::resignFirstResponder();
}

void UITextField::didResignFirstResponder() {
    // Cleared before the callbacks, so code they run finds the field no longer editing.
    editing_ = false;
    setNeedsLayout();
    setNeedsDisplay();
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock()) d->textFieldDidEndEditing(*this, UITextFieldDidEndEditingReason::committed);
    sendActions(UIControlEvents::editingDidEnd);
    postNotification(textDidEndEditingNotification);
}

// The single path for user edits. An empty replacement of an empty range changes nothing, so it
// returns before the delegate is asked.
void UITextField::replace(NSRange range, std::string_view replacement) {
    if (range.length == 0 && replacement.empty()) return;
    // Held through textChanged() as well, which runs more outside code after the edit.
    auto keepAlive = shared_from_this();
    if (auto d = delegate.lock(); d && !d->shouldChangeCharactersIn(*this, range, replacement)) return;
    editor_.replace(range, replacement);
    textChanged();
}

// Control targets hear of the change first, then notification observers, then the delegate, which
// is told of a selection change because an edit moves the caret.
void UITextField::textChanged() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    sendActions(UIControlEvents::editingChanged);
    postNotification(textDidChangeNotification);
    if (auto d = delegate.lock()) d->textFieldDidChangeSelection(*this);
}

void UITextField::selectionChanged() {
    setNeedsDisplay();
    if (auto d = delegate.lock()) d->textFieldDidChangeSelection(*this);
}

void UITextField::insertText(std::string_view text) {
    if (!editing_) return;
    // Just a lone "\n" counts as the Return key. It is never inserted, and without a delegate the
    // action is sent as if the answer were yes.
    if (text == "\n") {
        auto keepAlive = shared_from_this();
        const auto d = delegate.lock();
        if (!d || d->textFieldShouldReturn(*this)) {
            sendActions(UIControlEvents::primaryActionTriggered | UIControlEvents::editingDidEndOnExit);
        }
        return;
    }
    // One line: line breaks typed or pasted into a field become spaces.
    std::string line(text);
    // Pasting "a\nb" therefore inserts "a b".
    std::replace(line.begin(), line.end(), '\n', ' ');
    replace(editor_.insertionRange(), line);
}

void UITextField::deleteBackward() {
    if (!editing_) return;
    replace(editor_.deleteBackwardRange(), "");
}

// Returns true when the key was used here. Editing keys return from their own case, since
// replace() does the reporting; caret keys break out to the comparison at the end.
bool UITextField::pressKey(UIKey key, UIKeyModifierFlags modifiers) {
    if (!editing_) return UIControl::pressKey(key, modifiers);
    const bool extend = contains(modifiers, UIKeyModifierFlags::shift);
    const NSRange before = editor_.selection();
    switch (key) {
        case UIKey::returnKey:
            insertText("\n");
            return true;
        case UIKey::deleteBackward:
            deleteBackward();
            return true;
        case UIKey::deleteForward: {
            const NSRange selection = editor_.selection();
            if (selection.length > 0)
                replace(selection, "");
            else {
                // Steps by a whole character, not a byte: in "né" with the caret at 1 the next
                // boundary is 3, so both bytes of é go.
                const std::size_t end = editor_.nextBoundary(selection.location);
                replace({selection.location, end - selection.location}, "");
            }
            return true;
        }
        case UIKey::leftArrow:
            editor_.moveLeft(extend);
            break;
        case UIKey::rightArrow:
            editor_.moveRight(extend);
            break;
        // With a single line, up and down act as jumps to its start and end.
        case UIKey::home:
        case UIKey::upArrow:
            editor_.moveToStart(extend);
            break;
        case UIKey::end:
        case UIKey::downArrow:
            editor_.moveToEnd(extend);
            break;
        case UIKey::selectAll:
            editor_.selectAll();
            break;
        case UIKey::tab:
        case UIKey::escape:
            return UIControl::pressKey(key, modifiers);
    }
    if (editor_.selection() != before) selectionChanged();
    return true;
}

void UITextField::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    // Read before the base class handles the lift, since that ends tracking.
    const bool tracked = isTracking();
    auto keepAlive = shared_from_this();
    UIControl::touchesEnded(touches, event);
    if (!tracked || touches.empty() || !bounds().contains(touches.front()->location(this))) return;
    // The first tap just starts editing, which puts the caret at the end of the text.
    if (!editing_) {
        becomeFirstResponder();
        return;
    }
    // Already editing: put the caret where the finger lifted.
    const CGRect area = editingRect(bounds());
    const TextLayout layout(attributed(displayedText()), {});
    const CGPoint point = touches.front()->location(this);
    // The y is fixed at mid-height, so a tap above or below the line still picks a position by its
    // x.
    std::size_t shown =
        layout.closestPosition({point.x - textOffsetX(area, layout.size().width), layout.size().height / 2});
    std::size_t offset = shown;
    // The reverse of the mapping in draw(): with a 3-byte bullet, shown offset 6 is 2 graphemes,
    // which in "née" is byte offset 3.
    if (secure_) {
        const std::size_t graphemes = shown / std::string_view(secureBullet).size();
        offset = foundation::graphemeOffset(editor_.text(), graphemes);
    }
    setSelectedRange({offset, 0});
}

}  // namespace ui

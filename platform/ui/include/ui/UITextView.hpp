#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/NSAttributedString.hpp"
#include "ui/NSTextContainer.hpp"
#include "ui/TextEditingState.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIKeyInput.hpp"
#include "ui/UITextInputTraits.hpp"
#include "ui/UITextViewDelegate.hpp"
#include "ui/UIView.hpp"

namespace ui {

class TextContainerLayout;

enum class UITextGranularity { character, word, sentence, paragraph, line, document };

// Multi-line text, editable or read-only, laid out in its text container (inset from the
// bounds, padded at the line ends, flowing around exclusion paths). Selectable text reports
// tapped links to its delegate. A view that does not scroll has the text's height as its
// intrinsic height at its width; one that scrolls has none.
class UITextView : public UIView, public UIKeyInput, public UITextInputTraits {
public:
    static constexpr const char* textDidBeginEditingNotification =
        "UITextViewTextDidBeginEditingNotification";
    static constexpr const char* textDidChangeNotification = "UITextViewTextDidChangeNotification";
    static constexpr const char* textDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";
    static constexpr UIEdgeInsets defaultTextContainerInset{8, 0, 8, 0};

    explicit UITextView(const CGRect& frame = {});
    UITextView(const CGRect& frame, const NSTextContainer& container);
    ~UITextView() override;
    static std::shared_ptr<UITextView> make(const CGRect& frame = {}) {
        return std::make_shared<UITextView>(frame);
    }

    // The text, its font and its container's settings can be followed by a subclass: their
    // setters are virtual.
    const std::string& text() const { return editor_.text(); }
    virtual void setText(std::string text);
    // The text with the view's font and colour where its runs have none.
    NSAttributedString attributedText() const;
    virtual void setAttributedText(std::optional<NSAttributedString> text);
    const UIFont& font() const { return font_; }
    virtual void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable);
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    UIEdgeInsets textContainerInset() const { return inset_; }
    virtual void setTextContainerInset(UIEdgeInsets inset);
    const NSTextContainer& textContainer() const { return container_; }
    // Changes to the container (padding, exclusion paths, line limit) go through here.
    virtual void setTextContainer(const NSTextContainer& container);
    // Attributes links are drawn with (foreground colour, underline …).
    TextAttributes linkTextAttributes;
    std::weak_ptr<UITextViewDelegate> delegate;

    CGPoint contentOffset() const { return contentOffset_; }
    void setContentOffset(CGPoint offset, bool animated = false);
    CGSize contentSize() const;

    NSRange selectedRange() const { return editor_.selection(); }
    void setSelectedRange(NSRange range);
    // Text positions: offsets into the text.
    std::size_t beginningOfDocument() const { return 0; }
    std::size_t endOfDocument() const { return editor_.text().size(); }
    std::size_t closestPosition(CGPoint point) const;
    static std::ptrdiff_t offset(std::size_t from, std::size_t to) {
        return std::ptrdiff_t(to) - std::ptrdiff_t(from);
    }
    // The word (or other unit) around a position; nothing when the position is between words.
    std::optional<NSRange> rangeEnclosingPosition(std::size_t position, UITextGranularity granularity) const;
    CGRect caretRect(std::size_t position) const;
    // The link's address at a point in the view, if one is there.
    std::optional<std::string> link(CGPoint point) const;

    // UIKeyInput
    bool hasText() const override { return !editor_.text().empty(); }
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    // UIResponder
    bool canBecomeFirstResponder() const override { return editable_ || selectable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool showsKeyboard() const override { return editable_; }
    bool pressKey(UIKey key, UIKeyModifierFlags modifiers) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

protected:
    void didResignFirstResponder() override;

private:
    TextEditingState editor_;
    std::optional<NSAttributedString> attributed_;
    UIFont font_ = UIFont::systemFont(12);
    UIColor textColor_ = UIColor::label();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    bool editable_ = true;
    bool selectable_ = true;
    bool scrollEnabled_ = true;
    bool editing_ = false;
    UIEdgeInsets inset_ = defaultTextContainerInset;
    NSTextContainer container_;
    CGPoint contentOffset_;
    mutable std::unique_ptr<TextContainerLayout> layout_;
    mutable CGFloat layoutWidth_ = -1;
    // The width of the last layout (without scrolling, the height follows the width).
    CGFloat laidOutWidth_ = -1;
    std::shared_ptr<UITouch> pressed_;
    CGPoint pressedAt_;

    const TextContainerLayout& layoutFor(CGFloat width) const;
    void contentChanged();
    void replace(NSRange range, std::string_view replacement);
    void postNotification(const char* name);
    CGPoint containerPoint(CGPoint viewPoint) const;
};

}  // namespace ui

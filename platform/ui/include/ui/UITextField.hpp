#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/NSAttributedString.hpp"
#include "ui/TextEditingState.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIKeyInput.hpp"
#include "ui/UITextFieldDelegate.hpp"
#include "ui/UITextInputTraits.hpp"

namespace ui {

enum class UITextBorderStyle { none, line, bezel, roundedRect };
enum class UITextFieldViewMode { never, whileEditing, unlessEditing, always };

// One line of editable text. It becomes first responder when tapped (bringing up the
// keyboard), takes typed text and editing keys, asks its delegate before every change and
// sends editing events. With secure entry it shows one bullet per character and never gives
// its text away in descriptions.
class UITextField : public UIControl, public UIKeyInput, public UITextInputTraits {
public:
    static constexpr const char* textDidBeginEditingNotification =
        "UITextFieldTextDidBeginEditingNotification";
    static constexpr const char* textDidChangeNotification = "UITextFieldTextDidChangeNotification";
    static constexpr const char* textDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";
    // What a secure field shows for each character.
    static constexpr const char* secureBullet = "\u2022";
    // The inset of the text from a rounded or bezelled border.
    static constexpr CGFloat borderInset = 7;

    explicit UITextField(const CGRect& frame = {});
    static std::shared_ptr<UITextField> make(const CGRect& frame = {}) {
        return std::make_shared<UITextField>(frame);
    }

    // Setting the text from code asks no delegate and sends no events, as the platform does.
    const std::string& text() const { return editor_.text(); }
    void setText(std::string text);
    std::optional<std::string> placeholder() const;
    void setPlaceholder(std::optional<std::string> placeholder);
    const std::optional<NSAttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(std::optional<NSAttributedString> placeholder);
    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style);
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    bool clearsOnBeginEditing = false;
    UITextFieldViewMode clearButtonMode = UITextFieldViewMode::never;
    std::shared_ptr<UIView> leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<UIView> view);
    UITextFieldViewMode leftViewMode = UITextFieldViewMode::never;
    std::shared_ptr<UIView> rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<UIView> view);
    UITextFieldViewMode rightViewMode = UITextFieldViewMode::never;
    std::weak_ptr<UITextFieldDelegate> delegate;

    bool isEditing() const { return editing_; }
    NSRange selectedRange() const { return editor_.selection(); }
    void setSelectedRange(NSRange range);
    // The text as drawn: bullets for secure entry.
    std::string displayedText() const;
    // A description for logs and debugging; a secure field's text is never in it.
    std::string debugDescription() const;

    // Geometry overridable by subclasses.
    virtual CGRect textRect(const CGRect& bounds) const;
    virtual CGRect placeholderRect(const CGRect& bounds) const { return textRect(bounds); }
    virtual CGRect editingRect(const CGRect& bounds) const { return textRect(bounds); }
    virtual CGRect leftViewRect(const CGRect& bounds) const;
    virtual CGRect rightViewRect(const CGRect& bounds) const;

    // UIKeyInput
    bool hasText() const override { return !editor_.text().empty(); }
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    // UIResponder
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool showsKeyboard() const override { return true; }
    bool pressKey(UIKey key, UIKeyModifierFlags modifiers) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;

    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

protected:
    void didResignFirstResponder() override;

private:
    TextEditingState editor_;
    std::optional<NSAttributedString> attributedPlaceholder_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::label();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::none;
    bool secure_ = false;
    bool editing_ = false;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;

    void replace(NSRange range, std::string_view replacement);
    void textChanged();
    void selectionChanged();
    void postNotification(const char* name);
    bool shows(UITextFieldViewMode mode) const;
    NSAttributedString attributed(const std::string& text) const;
    CGFloat textOffsetX(const CGRect& area, CGFloat width) const;
};

}  // namespace ui

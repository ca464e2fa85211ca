#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NotificationCenter.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIImage.hpp"
#include "ui/UITextView.hpp"

namespace zova {

// The app's multi-line text input: a text view with a placeholder shown while the text is empty
// and an optional view (an image) at the top left that the text flows around. It limits neither
// length nor height. While it has a superview (from creation until it first leaves one) it
// mirrors its font, text-container inset and line padding into the placeholder.
class MultilineTextField : public ui::UITextView {
public:
    struct Private {};
    MultilineTextField(Private, const ui::CGRect& frame, const ui::NSTextContainer& container);
    ~MultilineTextField() override;
    static std::shared_ptr<MultilineTextField> make(const ui::CGRect& frame = {},
                                                    const ui::NSTextContainer& container = {});

    const std::shared_ptr<ui::UITextView>& placeholderView() const { return placeholderView_; }
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    const ui::UIColor& placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(ui::UIColor color);
    ui::NSTextAlignment placeholderAlignment() const { return placeholderAlignment_; }
    void setPlaceholderAlignment(ui::NSTextAlignment alignment);
    bool isPlaceholderScrollEnabled() const { return placeholderScrollEnabled_; }
    void setPlaceholderScrollEnabled(bool enabled);
    ui::CGPoint leftViewOrigin() const { return leftViewOrigin_; }
    void setLeftViewOrigin(ui::CGPoint origin);
    const std::optional<ui::UIBezierPath>& leftExclusionPath() const { return leftExclusionPath_; }
    const std::shared_ptr<ui::UIView>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<ui::UIView> view);
    // The left view's image when it is an image view; setting one puts a new image view there,
    // none removes the left view.
    std::optional<ui::UIImage> leftImage() const;
    void setLeftImage(std::optional<ui::UIImage> image);

    void setText(std::string text) override;
    void setAttributedText(std::optional<ui::NSAttributedString> text) override;
    void setFont(const ui::UIFont& font) override;
    void setTextContainerInset(ui::UIEdgeInsets inset) override;
    void setTextContainer(const ui::NSTextContainer& container) override;

    // For a delegate that forwards its text changes to the field.
    void textViewDidChange(ui::UITextView& view);
    void willMoveToSuperview(ui::UIView* newSuperview) override;

private:
    std::shared_ptr<ui::UITextView> placeholderView_;
    std::optional<std::string> placeholder_;
    ui::UIColor placeholderColor_ = ui::UIColor::black();
    ui::NSTextAlignment placeholderAlignment_ = ui::NSTextAlignment::left;
    bool placeholderScrollEnabled_ = true;
    ui::CGPoint leftViewOrigin_{0, 6};
    std::optional<ui::UIBezierPath> leftExclusionPath_;
    std::shared_ptr<ui::UIView> leftView_;
    // Stand-ins for observing the field: the text-did-change notification and the mirroring
    // of font, inset and padding into the placeholder.
    foundation::NotificationObserver textDidChange_;
    bool mirroring_ = false;

    void setUpPlaceholder();
    void refreshPlaceholder();
    void layoutLeftView();
    void addLeftExclusionPath(const ui::UIBezierPath& path);
    void removeLeftExclusionPath(const ui::UIBezierPath& path);
    void stopObserving();
};

}  // namespace zova

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/UserStories/18.Comment/Controller/CommentPresenter.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIButton.hpp"
#include "ui/UITextViewDelegate.hpp"

namespace zova {

// The full-screen comment editor: the comment box without its border under Cancel (top left)
// and Done (top right), with the keyboard up from the start. The keyboard stays up until one
// of the two is pressed (Escape is Cancel, and a window close still quits). It cannot be swiped
// away. Edits are kept within the presenter's length limit.
class CommentViewController final : public ZovaStyledViewController,
                                    public ICommentView,
                                    public ui::UITextViewDelegate {
public:
    static constexpr ui::CGFloat buttonTop = 18, buttonHeight = 44, cancelLeading = 15, doneTrailing = 16;
    static constexpr ui::CGFloat editorTop = 70, smallPhoneEditorTop = 50, tabletSideInset = 56;
    // Keyboard frames this low are an accessory bar, not the keyboard.
    static constexpr ui::CGFloat minimumKeyboardHeight = 160;

    CommentViewController(std::shared_ptr<CommentPresenter> presenter,
                          std::shared_ptr<IComponentsFactory> componentsFactory)
        : presenter_(std::move(presenter)), componentsFactory_(std::move(componentsFactory)) {}

    const std::shared_ptr<CommentPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<RateCommentView>& rateCommentView();
    const std::shared_ptr<ui::UIButton>& doneButton();
    const std::shared_ptr<ui::UIButton>& cancelButton();
    bool shouldEndEditing() const { return shouldEndEditing_; }
    std::optional<ui::CGFloat> keyboardHeight() const { return keyboardHeight_; }

    void doneButtonAction();
    void cancelButtonAction();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppear(bool animated) override;
    bool pressKey(ui::UIKey key, ui::UIKeyModifierFlags modifiers) override;

    void update(const RateCommentView::ConfigurationModel& model) override;
    void close() override;

    bool shouldChangeTextIn(ui::UITextView& view, ui::NSRange range, std::string_view replacement) override;
    bool textViewShouldEndEditing(ui::UITextView&) override { return shouldEndEditing_; }
    void textViewDidChange(ui::UITextView& view) override;

private:
    std::shared_ptr<CommentPresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    bool shouldEndEditing_ = false;
    std::optional<ui::CGFloat> keyboardHeight_;
    std::shared_ptr<RateCommentView> rateCommentView_;
    std::shared_ptr<ui::UIButton> doneButton_;
    std::shared_ptr<ui::UIButton> cancelButton_;
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> commentConstraints_;
    foundation::NotificationObserver keyboardWillShow_;

    std::shared_ptr<CommentViewController> self();
    std::shared_ptr<ui::UIButton> makeButton(const char* titleKey, void (CommentViewController::*action)());
    void layoutCommentView();
    void keyboardWillAppear(const foundation::Notification& notification);
};

// Builds the comment screen for a comment model, its length limit (none: unlimited) and the
// delegate that hears the confirmed text. The caller presents it modally.
namespace CommentAssembly {
std::shared_ptr<CommentViewController> build(RateCommentView::ConfigurationModel model,
                                             std::optional<int> charactersLimit,
                                             std::weak_ptr<ICommentPresenterDelegate> delegate);
}

}  // namespace zova

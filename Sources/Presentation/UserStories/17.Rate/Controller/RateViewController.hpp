#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackViewController.hpp"
#include "Presentation/UserStories/17.Rate/Presenter/RatePresenter.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIBarButtonItem.hpp"

namespace zova {

class BottomButton;
class HeaderViewController;
class RateCommentViewController;
class RateStarsViewController;
class RateTagsViewController;

// The rating sheet: a scroll stack of a header, the stars, the tags (when the session offers
// any) and the comment, over a send button that wakes once the rating is 1 to 5 stars. The
// close item dismisses it without sending. A local keyboard lifts the button and the rows.
class RateViewController final : public ZovaViewController, public IRateView {
public:
    RateViewController(std::shared_ptr<RatePresenter> presenter,
                       std::shared_ptr<IComponentsFactory> componentsFactory, ScreenServices services)
        : ZovaViewController(std::move(services)),
          presenter_(std::move(presenter)),
          componentsFactory_(std::move(componentsFactory)) {}

    const std::shared_ptr<RatePresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ScrollStackViewController>& stackViewController();
    const std::shared_ptr<HeaderViewController>& headerViewController();
    const std::shared_ptr<RateStarsViewController>& rateStarsViewController();
    const std::shared_ptr<RateTagsViewController>& rateTagsViewController();
    const std::shared_ptr<RateCommentViewController>& rateCommentViewController();
    const std::shared_ptr<BottomButton>& sendButton();
    const std::shared_ptr<ui::UIBarButtonItem>& closeButtonItem();
    bool isSendEnabled() const { return sendEnabled_; }
    // Whether the tag row is in the stack and shown; the comment row likewise.
    bool areTagsShown() const;
    bool isCommentShown() const;
    bool isKeyboardShown() const { return isKeyboardShown_; }

    void closeButtonAction();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void setupChildren(bool showTags) override;
    void setTagsHidden(bool hidden, bool animated) override;
    void setCommentHidden(bool hidden, bool animated) override;
    void enableSendButton() override;
    void endEditing() override;
    void scrollToBottomIfKeyboardShown() override;
    void dismissScreen() override;

private:
    std::shared_ptr<RatePresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    std::shared_ptr<ScrollStackViewController> stackViewController_;
    std::shared_ptr<HeaderViewController> headerViewController_;
    std::shared_ptr<RateStarsViewController> rateStarsViewController_;
    std::shared_ptr<RateTagsViewController> rateTagsViewController_;
    std::shared_ptr<RateCommentViewController> rateCommentViewController_;
    std::shared_ptr<BottomButton> sendButton_;
    std::shared_ptr<ui::UIBarButtonItem> closeButtonItem_;
    std::shared_ptr<ui::NSLayoutConstraint> saveButtonBottomConstraint_;
    bool sendEnabled_ = false;
    bool isKeyboardShown_ = false;
    ui::CGFloat keyboardHeight_ = 0;
    foundation::NotificationObserver keyboardWillShow_;
    foundation::NotificationObserver keyboardWillHide_;

    std::shared_ptr<RateViewController> self();
    void setupStack();
    void setupSendButton();
    void setRowHidden(const std::shared_ptr<ui::UIViewController>& controller, bool hidden, bool animated);
    bool isRowShown(const std::shared_ptr<ui::UIViewController>& controller) const;
    void keyboardWillAppear(const foundation::Notification& notification);
    void keyboardWillDisappear(const foundation::Notification& notification);
    void updateBottomInset();
    void updateCommentHeight();
};

// Builds the rating sheet for a delegate, the rating it starts from (none: not rated yet) and
// the tags it offers, inside a navigation controller shown as a page sheet. `screen`: what the
// sheet's base is given.
namespace RateAssembly {
std::shared_ptr<ui::UIViewController> build(std::weak_ptr<IRatePresenterDelegate> delegate,
                                            std::optional<RateSessionModel> rateModel,
                                            std::vector<RateSessionTag> allTags, ScreenServices screen);
}

}  // namespace zova

#pragma once

#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerPresenter.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIBarButtonItem.hpp"

namespace zova {

class BottomButton;

// Both steps of a mood check-in on one screen: a scroll stack of five rows (header, selected
// mood, tags, comment, picker) of which each step shows some. The picker step closes with the
// close item or a swipe; the tags step has a back item, a save item and a save button, and
// cannot be swiped away. It is its own sheet's presentation delegate.
class MoodTrackerViewController final : public ZovaViewController,
                                        public IMoodTrackerView,
                                        public ui::UIAdaptivePresentationControllerDelegate {
public:
    static constexpr double flightDuration = 0.9, flightDamping = 0.8, headerFade = 0.25;

    MoodTrackerViewController(std::shared_ptr<MoodTrackerPresenter> presenter,
                              std::shared_ptr<IComponentsFactory> componentsFactory, ScreenServices services)
        : ZovaViewController(std::move(services)),
          presenter_(std::move(presenter)),
          componentsFactory_(std::move(componentsFactory)) {}

    const std::shared_ptr<MoodTrackerPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ScrollStackViewController>& stackViewController();
    const std::shared_ptr<ui::UIBarButtonItem>& closeButtonItem();
    const std::shared_ptr<ui::UIBarButtonItem>& doneButtonItem();
    const std::shared_ptr<BottomButton>& saveButton();
    std::shared_ptr<TagView> tagViewCopy() const { return tagViewCopy_.lock(); }
    // The controller of a row, none when the stack has no such row.
    std::shared_ptr<ui::UIViewController> rowController(MoodTrackerRow row) const;
    bool isRowHidden(MoodTrackerRow row) const;

    // Actions.
    void closeButtonAction();
    void saveButtonAction();
    void backButtonAction();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;

    // IMoodTrackerView
    void setRows(const std::vector<std::shared_ptr<ui::UIViewController>>& rows) override;
    void setRowHidden(MoodTrackerRow row, bool hidden, bool animated,
                      std::function<void()> completion) override;
    void setTagViewCopy(const std::shared_ptr<TagView>& copy) override { tagViewCopy_ = copy; }
    void scrollToSelectedEmoji() override;
    void flyEmojiCopy(const std::shared_ptr<TagView>& copy, ui::CGRect frame, ui::CGRect target) override;
    void reloadSelectedEmoji() override;
    void runBackTransition() override;
    void dismissScreen(bool animated, std::function<void()> completion) override;

    // UIAdaptivePresentationControllerDelegate
    ui::UIModalPresentationStyle adaptivePresentationStyle(ui::UIPresentationController&,
                                                           const ui::UITraitCollection& traits) override;
    bool presentationControllerShouldDismiss(ui::UIPresentationController&) override {
        return presenter_->canDismissBySwipe();
    }
    void presentationControllerDidDismiss(ui::UIPresentationController&) override {
        presenter_->didDismissBySwipe();
    }

private:
    std::shared_ptr<MoodTrackerPresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    std::shared_ptr<ScrollStackViewController> stackViewController_;
    std::shared_ptr<ui::UIBarButtonItem> closeButtonItem_;
    std::shared_ptr<ui::UIBarButtonItem> doneButtonItem_;
    std::shared_ptr<ui::UIBarButtonItem> backButtonItem_;
    std::shared_ptr<BottomButton> saveButton_;
    std::weak_ptr<TagView> tagViewCopy_;
    std::optional<ui::CGRect> originalTargetViewCopyFrame_;
    std::optional<ui::CGRect> finalTargetViewCopyFrame_;
    std::shared_ptr<ui::NSLayoutConstraint> saveButtonBottomConstraint_;
    bool isKeyboardShown_ = false;
    ui::CGFloat keyboardHeight_ = 0;
    foundation::NotificationObserver keyboardWillShow_;
    foundation::NotificationObserver keyboardWillHide_;

    std::shared_ptr<MoodTrackerViewController> self();
    void setupStack();
    void setupSaveButton();
    void keyboardWillAppear(const foundation::Notification& notification);
    void keyboardWillDisappear(const foundation::Notification& notification);
    void updateCommentHeight();
    void moveCopy(ui::CGRect to, std::function<void()> completion);
    // The copy's place over the navigation controller for a frame in the picker row.
    ui::CGRect overlayFrame(ui::CGRect pickerFrame) const;
    ui::UIView* overlayView() const;
};

}  // namespace zova

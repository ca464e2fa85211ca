/*
 * Shows the presenter's header, buttons and rows, and feeds the list straight from the presenter's
 * normal actions. The presenter calls the configure methods one after another; each adds its
 * button, notes it in a flag and lays the sheet out again, so the next call can build on what is
 * already there. No rows are copied into this class, so the presenter's list has to be filled
 * before reloadActions is called. The header and list heights are written into constraints kept
 * here, which must exist by the time those calls arrive.
 */
#pragma once

#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/UserStories/28.ActionSheet/Presenter/IActionSheetView.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionButton.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionHeaderView.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewDelegateFlowLayout.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UISelectionFeedbackGenerator.hpp"

namespace zova {

class IComponentsFactory;
class TouchGestureRecognizer;

// The app's action sheet: a rounded dark card at the bottom holding the header, a scrolling
// list of the normal actions and, at its bottom, an optional destructive and preferred
// button, with an optional cancel button below the card. One touch recogniser tracks a press
// across every button and row: the element under the finger is highlighted, moving onto
// another plays a selection tick, lifting chooses it. Choices go to the presenter.
class ActionSheetViewController : public ZovaStyledViewController,
                                  public IActionSheetView,
                                  public ui::UICollectionViewDataSource,
                                  public ui::UICollectionViewDelegateFlowLayout,
                                  public ui::UIGestureRecognizerDelegate {
public:
    using RowCell = CollectionViewContainerCellBase<ActionButton>;
    // Rows hold an ActionButton, which fixes its own height with a constraint, so the row height
    // has to be this same value or the two would disagree.
    static constexpr ui::CGFloat rowHeight = ActionButton::height;
    static constexpr ui::CGFloat cardGap = 8;

    ActionSheetViewController(std::shared_ptr<IActionSheetPresenter> presenter,
                              std::shared_ptr<IComponentsFactory> componentsFactory);

    const std::shared_ptr<IActionSheetPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ui::UIView>& actionsContainerView() const { return actionsContainerView_; }
    const std::shared_ptr<ui::UICollectionView>& actionsCollectionView();
    const std::shared_ptr<ActionButton>& preferredButton() const { return preferredButton_; }
    const std::shared_ptr<ActionButton>& destructiveButton() const { return destructiveButton_; }
    const std::shared_ptr<ActionButton>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<ui::UISelectionFeedbackGenerator>& impact() const { return impact_; }

    // Sizes.
    static bool isPhone();
    static ui::CGFloat sideInset();
    static ui::CGFloat bottomInset();
    static ui::CGFloat separatorThickness();
    static ui::CGFloat maximumSheetHeight();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // IActionSheetView
    std::shared_ptr<ActionHeaderView> headerView() override { return headerView_; }
    // Measures the header's texts against the view's current width, so the view needs its real
    // bounds by the time this is called.
    void configureHeader(const ActionHeaderConfigurationModel& model) override;
    void configureCancel(const ActionButtonConfigurationModel& model) override;
    void configureDestructive(const ActionButtonConfigurationModel& model) override;
    void configurePreferred(const ActionButtonConfigurationModel& model) override;
    // Sizes the list to its rows and restores the preselected one; with no normal actions it
    // leaves the list and its height untouched.
    void reloadActions() override;
    void selectAction(const foundation::IndexPath& indexPath, std::function<void()> completion) override;
    // Tells the presenter which way to dismiss: true needs both the popover style and a controller
    // that is actually presenting this one.
    bool isShownAsPopover() const override;
    void dismissPopover(std::function<void()> completion) override;

    // The list.
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& collectionView,
                                          std::ptrdiff_t section) override;
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& collectionView,
                                                            const foundation::IndexPath& indexPath) override;
    std::optional<ui::CGSize> sizeForItemAt(ui::UICollectionView& collectionView,
                                            ui::UICollectionViewLayout& layout,
                                            const foundation::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(ui::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(ui::UIScrollView& scrollView) override;
    bool gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) override;

    void highlightActionFor(ui::UIGestureRecognizer& recognizer);
    void tapActionFor(ui::UIGestureRecognizer& recognizer);

private:
    // A strong reference. The presenter refers back weakly, so the two do not keep each other
    // alive.
    std::shared_ptr<IActionSheetPresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    std::shared_ptr<ui::UIView> actionsContainerView_ = ui::UIView::make();
    // Null at construction, unlike the header and the buttons. reloadActions and selectAction
    // reach the list through actionsCollectionView() and not through this field.
    std::shared_ptr<ui::UICollectionView> actionsCollectionView_;
    std::shared_ptr<ActionHeaderView> headerView_ = ActionHeaderView::make();
    // The three buttons exist from construction but join the view tree only in their configure
    // call, so a non-null pointer does not mean that a button is shown.
    std::shared_ptr<ActionButton> preferredButton_ = ActionButton::make();
    std::shared_ptr<ActionButton> destructiveButton_ = ActionButton::make();
    std::shared_ptr<ActionButton> cancelButton_ = ActionButton::make();
    std::shared_ptr<ui::UISelectionFeedbackGenerator> impact_;
    std::shared_ptr<RowCell> highlightedCell_;
    // True from the first scroll callback until the drag ends without a glide, or until the glide
    // ends.
    bool actionsScrolling_ = false;
    // Record which buttons have been configured. Both configureDestructive and configurePreferred
    // read the other's flag to settle which button goes on top, whichever is called first.
    bool hasCancel_ = false, hasDestructive_ = false, hasPreferred_ = false;
    // configureHeader writes the measured height into the last entry of headerConstraints_, so
    // that entry must be the header's height constraint and the vector must not be empty by then.
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> cardConstraints_, headerConstraints_,
        listConstraints_;
    // Dereferenced by reloadActions as soon as there is one row, so it must have been created
    // before that.
    std::shared_ptr<ui::NSLayoutConstraint> listHeight_;

    void setupViews();
    void setupGestures();
    void placeCard();
    // Takes the topmost button in the card, the one the list has to end at: the destructive button
    // if there is one, otherwise the preferred one.
    void placeList(const std::shared_ptr<ActionButton>& above);
    void clearHighlights();
    std::shared_ptr<RowCell> cellUnder(ui::UIGestureRecognizer& recognizer,
                                       std::optional<foundation::IndexPath>* at);
    void trackPress(ui::UIGestureRecognizer& recognizer);
    void endPress(ui::UIGestureRecognizer& recognizer);
};

}  // namespace zova

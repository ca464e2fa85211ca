/*
 * Builds and sizes the action sheet: a card holding a header above a scrolling list, fitted either
 * to a phone or to another device. Loading creates the views, their constraints and the gestures,
 * whose handlers are methods of the same class. Card and list constraints are kept in separate
 * groups, and placeCard and placeList each remove their old group before adding a new one, so
 * either can be run again when the buttons change. The presenter is told on each appearance,
 * before the preferred size is measured.
 */
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetViewController.hpp"

#include <algorithm>

#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "Presentation/SharedElements/Layouts/SeparatorCollectionViewFlowLayout.hpp"
#include "Presentation/SharedElements/PressEffects/TouchGestureRecognizer.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSheetColors.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

using ui::NSLayoutConstraint;

ActionSheetViewController::ActionSheetViewController(std::shared_ptr<IActionSheetPresenter> presenter,
                                                     std::shared_ptr<IComponentsFactory> componentsFactory)
    : presenter_(std::move(presenter)), componentsFactory_(std::move(componentsFactory)) {}

bool ActionSheetViewController::isPhone() {
    return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone;
}

ui::CGFloat ActionSheetViewController::sideInset() { return isPhone() ? 8 : 0; }

// A window with a bottom safe area already leaves room below the sheet, so 4 points are enough;
// without such an area, or without a window, the gap is 12.
ui::CGFloat ActionSheetViewController::bottomInset() {
    auto window = Interactor::activeWindow();
    return window && window->safeAreaInsets().bottom > 0 ? 4 : 12;
}

ui::CGFloat ActionSheetViewController::separatorThickness() {
    // One physical pixel in points, for example a third of a point at scale 3. It is computed on
    // first use and then kept.
    static const ui::CGFloat thickness = 1 / ui::UIScreen::main()->scale();
    return thickness;
}

// Takes the screen height less the safe areas, one card gap and one row, then a share of what is
// left: of 600 points a phone gets 450 and another device 285. Without an active window the insets
// count as zero.
ui::CGFloat ActionSheetViewController::maximumSheetHeight() {
    auto window = Interactor::activeWindow();
    const ui::UIEdgeInsets insets = window ? window->safeAreaInsets() : ui::UIEdgeInsets{};
    const ui::CGFloat room =
        ui::UIScreen::main()->bounds().height() - insets.top - insets.bottom - cardGap - rowHeight;
    return room * (isPhone() ? 0.75 : 0.475);
}

// Creates the list on first use and returns the same one afterwards, so setup, layout and press
// tracking all work on a single view.
const std::shared_ptr<ui::UICollectionView>& ActionSheetViewController::actionsCollectionView() {
    if (!actionsCollectionView_) {
        auto layout = std::make_shared<SeparatorCollectionViewFlowLayout>();
        layout->setMinimumLineSpacing(separatorThickness());
        layout->setMinimumInteritemSpacing(0);
        auto list = ui::UICollectionView::make({}, layout);
        // Touches reach the rows without the scroll view's usual delay.
        list->delaysContentTouches = false;
        list->bouncesVertically = false;
        list->bouncesHorizontally = false;
        list->bounces = false;
        list->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
        list->setClipsToBounds(true);
        list->setBackgroundColor(ui::UIColor::clear());
        registerCellType<RowCell>(*list);
        actionsCollectionView_ = std::move(list);
    }
    return actionsCollectionView_;
}

void ActionSheetViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    setupViews();
    setupGestures();
}

// Views are added to their parents before any constraint is activated, because the two views of a
// constraint need a common ancestor.
void ActionSheetViewController::setupViews() {
    auto self = std::static_pointer_cast<ActionSheetViewController>(shared_from_this());
    auto& root = *view();
    root.setBackgroundColor(ui::UIColor::clear());
    auto& card = *actionsContainerView_;
    card.setBackgroundColor(actionsheetcolors::fixed(actionsheetcolors::card()));
    card.layer()->setCornerRadius(isPhone() ? 20 : 12);
    card.layer()->setCornerCurve(ui::CALayerCornerCurve::continuous);
    card.setClipsToBounds(true);
    card.setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(actionsContainerView_);
    headerView_->setClipsToBounds(true);
    headerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    card.addSubview(headerView_);
    const auto& list = actionsCollectionView();
    list->dataSource = std::static_pointer_cast<ui::UICollectionViewDataSource>(self);
    list->delegate = std::static_pointer_cast<ui::UIScrollViewDelegate>(
        std::static_pointer_cast<ui::UICollectionViewDelegateFlowLayout>(self));
    list->setTranslatesAutoresizingMaskIntoConstraints(false);
    card.addSubview(list);
    card.setContentHuggingPriority(750, ui::NSLayoutConstraintAxis::vertical);
    card.setContentCompressionResistancePriority(250, ui::NSLayoutConstraintAxis::vertical);
    placeCard();
    headerConstraints_ = {headerView_->leadingAnchor().constraintEqualTo(card.leadingAnchor()),
                          headerView_->topAnchor().constraintEqualTo(card.topAnchor()),
                          headerView_->trailingAnchor().constraintEqualTo(card.trailingAnchor()),
                          headerView_->heightAnchor().constraintEqualToConstant(rowHeight)};
    NSLayoutConstraint::activate(headerConstraints_);
    // With no button passed, the list runs down to the card's bottom edge.
    placeList(nullptr);
}

// Follows hasCancel_: the card sits above the cancel button if there is one, and otherwise on the
// safe area's bottom edge, raised by bottomInset on phones.
void ActionSheetViewController::placeCard() {
    NSLayoutConstraint::deactivate(cardConstraints_);
    auto& root = *view();
    auto& card = *actionsContainerView_;
    auto cap = card.heightAnchor().constraintLessThanOrEqualToConstant(maximumSheetHeight());
    // Not required, but stronger than the list's height wish of 700, so a long list shrinks before
    // the card exceeds its cap.
    cap->setPriority(750);
    cardConstraints_ = {card.leadingAnchor().constraintEqualTo(root.leadingAnchor(), sideInset()),
                        card.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -sideInset()), cap};
    // Pinning the top as well ties the root's height to the content, which viewWillAppear measures
    // on devices other than phones.
    if (!isPhone()) cardConstraints_.push_back(card.topAnchor().constraintEqualTo(root.topAnchor()));
    if (hasCancel_) {
        cardConstraints_.push_back(
            card.bottomAnchor().constraintEqualTo(cancelButton_->topAnchor(), -cardGap));
    } else {
        cardConstraints_.push_back(card.bottomAnchor().constraintEqualTo(
            root.safeAreaLayoutGuide().bottomAnchor(), isPhone() ? -bottomInset() : 0));
    }
    NSLayoutConstraint::activate(cardConstraints_);
}

// Places the list between the header and the given button, or the card's bottom edge when there is
// none.
void ActionSheetViewController::placeList(const std::shared_ptr<ActionButton>& above) {
    NSLayoutConstraint::deactivate(listConstraints_);
    auto& card = *actionsContainerView_;
    auto& list = *actionsCollectionView();
    // The list shows all its rows up to the card's greatest height and scrolls beyond it.
    const ui::CGFloat content = listHeight_ ? listHeight_->constant() : 0;
    // The old constraint's constant is carried into its replacement, so rebuilding the group keeps
    // the known content height; the first time it is 0.
    listHeight_ = list.heightAnchor().constraintEqualToConstant(content);
    // Below the required limit on the list and the card's cap of 750, so this height gives way
    // first. With 900 points of rows and a limit of 450, the list ends up no taller than 450 and
    // scrolls.
    listHeight_->setPriority(700);
    listConstraints_ = {list.topAnchor().constraintEqualTo(headerView_->bottomAnchor()),
                        list.heightAnchor().constraintLessThanOrEqualToConstant(maximumSheetHeight()),
                        listHeight_,
                        list.leadingAnchor().constraintEqualTo(card.leadingAnchor()),
                        list.trailingAnchor().constraintEqualTo(card.trailingAnchor()),
                        above ? list.bottomAnchor().constraintEqualTo(above->topAnchor())
                              : list.bottomAnchor().constraintEqualTo(card.bottomAnchor())};
    NSLayoutConstraint::activate(listConstraints_);
}

// Needs a shared_ptr owner, as the recognisers take the controller as their target. Only the press
// recogniser gets it as delegate here, so the header's say in gestureRecognizerShouldBegin
// concerns presses.
void ActionSheetViewController::setupGestures() {
    auto self = std::static_pointer_cast<ActionSheetViewController>(shared_from_this());
    auto press = std::make_shared<TouchGestureRecognizer>();
    // Presses have to survive leaving their starting point, since trackPress follows the finger
    // from one button or row to the next.
    press->cancelWhenOutside = false;
    press->addTarget(self, &ActionSheetViewController::highlightActionFor);
    press->delegate = std::static_pointer_cast<ui::UIGestureRecognizerDelegate>(self);
    ui::addGestureRecognizer(view(), press);
    auto tap = std::make_shared<ui::UITapGestureRecognizer>();
    tap->addTarget(self, &ActionSheetViewController::tapActionFor);
    ui::addGestureRecognizer(view(), tap);
}

void ActionSheetViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    // Comes before the measurement below, so that content the presenter sets during this call is
    // included in the fitted height.
    presenter_->viewWillAppear();
    if (!isPhone()) {
        const ui::CGSize fitting = view()->systemLayoutSizeFitting(ui::UIView::layoutFittingCompressedSize);
        // Only the height is replaced, with 13 points less than the fitted one; a width set
        // earlier is kept.
        preferredContentSize = {preferredContentSize.width, fitting.height - 13};
    }
}

}  // namespace zova

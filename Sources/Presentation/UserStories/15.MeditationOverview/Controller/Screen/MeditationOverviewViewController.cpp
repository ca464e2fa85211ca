/*
 * Hosts the overview's rows in a scroll stack that fills a clear view, and carries out the
 * presenter's requests to show, update or re-measure them. Loading the view sets up the stack and
 * then starts the presenter, which answers by calling `show`. Row visibility callbacks travel the
 * other way, from the stack through this screen to the row controllers that implement the delegate
 * interface.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewViewController.hpp"

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Header/MeditationOverviewHeaderViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderViewController.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// Created on first use, so a call that reaches the stack before the view loads still finds one.
// Methods here go through this accessor, except `children`, which is const and must not create it.
const std::shared_ptr<ScrollStackViewController>& MeditationOverviewViewController::stackViewController() {
    if (!stackViewController_) stackViewController_ = std::make_shared<ScrollStackViewController>();
    return stackViewController_;
}

void MeditationOverviewViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& stackScreen = stackViewController();
    // Containment order matters: the child is added to this controller first, then its view, and
    // only then is it told that the move has finished.
    addChild(stackScreen);
    view()->addSubview(stackScreen->view());
    stackScreen->view()->autoresizingMask =
        ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    stackScreen->view()->setFrame(view()->bounds());
    stackScreen->didMoveToParentViewController(this);
    const auto& stack = stackScreen->scrollStack();
    stack->setAutoHideLastRowSeparator(true);
    stack->alwaysBounceVertical = true;
    stack->showsVerticalScrollIndicator = false;
    stack->setBackgroundColor(ui::UIColor::clear());
    stack->setRowInsets({});
    const bool phone = ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone;
    const auto window = currentKeyWindow();
    // Without a key window the safe area counts as 0.
    const ui::CGFloat safeBottom = window ? window->safeAreaInsets().bottom : 0;
    // The bottom inset cancels the safe area and adds a small offset. On a phone with a safe area
    // of 34 it is -11 - 34 = -45; on another device with a safe area of 0 it is 1.
    stack->setContentInset({0, 0, (phone ? -11 : 1) - safeBottom, 0});
    stack->setSeparatorThickness(9);
    stack->setSeparatorImage(ui::UIImage::named("separator"));
    // `shared_from_this` yields a base pointer, so it is cast down to this class before being
    // converted to the delegate interface. The screen must already be owned by a shared_ptr when
    // its view loads.
    stack->setStackDelegate(std::static_pointer_cast<ScrollStackControllerDelegate>(
        std::static_pointer_cast<MeditationOverviewViewController>(shared_from_this())));
    // Kept last: the presenter builds the rows at once and calls `show`, which should find the
    // stack in place and configured.
    presenter_->viewDidLoad();
}

void MeditationOverviewViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    // Runs on each appearance, not just the first; an unset callback is skipped.
    if (requestReview) requestReview();
}

void MeditationOverviewViewController::setupForNavigationController() {
    // The bar item keeps this closure, and the item may hang on this screen's own navigation item,
    // so a strong capture could keep the screen alive through itself.
    std::weak_ptr<MeditationOverviewViewController> weak =
        std::static_pointer_cast<MeditationOverviewViewController>(shared_from_this());
    auto item = makeCloseBarButtonItem([weak] {
        if (auto self = weak.lock()) self->closeButtonAction();
    });
    auto host = parent();
    (host ? *host : static_cast<ui::UIViewController&>(*this))
        .navigationItem()
        .setLeftBarButtonItem(std::move(item));
}

void MeditationOverviewViewController::show(const std::vector<std::shared_ptr<ui::UIViewController>>& rows) {
    stackViewController()->scrollStack()->setRows(rows);
}

// Before the stack exists the list is empty, and rows without a controller are left out, so an
// index here need not match the row's index in the stack.
std::vector<std::shared_ptr<ui::UIViewController>> MeditationOverviewViewController::children() const {
    std::vector<std::shared_ptr<ui::UIViewController>> found;
    if (!stackViewController_) return found;
    for (const auto& row : stackViewController_->scrollStack()->rows())
        if (row->controller()) found.push_back(row->controller());
    return found;
}

// Does nothing when no row has a controller of this type, as when the rating card was not built.
// The index is looked up at the time of the call because rebuilding the list can shift rows: the
// rating card moves up by one when the review card above it goes.
template <class Child>
void MeditationOverviewViewController::reloadFirstRowOf() {
    const auto& stack = stackViewController()->scrollStack();
    auto row = stack->firstRowForControllerOfType<Child>();
    if (!row) return;
    if (auto index = stack->indexOfRow(*row)) stack->reloadRow(*index, true);
}

void MeditationOverviewViewController::update(const OverviewHeaderModel& headerModel) {
    const auto& stack = stackViewController()->scrollStack();
    // The lookup is by controller type, which is what makes the static cast below valid.
    auto row = stack->firstRowForControllerOfType<MeditationOverviewHeaderViewController>();
    if (!row) return;
    std::static_pointer_cast<MeditationOverviewHeaderViewController>(row->controller())
        ->presenter()
        ->update(headerModel);
    // Follows the model change, so the row is measured with its new content.
    reloadFirstRowOf<MeditationOverviewHeaderViewController>();
}

void MeditationOverviewViewController::reloadRateSessionRow() {
    reloadFirstRowOf<MeditationOverviewRateSessionViewController>();
}

void MeditationOverviewViewController::reloadReminderRow() {
    reloadFirstRowOf<MeditationOverviewReminderViewController>();
}

// The stack has a single delegate, this screen, so the call is passed on to the row's own
// controller. A controller that doesn't implement the interface, or a row without one, is skipped.
void MeditationOverviewViewController::didShowRow(ScrollStack& stack, ScrollStackRow& row, std::size_t index,
                                                  ScrollStackRowVisibility visibility) {
    if (auto listener = std::dynamic_pointer_cast<ScrollStackControllerDelegate>(row.controller()))
        listener->didShowRow(stack, row, index, visibility);
}

void MeditationOverviewViewController::didHideRow(ScrollStack& stack, ScrollStackRow& row, std::size_t index,
                                                  ScrollStackRowVisibility visibility) {
    if (auto listener = std::dynamic_pointer_cast<ScrollStackControllerDelegate>(row.controller()))
        listener->didHideRow(stack, row, index, visibility);
}

}  // namespace zova

/*
 * Shows the hosted reminders list and, unless it was pushed, adds a confirm strip at the bottom
 * and a close button in the navigation bar. It makes no decisions itself: confirm, close and
 * disappearance are passed to a weakly held delegate, with the statuses read from the view model
 * it shares with the list. viewDidLoad sets up the children, and viewWillAppear refits them to the
 * current bounds.
 */
#include "Presentation/UserStories/12.Reminders/Controller/RemindersListViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationItem.hpp"

namespace zova {

std::shared_ptr<RemindersListViewController> RemindersListViewController::make(
    std::shared_ptr<RemindersListViewModel> viewModel, bool isPushed,
    std::weak_ptr<RemindersViewControllerDelegate> delegate, RemindersListView::Metrics metrics) {
    return std::make_shared<RemindersListViewController>(std::move(viewModel), isPushed, std::move(delegate),
                                                         metrics);
}

// The pointer is copied into viewModel_ and then moved into the list. Members are initialised in
// declaration order, so viewModel_ has to be declared before listController_ or it would receive
// null.
RemindersListViewController::RemindersListViewController(
    std::shared_ptr<RemindersListViewModel> viewModel, bool isPushed,
    std::weak_ptr<RemindersViewControllerDelegate> delegate, RemindersListView::Metrics metrics)
    : viewModel_(viewModel),
      isPushed_(isPushed),
      delegate_(std::move(delegate)),
      metrics_(metrics),
      listController_(
          declarative::UIHostingController::make(RemindersListView{std::move(viewModel), metrics})) {}

const std::shared_ptr<RemindersButtonViewController>& RemindersListViewController::buttonViewController() {
    if (!buttonViewController_) {
        buttonViewController_ = RemindersButtonViewController::make();
        // The delegate needs shared_from_this, which can't be used in a constructor, so the button
        // controller is made on first request.
        buttonViewController_->delegate =
            std::static_pointer_cast<RemindersListViewController>(shared_from_this());
    }
    return buttonViewController_;
}

void RemindersListViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Palette::screenBackground());
    addChild(listController_);
    const auto& list = listController_->view();
    list->setBackgroundColor(ui::UIColor::clear());
    list->setFrame(root->bounds());
    list->autoresizingMask =
        ui::UIViewAutoresizing(static_cast<std::uint32_t>(ui::UIViewAutoresizing::flexibleWidth) |
                               static_cast<std::uint32_t>(ui::UIViewAutoresizing::flexibleHeight));
    root->addSubview(list);
    listController_->didMoveToParentViewController(this);
    // A pushed list stops here: its switches are saved one by one, so it needs neither a confirm
    // strip nor a close button.
    if (isPushed_) return;
    const auto& button = buttonViewController();
    // Has to precede the first call to view(), which loads the strip and fixes its margins from
    // this flag.
    button->isPhone = metrics_.isPhone;
    addChild(button);
    // The hosting view lays out its own content; the button's strip is placed by frame.
    root->addSubview(button->view());
    button->didMoveToParentViewController(this);
    placeButtonStrip();
    button->state = RemindersButtonViewController::State::selectMeditationTime;
    // Set after the strip's view has loaded, since loading configures the button with a model that
    // carries its own text and would replace an earlier title.
    button->button()->setTitle(localized("base_continue"), std::nullopt, false);
    std::weak_ptr<RemindersListViewController> weak =
        std::static_pointer_cast<RemindersListViewController>(shared_from_this());
    auto action = [weak] {
        if (auto self = weak.lock()) self->closeButtonAction();
    };
    // The flag is read only once, here, so it must be set before the view loads.
    auto close = onboardingDisplaying ? makeThinCloseBarButtonItem(action) : makeCloseBarButtonItem(action);
    navigationItem().setRightBarButtonItems({close});
}

// The strip spans the screen's width at its bottom, above the bottom safe-area inset, and
// follows the screen's size from then on.
void RemindersListViewController::placeButtonStrip() {
    // viewWillAppear calls this for pushed lists as well, which have no strip.
    if (isPushed_ || !buttonViewController_) return;
    const auto bounds = view()->bounds();
    const double height = buttonViewController_->stripHeight();
    const auto& strip = buttonViewController_->view();
    strip->autoresizingMask =
        ui::UIViewAutoresizing(static_cast<std::uint32_t>(ui::UIViewAutoresizing::flexibleWidth) |
                               static_cast<std::uint32_t>(ui::UIViewAutoresizing::flexibleTopMargin));
    // On an 844-point screen with an inset of 34 the strip ends at 810. The button ends 14 points
    // higher, at 796, which is 48 above the screen's bottom. The flexible top margin keeps that
    // bottom distance when the height changes.
    strip->setFrame(
        {{0, bounds.size.height - buttonViewController_->bottomInset - height}, {bounds.size.width, height}});
}

void RemindersListViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    // The bounds at load time may not be the final ones, so the list and the strip are both fitted
    // again before they show.
    listController_->view()->setFrame(view()->bounds());
    placeButtonStrip();
}

void RemindersListViewController::viewDidDisappear(bool animated) {
    ZovaStyledViewController::viewDidDisappear(animated);
    if (auto delegate = delegate_.lock()) delegate->remindersDidDisappear();
}

void RemindersListViewController::closeButtonAction() {
    // Closing sends no statuses, unlike the confirm button.
    if (auto delegate = delegate_.lock()) delegate->closeReminders();
}

void RemindersListViewController::remindersButtonTapped() {
    if (auto delegate = delegate_.lock())
        delegate->updateReminders(viewModel_->meditationRemindersStatus(),
                                  viewModel_->affirmationRemindersStatus());
}

}  // namespace zova

/*
 * Hosts the declarative profile list as a child controller and floats a share button over it.
 * Loading the view embeds the list, informs the presenter and then adds the button. The button is
 * positioned by hand from the safe area and the navigation bar's margin, so its frame is
 * recomputed on appearing and after each layout pass. A tap travels through the presenter to its
 * router.
 */
#include "Presentation/UserStories/5.Profile/Controller/ProfileListViewController.hpp"

#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat kShareButtonSide = 44;

// Combines the two flags as integers and casts back, so the list follows its parent's width and
// height.
ui::UIViewAutoresizing fillingParent() {
    return ui::UIViewAutoresizing(static_cast<std::uint32_t>(ui::UIViewAutoresizing::flexibleWidth) |
                                  static_cast<std::uint32_t>(ui::UIViewAutoresizing::flexibleHeight));
}

}  // namespace

std::shared_ptr<ProfileListViewController> ProfileListViewController::make(Dependencies dependencies) {
    return std::make_shared<ProfileListViewController>(std::move(dependencies));
}

// The base reads `screen` before the dependencies are moved into the member, and the list is built
// from that member, not from the emptied parameter.
ProfileListViewController::ProfileListViewController(Dependencies dependencies)
    : ZovaViewController(dependencies.screen),
      dependencies_(std::move(dependencies)),
      listController_(declarative::UIHostingController::make(
          ProfileListView{dependencies_.viewModel, dependencies_.accountStore, dependencies_.metrics})) {}

void ProfileListViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Palette::screenBackground());
    // UIKit's containment order: the child is added first, then its view, and
    // didMoveToParentViewController closes the sequence.
    addChild(listController_);
    const auto& list = listController_->view();
    list->setBackgroundColor(ui::UIColor::clear());
    list->setFrame(root->bounds());
    list->autoresizingMask = fillingParent();
    root->addSubview(list);
    listController_->didMoveToParentViewController(this);
    if (const auto& presenter = dependencies_.viewModel->presenter) presenter->viewDidLoad();
    addShareButton();
}

void ProfileListViewController::viewWillAppear(bool animated) {
    ZovaViewController::viewWillAppear(animated);
    // The bounds may have changed between loading and appearing, so the list is fitted to them
    // again.
    listController_->view()->setFrame(view()->bounds());
    placeShareButton();
}

// The navigation bar's share of the safe area arrives with the container's layout, after the
// screen first appears; the button follows it there.
void ProfileListViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    placeShareButton();
}

void ProfileListViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    if (const auto& presenter = dependencies_.viewModel->presenter) presenter->viewDidAppear();
}

// The header sits under the bar: the bar is clear at rest and blurred once the list scrolls.
void ProfileListViewController::setupForNavigationController() {
    applyTransparentNavigationBarAppearance(*this);
}

void ProfileListViewController::shareStatsTap() {
    if (const auto& presenter = dependencies_.viewModel->presenter) presenter->router()->openStatsSharing();
}

void ProfileListViewController::addShareButton() {
    // Leaves shareButton_ null when sharing is not offered or there is no factory to make the
    // button.
    if (!dependencies_.offersStatsSharing || !dependencies_.componentsFactory) return;
    // The controller holds the button and the button its tap handler; a strong capture here would
    // keep all of them alive in a cycle. shared_from_this needs the controller to be owned by a
    // shared pointer, as make arranges.
    std::weak_ptr<ProfileListViewController> weak =
        std::static_pointer_cast<ProfileListViewController>(shared_from_this());
    shareButton_ = dependencies_.componentsFactory->shareBarButton([weak] {
        if (auto self = weak.lock()) self->shareStatsTap();
    });
    // Added after the list, so it lies above it and receives the taps.
    view()->addSubview(shareButton_);
    placeShareButton();
}

// At the top of the safe area raised by the navigation bar's height, inside the bar's right
// layout margin.
void ProfileListViewController::placeShareButton() {
    // Layout passes can come before the button is added, or when there is none.
    if (!shareButton_) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const auto rise = KitDevice::isSystem26OrLater() ? shareButtonRiseNewBars : shareButtonRise;
    const auto navigation = navigationController();
    const auto margin = navigation ? navigation->navigationBar()->layoutMargins().right : defaultRightMargin;
    auto size = shareButton_->intrinsicContentSize();
    // A view without an intrinsic size reports a zero or negative one, so the 44-point square
    // stands in for it.
    if (size.width <= 0 || size.height <= 0) size = {kShareButtonSide, kShareButtonSide};
    // With a width of 390, no right inset, a margin of 16 and a 44-point button, x is 390 − 0 − 16
    // − 44 = 330. A top inset of 91 and a rise of 44 put y at 47.
    shareButton_->setFrame(
        {{bounds.size.width - insets.right - margin - size.width, insets.top - rise}, size});
}

}  // namespace zova

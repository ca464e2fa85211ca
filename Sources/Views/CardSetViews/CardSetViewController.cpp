/*
 * Puts a card set's content view on screen and drives its opening from a card and its closing back
 * to one. The hosted view and this controller share one model, so the transition methods work by
 * changing the model's `cardTransition` and the screen's background, not the hosted view itself.
 * Each direction is a pair of calls: the prepare call sets the state in motion, and the matching
 * finish call ends it and brings the background back. Callbacks that run later hold the controller
 * or the model weakly.
 */
#include "Views/CardSetViews/CardSetViewController.hpp"

#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadBarButton.hpp"
#include "Transitions/CardExpansion/CardScreenBackground.hpp"
#include "declarative/Animation.hpp"
#include "foundation/Clock.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr double closeTintAlpha = 0.7;
// The share of a card transition's duration the content takes to fade, and after which an
// opening starts bringing it in.
constexpr double contentFadeShare = 0.25;

}  // namespace

std::shared_ptr<CardSetViewController> CardSetViewController::make(Input input) {
    return std::make_shared<CardSetViewController>(std::move(input));
}

CardSetViewController::CardSetViewController(Input input)
    : ZovaViewController(std::move(input.screen)),
      contentViewModel_(CardSetContentViewModel::make(std::move(input.card), std::move(input.routes),
                                                      std::move(input.model))),
      narrators_(std::move(input.narrators)) {}

void CardSetViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(ThemeManager::setBackgroundColor(Theme::dark));
    // The content gets the same model the controller keeps, which is how later changes to
    // `cardTransition` reach it. The cover width is read once, at load.
    contentViewController_ = ZovaHostingController<CardSetContentView>::make(
        CardSetContentView{.viewModel = contentViewModel_,
                           .narrators = narrators_,
                           .coverWidth = ui::UIScreen::main()->bounds().size.width},
        screenServices().debugLogs);
    // The content fills the screen, whose size the presentation sets.
    contentViewController_->hostingView()->setReportsIdealSize(false);
    embedFilling(*this, contentViewController_);
    // The stack's own view is made clear so that it paints nothing behind this screen while the
    // background is hidden for a card transition.
    if (auto navigation = navigationController())
        navigation->view()->setBackgroundColor(ui::UIColor::clear());
    setUpCloseButton();
    setUpDownloadButton();
}

void CardSetViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    if (auto navigation = navigationController())
        navigation->navigationBar()->setTintColor(ui::UIColor::white().withAlphaComponent(closeTintAlpha));
}

void CardSetViewController::setUpCloseButton() {
    auto navigation = navigationController();
    // The stack is counted once, at load. With two or more controllers there is a screen to go
    // back to, and without a stack there is no bar to hold the button.
    if (!navigation || navigation->viewControllers().size() != 1) return;
    // The button ends up in this controller's own navigation item, so a strong capture would form
    // a cycle and keep the screen alive.
    std::weak_ptr<CardSetViewController> weak =
        std::static_pointer_cast<CardSetViewController>(shared_from_this());
    auto image = ui::UIImage::systemName("chevron.backward");
    auto close = ui::UIBarButtonItem::make(image ? *image : ui::UIImage(), ui::UIBarButtonItemStyle::plain,
                                           [weak](ui::UIBarButtonItem&) {
                                               if (auto self = weak.lock()) self->closeMeditationSet();
                                           });
    navigationItem().setLeftBarButtonItem(close);
    // UIKit keeps one bar look for content scrolled beneath it and another for content at its
    // edge. Both are made transparent, so the bar looks the same in either case.
    ui::UINavigationBarAppearance clear;
    clear.configureWithTransparentBackground();
    navigationItem().setStandardAppearance(clear);
    navigationItem().setScrollEdgeAppearance(clear);
}

void CardSetViewController::closeMeditationSet() { dismiss(true, nullptr); }

// The common start of both directions. It leaves the alphas and `coverAspect` to the caller,
// because an opening sets them at once while a closing animates them.
void CardSetViewController::beginCardTransition(double aspectRatio, double cornerRadius) {
    auto& transition = contentViewModel_->cardTransition;
    transition.isInCardTransition = true;
    transition.aspectRatio = aspectRatio;
    transition.cornerRadius = cornerRadius;
    transition.coverIsCard = true;
    showBackground(false);
}

// Sets the hidden starting state without animation, then schedules the reveal. The wait and the
// reveal add up to `duration`: for 0.4 seconds the wait is 0.1 and the reveal takes the remaining
// 0.3.
void CardSetViewController::prepareCardPresentation(double aspectRatio, double cornerRadius,
                                                    double duration) {
    beginCardTransition(aspectRatio, cornerRadius);
    auto& transition = contentViewModel_->cardTransition;
    transition.contentAlpha = 0;
    transition.headerOverlayAlpha = 0;
    transition.coverAspect = aspectRatio;
    std::weak_ptr<CardSetViewController> weak =
        std::static_pointer_cast<CardSetViewController>(shared_from_this());
    const double delay = duration * contentFadeShare;
    foundation::DispatchQueue::main()->asyncAfter(foundation::seconds(delay),
                                                  [weak, rest = duration - delay] {
                                                      if (auto self = weak.lock())
                                                          self->revealAfterCard(rest);
                                                  });
}

// One animation carries all four changes, so content, shading and cover shape arrive together. It
// starts from the hidden state that prepareCardPresentation left.
void CardSetViewController::revealAfterCard(double duration) {
    auto model = contentViewModel_;
    declarative::withAnimation(declarative::Animation::easeOut(duration), [model] {
        auto& transition = model->cardTransition;
        transition.contentAlpha = 1;
        transition.headerOverlayAlpha = 1;
        transition.coverAspect = CardSetCardTransition::restingCoverAspect;
        transition.coverIsCard = false;
    });
}

// Leaves the alphas and the cover alone, since their final values come from revealAfterCard.
void CardSetViewController::finishCardPresentation() {
    contentViewModel_->cardTransition.isInCardTransition = false;
    showBackground(true);
}

// Content and cover run on separate timings: for 0.4 seconds the content has faded after 0.1,
// while the cover takes the full 0.4 to reach the card's aspect ratio. The background goes first,
// outside both animations.
void CardSetViewController::prepareCardDismissal(double aspectRatio, double cornerRadius, double duration) {
    beginCardTransition(aspectRatio, cornerRadius);
    auto model = contentViewModel_;
    declarative::withAnimation(declarative::Animation::easeOut(duration * contentFadeShare), [model] {
        model->cardTransition.contentAlpha = 0;
        model->cardTransition.headerOverlayAlpha = 0;
    });
    declarative::withAnimation(declarative::Animation::easeInOut(duration),
                               [model, aspectRatio] { model->cardTransition.coverAspect = aspectRatio; });
}

void CardSetViewController::finishCardDismissal() {
    // Back at rest, so the screen shows whole if it stays (an undone close) or opens again.
    auto model = contentViewModel_;
    // With no animation the values apply at once, so the reset is not seen as movement. The card's
    // ratio and corner radius are left as they are, because the next prepare call overwrites them.
    declarative::withAnimation(std::nullopt, [model] {
        auto& transition = model->cardTransition;
        transition.isInCardTransition = false;
        transition.coverIsCard = false;
        transition.contentAlpha = 1;
        transition.headerOverlayAlpha = 1;
        transition.coverAspect = CardSetCardTransition::restingCoverAspect;
    });
    showBackground(true);
}

void CardSetViewController::showBackground(bool shown) {
    showCardScreenBackground(*this, ThemeManager::setBackgroundColor(Theme::dark), shown);
}

void CardSetViewController::setUpDownloadButton() {
    auto download = contentViewModel_->mediaDownloadViewModel();
    // A set without a download model gets no button, and `downloadBarItem_` and
    // `downloadIconView_` stay null.
    if (!download) return;
    std::weak_ptr<CardSetViewController> weak =
        std::static_pointer_cast<CardSetViewController>(shared_from_this());
    auto button = MediaDownloadBarButton::make(std::move(download), [weak] {
        if (auto self = weak.lock()) self->downloadIconTap();
    });
    downloadBarItem_ = std::move(button.item);
    downloadBarItem_->setTintColor(ThemeManager::listTextColor(Theme::dark));
    downloadIconView_ = std::move(button.icon);
    navigationItem().setRightBarButtonItem(downloadBarItem_);
}

void CardSetViewController::downloadIconTap() {
    auto download = contentViewModel_->mediaDownloadViewModel();
    if (!download) return;
    // If the confirmation is answered after the model is gone, nothing happens.
    std::weak_ptr<CardSetContentViewModel> weakModel = contentViewModel_;
    MediaDownloadBarButton::confirmTap(*this, *download, [weakModel] {
        if (auto model = weakModel.lock()) model->downloadTapped();
    });
}

// The person passed in is not used. Without a navigation controller the call does nothing.
void CardSetViewController::dictorInfoDidClose(const std::optional<AppDomain::Person>&) {
    if (auto navigation = navigationController()) navigation->dismiss(true, nullptr);
}

}  // namespace zova

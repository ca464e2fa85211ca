/*
 * Lays out the gift offer and turns a tap on its button into a share sheet or an alert. Labels and
 * buttons are built on first access and then kept, so the accessors can be called in any order
 * once a shared_ptr owns the screen. A tap runs shareAction, which asks for the link; a completed
 * share returns to didShare, which counts it and reports through output. The screen never
 * dismisses itself: closing is left to whoever listens to output.
 */
#include "Presentation/UserStories/16.Share/Controller/ShareGiftViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/AppShell/Base/Prompts/AlertInteraction.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareRouter.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

std::shared_ptr<ShareGiftViewController> ShareGiftViewController::make(Dependencies dependencies) {
    return std::make_shared<ShareGiftViewController>(std::move(dependencies));
}

// shared_from_this throws unless a shared_ptr already owns the object, so create the screen
// through make and do not call this from the constructor.
std::shared_ptr<ShareGiftViewController> ShareGiftViewController::self() {
    return std::static_pointer_cast<ShareGiftViewController>(shared_from_this());
}

// The alignment is set only while building, so a caller's later change to the label survives the
// next access.
const std::shared_ptr<ui::UILabel>& ShareGiftViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = dependencies_.componentsFactory->largeTitleLabel(localized("referral_title"));
        titleLabel_->setTextAlignment(ui::NSTextAlignment::left);
    }
    return titleLabel_;
}

const std::shared_ptr<ui::UILabel>& ShareGiftViewController::subtitleLabel() {
    if (!subtitleLabel_) {
        subtitleLabel_ = dependencies_.componentsFactory->normalSubtitleLabel(localized("referral_subtitle"));
        subtitleLabel_->setTextAlignment(ui::NSTextAlignment::left);
    }
    return subtitleLabel_;
}

// The screen owns the button and the button owns this closure, so a strong reference here would
// form a cycle and keep the screen alive for good.
const std::shared_ptr<BottomButton>& ShareGiftViewController::shareButton() {
    if (!shareButton_) {
        std::weak_ptr<ShareGiftViewController> weak = self();
        shareButton_ = dependencies_.componentsFactory->shareButton([weak] {
            if (auto screen = weak.lock()) screen->shareAction();
        });
    }
    return shareButton_;
}

const std::shared_ptr<ui::UIBarButtonItem>& ShareGiftViewController::closeButton() {
    if (!closeButton_) {
        std::weak_ptr<ShareGiftViewController> weak = self();
        closeButton_ = makeCloseBarButtonItem([weak] {
            if (auto screen = weak.lock()) screen->send(OutputEvent::close);
        });
    }
    return closeButton_;
}

// Fills the safe area with one column. Equal spacing shares the leftover height between the two
// gaps, so the texts sit at the top, the button at the bottom and the illustration between them.
// The illustration's height follows its width: on a screen 390 points wide it gets 390 - 48 = 342
// across and about 342 * 0.642 = 220 down.
void ShareGiftViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    illustrationView_->layer()->setCornerRadius(illustrationCornerRadius);
    illustrationView_->setClipsToBounds(true);
    illustrationView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    auto texts = ui::UIStackView::make({titleLabel(), subtitleLabel()});
    texts->setAxis(ui::NSLayoutConstraintAxis::vertical);
    texts->setSpacing(textSpacing);
    auto outer = ui::UIStackView::make({texts, illustrationView_, shareButton()});
    outer->setAxis(ui::NSLayoutConstraintAxis::vertical);
    outer->setDistribution(ui::UIStackViewDistribution::equalSpacing);
    outer->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(outer);
    const ui::CGFloat side = KitDevice::isPad() ? tabletSideInset : sideInset;
    auto& safeArea = view()->safeAreaLayoutGuide();
    ui::NSLayoutConstraint::activate({
        outer->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), side),
        outer->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -side),
        outer->topAnchor().constraintEqualTo(safeArea.topAnchor(), topInset),
        outer->bottomAnchor().constraintEqualTo(safeArea.bottomAnchor(), -bottomInset),
        illustrationView_->heightAnchor().constraintEqualTo(illustrationView_->widthAnchor(),
                                                            illustrationAspect),
    });
    applyTransparentNavigationBarAppearance(*this);
    navigationItem().setRightBarButtonItem(closeButton());
}

// A host setting that forms no link, or nobody to give from, is told rather than shared.
void ShareGiftViewController::shareAction() {
    // A missing link maker is treated like an invalid host, so the user sees the no-link message
    // instead of nothing happening.
    auto link =
        dependencies_.giftLink ? dependencies_.giftLink() : std::unexpected(GiftLink::Error::invalidHost);
    if (!link) {
        auto alert = AlertInteraction::make();
        alert->title = localized("errors_error");
        alert->message = localized(link.error() == GiftLink::Error::noUser ? "referral_errorNoUser"
                                                                           : "referral_errorNoLink");
        // Returning here means that a failed link neither counts an invite nor sends an event.
        alert->showAlert(self());
        return;
    }
    std::weak_ptr<ShareGiftViewController> weak = self();
    // The interaction is a local, but execute copies its completion into the sheet, so the
    // callback outlives this method. A cancelled sheet reports false and changes nothing.
    ShareAppInteraction interaction(*link, [weak](std::optional<ui::UIActivityType>, bool completed) {
        auto screen = weak.lock();
        if (screen && completed) screen->didShare();
    });
    interaction.execute(self(), view()->frame());
}

// The invite is counted before availability is asked, so the answer can take it into account. When
// more gifts are possible the listener hears just shared and the screen stays; otherwise it hears
// shared and then close. A missing availability check counts as no more gifts.
void ShareGiftViewController::didShare() {
    if (dependencies_.countInvite) dependencies_.countInvite();
    send(OutputEvent::shared);
    if (!dependencies_.isSharingAvailable || !dependencies_.isSharingAvailable()) send(OutputEvent::close);
}

}  // namespace zova

/*
 * Shows a confirmation card over a dimmed backdrop and closes it through a router. `presentEntry`
 * wires the router and controller together and displays the entry; `viewDidLoad` then adds the
 * backdrop, builds the card and starts its entrance, in that order. A tap on the backdrop and the
 * continue button made by the factory both lead to `EmailVerifiedRouter::close`. The router's
 * stored closure doubles as the "still open" flag, so the caller's completion is handed over at
 * most once. Display and dismissal find each other by `entryName`.
 */
#include "Presentation/SharedElements/EmailVerified/EmailVerifiedViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/DynamicColor.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat lightDimming = 0.3, darkDimming = 0.5;
constexpr ui::CGFloat titleSize = 22, subtitleSize = 15;

// The screen behind the card: dimmed, a little more in the dark appearance.
ui::UIColor backdropColor() {
    // Resolved from the traits, so the dimming can follow a change of appearance. Every style
    // other than light, unspecified included, takes the darker value.
    return dynamicColor([](const ui::UITraitCollection& traits) {
        return ui::UIColor::black().withAlphaComponent(
            traits.userInterfaceStyle == ui::UIUserInterfaceStyle::light ? lightDimming : darkDimming);
    });
}

std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font, const ui::UIColor& color) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::NSTextAlignment::center);
    // Zero means no line limit, so long texts wrap and make the card taller.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

void EmailVerifiedRouter::close() {
    // An empty closure means the card was already closed, so a second tap does nothing.
    if (!completion_) return;
    auto completion = std::move(completion_);
    // A moved-from `std::function` has an unspecified value, so it is cleared explicitly. Doing
    // this before the dismissal also makes a nested call to `close` return at once.
    completion_ = nullptr;
    ui::OverlayEntryPresenter::shared().dismiss(EmailVerifiedViewController::entryName,
                                                std::move(completion));
}

std::shared_ptr<EmailVerifiedViewController> EmailVerifiedViewController::presentEntry(
    const std::string& title, const std::string& subtitle, const std::optional<ui::UIImage>& image,
    std::function<void()> completion) {
    // The router always holds a closure, so the card closes once even without a caller's one.
    auto router = std::make_shared<EmailVerifiedRouter>([completion = std::move(completion)] {
        if (completion) completion();
    });
    auto controller = std::make_shared<EmailVerifiedViewController>(
        Dependencies{.componentsFactory = std::make_shared<ComponentsFactory>(),
                     .router = router,
                     .titleText = title,
                     .subtitleText = subtitle,
                     .iconImage = image});
    // The name must be the one `close` dismisses, or the card would stay on screen.
    ui::OverlayEntryPresenter::shared().display(controller, entryName);
    return controller;
}

EmailVerifiedViewController::EmailVerifiedViewController(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

void EmailVerifiedViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    auto backdrop = ui::UIView::make(view()->bounds());
    // The bounds at load time may not be final; flexible width and height keep the backdrop
    // covering the view when it is resized.
    backdrop->autoresizingMask =
        ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    backdrop->setBackgroundColor(backdropColor());
    // Held weakly, so the gesture's closure does not keep the router alive; once the router is
    // gone, a tap has no effect.
    std::weak_ptr<EmailVerifiedRouter> router = dependencies_.router;
    ui::addGestureRecognizer(
        backdrop, std::make_shared<ui::UITapGestureRecognizer>([router](ui::UIGestureRecognizer& tap) {
            if (tap.state() != ui::UIGestureRecognizerState::ended) return;
            if (auto strong = router.lock()) strong->close();
        }));
    // Added before the card, so it lies underneath and taps on the card do not land on it.
    view()->addSubview(backdrop);
    buildCard();
    animateIn();
}

// Fills the card from the dependencies. No height is fixed: the chain from card top through stack
// and button to card bottom sets it, so longer texts or a visible icon make the card grow.
void EmailVerifiedViewController::buildCard() {
    cardView_ = ui::UIView::make();
    cardView_->setBackgroundColor(Palette::rowBackground());
    cardView_->layer()->setCornerRadius(cardCornerRadius);
    cardView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    imageView_ = ui::UIImageView::make(dependencies_.iconImage);
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    // A hidden arranged view gives up its place in the stack, so a missing icon leaves no gap. The
    // subtitle below is treated the same way when empty.
    imageView_->setHidden(!dependencies_.iconImage);
    titleLabel_ = makeLabel(Fonts::bold(titleSize), Palette::text());
    titleLabel_->setText(dependencies_.titleText);
    subtitleLabel_ = makeLabel(Fonts::regular(subtitleSize), Palette::muted());
    subtitleLabel_->setText(dependencies_.subtitleText);
    subtitleLabel_->setHidden(dependencies_.subtitleText.empty());
    std::weak_ptr<EmailVerifiedRouter> router = dependencies_.router;
    auto close = [router] {
        if (auto strong = router.lock()) strong->close();
    };
    continueButton_ = dependencies_.componentsFactory ? dependencies_.componentsFactory->primaryActionButton(
                                                            localized("base_continue"), std::nullopt, close)
                                                      : BottomButton::make();
    auto stack = IComponentsFactory::createVerticalStack({imageView_, titleLabel_, subtitleLabel_}, spacing);
    stack->setAlignment(ui::UIStackViewAlignment::fill);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Only the height is fixed; the width follows the stack's fill alignment, and aspect-fit
    // scaling keeps the icon's proportions.
    imageView_->heightAnchor().constraintEqualToConstant(imageSide)->setActive(true);
    cardView_->addSubview(stack);
    continueButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    cardView_->addSubview(continueButton_);
    // The card has to be in the view before the activation below, which ties the two together.
    view()->addSubview(cardView_);
    // Trailing and bottom insets are negative because those edges lie inward from the card's or
    // view's far edge. The stack's top distance depends on the icon: `imageTop` with one, twice
    // `contentInset` without.
    ui::NSLayoutConstraint::activate({
        cardView_->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), cardSideInset),
        cardView_->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -cardSideInset),
        cardView_->centerYAnchor().constraintEqualTo(view()->centerYAnchor()),
        stack->topAnchor().constraintEqualTo(cardView_->topAnchor(),
                                             dependencies_.iconImage ? imageTop : contentInset * 2),
        stack->leadingAnchor().constraintEqualTo(cardView_->leadingAnchor(), contentInset),
        stack->trailingAnchor().constraintEqualTo(cardView_->trailingAnchor(), -contentInset),
        continueButton_->topAnchor().constraintEqualTo(stack->bottomAnchor(), spacing),
        continueButton_->leadingAnchor().constraintEqualTo(cardView_->leadingAnchor(), contentInset),
        continueButton_->trailingAnchor().constraintEqualTo(cardView_->trailingAnchor(), -contentInset),
        continueButton_->bottomAnchor().constraintEqualTo(cardView_->bottomAnchor(), -contentInset),
    });
}

// The card grows from 0.85 while the entry fades in.
void EmailVerifiedViewController::animateIn() {
    // Needs `buildCard` to have run, since it creates the card. The small scale is set outside the
    // animation block to be its starting point; a transform leaves the constraints untouched.
    cardView_->setTransform(ui::CGAffineTransform::scale(startScale, startScale));
    auto card = cardView_;
    ui::UIView::animate(entranceDuration, [card] { card->setTransform(ui::CGAffineTransform::identity()); });
}

}  // namespace zova

/*
 * Builds the share screen, a card above two buttons, and turns the card into images to share.
 * viewDidLoad creates the views, places the buttons and then the card, and finally calls the
 * presenter; the configure methods in ShareCards.cpp fill the card and rely on that order. Taps do
 * nothing until turnButtonsOn has run. A tap then reads the card as it looks at that moment and
 * hands the image to the presenter. Cards built with isRect_ start faint and become solid in
 * fadeIn.
 */
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat shadowAlpha = 0.25, shadowRadius = 10, shadowOffsetY = 4;
constexpr ui::CGFloat overflowAlpha = 0.3;
constexpr ui::CGFloat rectBottomGap = 28, rectTopGap = 18;
constexpr ui::CGFloat containerRise = 44, newContainerRise = 54;
constexpr ui::CGFloat buttonBottom = 48, tabletButtonBottom = 80;
constexpr double downloadTimeout = 30;

// The share button on the screen's fill: the share picture and title in white, no border.
BottomButtonModel shareButtonModel(const ui::UIColor& fill) {
    BottomButtonModel model;
    model.text = localized("base_share");
    // Template rendering lets imageColor tint the picture; otherwise it would keep its own
    // colours. Without the picture the button shows its title alone.
    if (auto share = ui::UIImage::named("share"))
        model.image = share->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    model.backgroundColor = fill;
    model.borderColor = ui::UIColor::clear();
    model.textColor = KitColors::white();
    model.imageColor = KitColors::white();
    return model;
}

ui::CGFloat cardSideInset() {
    return KitDevice::isPad() ? ShareViewController::tabletCardInset : ShareViewController::cardInset;
}

}  // namespace

// Needs a shared_ptr that already owns the screen, so it cannot be used in the constructor.
std::shared_ptr<ShareViewController> ShareViewController::self() {
    return std::static_pointer_cast<ShareViewController>(shared_from_this());
}

// Clipping keeps the picture and the card's subviews inside the rounded corners, but it would also
// cut off a shadow, which is why viewDidLoad makes a separate view for that. A card that follows
// its content starts faint because its final shape is not known yet.
const std::shared_ptr<URLImageView>& ShareViewController::imageView() {
    if (!imageView_) {
        imageView_ = URLImageView::make();
        imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
        imageView_->layer()->setCornerRadius(cornerRadius);
        imageView_->setClipsToBounds(true);
        imageView_->setBackgroundColor(Palette::imagePlaceholder());
        if (isRect_) imageView_->setAlpha(faintAlpha);
    }
    return imageView_;
}

const std::shared_ptr<ui::UIView>& ShareViewController::containerView() {
    if (!containerView_) {
        containerView_ = ui::UIView::make();
        containerView_->setBackgroundColor(ui::UIColor::clear());
        // The container's opacity multiplies with the card's, so fadeIn has to raise both.
        if (isRect_) containerView_->setAlpha(faintAlpha);
    }
    return containerView_;
}

// The button starts unavailable, and the closure checks buttonsOn_ as well, so a tap cannot share
// a card that is not configured yet. The weak reference avoids a cycle, as the screen owns the
// button.
const std::shared_ptr<BottomButton>& ShareViewController::shareButton() {
    if (!shareButton_) {
        std::weak_ptr<ShareViewController> weak = self();
        shareButton_ = componentsFactory_->shareButton([weak] {
            auto screen = weak.lock();
            if (!screen || !screen->buttonsOn_) return;
            // The button's bounds are in its own coordinates; converting them gives its place
            // within the screen's view.
            const auto frame =
                screen->shareButton_->convert(screen->shareButton_->bounds(), screen->view().get());
            screen->presenter_->share(screen->cardImage(), frame);
        });
        shareButton_->configure(shareButtonModel(buttonColor_));
        shareButton_->updateAvailability(false);
    }
    return shareButton_;
}

const std::shared_ptr<BottomButton>& ShareViewController::instaButton() {
    if (!instaButton_) {
        std::weak_ptr<ShareViewController> weak = self();
        instaButton_ = componentsFactory_->secondaryActionButton(
            localized("meditationOverview_quoteInstagramStory"), [weak] {
                auto screen = weak.lock();
                if (screen && screen->buttonsOn_) screen->presenter_->shareToInstagram(screen->storyCard());
            });
        instaButton_->updateAvailability(false);
    }
    return instaButton_;
}

// Starts transparent and outside the view tree. Only configureMeditation adds the two labels to
// the card and shows them; the other cards use their own labels or none.
const std::shared_ptr<ui::UILabel>& ShareViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = ui::UILabel::make();
        titleLabel_->setFont(Fonts::bold(25));
        titleLabel_->setTextColor(Palette::white());
        titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
        titleLabel_->setNumberOfLines(0);
        titleLabel_->setAlpha(0);
    }
    return titleLabel_;
}

const std::shared_ptr<ui::UILabel>& ShareViewController::subtitleLabel() {
    if (!subtitleLabel_) {
        subtitleLabel_ = ui::UILabel::make();
        subtitleLabel_->setFont(Fonts::regular(17));
        subtitleLabel_->setTextColor(Palette::white());
        subtitleLabel_->setTextAlignment(ui::NSTextAlignment::center);
        subtitleLabel_->setNumberOfLines(0);
        subtitleLabel_->setAlpha(0);
    }
    return subtitleLabel_;
}

const std::shared_ptr<ui::UIBarButtonItem>& ShareViewController::closeButton() {
    if (!closeButton_) {
        std::weak_ptr<ShareViewController> weak = self();
        closeButton_ = makeCloseBarButtonItem([weak] {
            if (auto screen = weak.lock()) screen->presenter_->close();
        });
    }
    return closeButton_;
}

// The order matters: layoutCard needs the shadow and shade views made here and hangs the container
// on the button stack, so the buttons are laid out before it. The presenter comes last, so that a
// card it configures at once finds the views ready.
void ShareViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    shadowView_ = ui::UIView::make();
    shadowView_->layer()->setCornerRadius(cornerRadius);
    // The shadow view needs a fill, because a layer with nothing drawn in it casts no shadow. The
    // card covers the fill.
    shadowView_->setBackgroundColor(Palette::screenBackground());
    shadowView_->layer()->setShadowColor(ui::UIColor::black().withAlphaComponent(shadowAlpha).cgColor());
    shadowView_->layer()->setShadowOffset({0, shadowOffsetY});
    shadowView_->layer()->setShadowRadius(shadowRadius);
    shadowView_->layer()->setShadowOpacity(1);
    overflowView_ = ui::UIView::make();
    overflowView_->setBackgroundColor(ui::UIColor::black().withAlphaComponent(overflowAlpha));
    overflowView_->setAlpha(0);
    layoutButtons();
    layoutCard();
    applyTransparentNavigationBarAppearance(*this);
    navigationItem().setRightBarButtonItem(closeButton());
    presenter_->viewDidLoad();
}

void ShareViewController::layoutButtons() {
    shareStackView_ = ui::UIStackView::make({instaButton(), shareButton()});
    shareStackView_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    shareStackView_->setSpacing(buttonSpacing);
    shareStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(shareStackView_);
    const ui::CGFloat side = KitDevice::isPad() ? tabletButtonInset : buttonInset;
    const auto window = currentKeyWindow();
    const ui::CGFloat windowBottom = window ? window->safeAreaInsets().bottom : 0;
    // The design distance is from the window's bottom, but the constraint starts at the safe area,
    // so the window's inset is taken off. With an inset of 34 the stack sits 48 - 34 = 14 above
    // the safe area, still 48 from the edge; with no window or no inset the full 48 is used.
    const ui::CGFloat bottom = (KitDevice::isPad() ? tabletButtonBottom : buttonBottom) - windowBottom;
    ui::NSLayoutConstraint::activate({
        shareStackView_->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), side),
        shareStackView_->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -side),
        shareStackView_->bottomAnchor().constraintEqualTo(view()->safeAreaLayoutGuide().bottomAnchor(),
                                                          -bottom),
    });
}

// Centres the card in a container that runs from above the safe area's top down to the buttons.
// Raising the container's top moves the card's centre up by half the rise.
void ShareViewController::layoutCard() {
    const auto& container = containerView();
    const auto& card = imageView();
    // The shadow is added first so that it lies under the card. It is tied to the card's centre
    // and size, so it follows when the proportions change later.
    for (const auto& view : {shadowView_, std::shared_ptr<ui::UIView>(card)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(view);
    }
    container->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(container);
    overflowView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(overflowView_);
    auto& safeArea = view()->safeAreaLayoutGuide();
    const ui::CGFloat rise = KitDevice::isSystem26OrLater() ? newContainerRise : containerRise;
    const ui::CGFloat side = cardSideInset();
    auto sideLeading = card->leadingAnchor().constraintEqualTo(container->leadingAnchor(), side);
    auto sideTrailing = card->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -side);
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints{
        container->topAnchor().constraintEqualTo(safeArea.topAnchor(), -rise),
        container->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        container->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        container->bottomAnchor().constraintEqualTo(shareStackView_->topAnchor()),
        card->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
        card->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
        shadowView_->centerXAnchor().constraintEqualTo(card->centerXAnchor()),
        shadowView_->centerYAnchor().constraintEqualTo(card->centerYAnchor()),
        shadowView_->widthAnchor().constraintEqualTo(card->widthAnchor()),
        shadowView_->heightAnchor().constraintEqualTo(card->heightAnchor()),
        overflowView_->topAnchor().constraintEqualTo(card->topAnchor()),
        overflowView_->bottomAnchor().constraintEqualTo(card->bottomAnchor()),
        overflowView_->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        overflowView_->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
    };
    // The side pins become wishes that yield to the required limits. If the margins allow a width
    // of 320 and the picture's ratio is 0.5, the full width would need a height of 640; when just
    // 500 fits, the card shrinks to 250 by 500. One side limit is enough, because the card is
    // centred and the other side mirrors it.
    if (isRect_) {
        // A card that follows its content keeps inside the margins whichever way it is long.
        sideLeading->setPriority(ui::layoutPriority::defaultHigh);
        sideTrailing->setPriority(ui::layoutPriority::defaultHigh);
        constraints.push_back(
            card->leadingAnchor().constraintGreaterThanOrEqualTo(container->leadingAnchor(), side));
        constraints.push_back(
            card->bottomAnchor().constraintLessThanOrEqualTo(shareStackView_->topAnchor(), -rectBottomGap));
        constraints.push_back(
            card->topAnchor().constraintGreaterThanOrEqualTo(safeArea.topAnchor(), rectTopGap));
    } else {
        // Here the side pins stay required, so they fix the width and the height copies it.
        constraints.push_back(card->heightAnchor().constraintEqualTo(card->widthAnchor()));
    }
    constraints.push_back(sideLeading);
    constraints.push_back(sideTrailing);
    ui::NSLayoutConstraint::activate(constraints);
}

// Sets the flag that the tap closures check along with the buttons' look; changing one without the
// other would leave a button that looks ready but ignores taps, or the reverse.
void ShareViewController::turnButtonsOn() {
    buttonsOn_ = true;
    shareButton()->updateAvailability(true);
    instaButton()->updateAvailability(true);
}

// Loads a picture into the card and calls the handler, if there is one, only on success; after a
// failure the card stays as it was.
void ShareViewController::load(const foundation::URL& url, std::function<void(const ui::UIImage&)> loaded) {
    imageloader::ImageOptions options;
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, downloadTimeout);
    // A square card is shown solid at once, while a card that follows its content keeps its
    // opacity until fadeIn.
    imageView()->setAlpha(isRect_ ? imageView()->alpha() : 1);
    URLImageView::load(imageView(), url, std::move(options),
                       [loaded = std::move(loaded)](const imageloader::RetrieveResult& result) {
                           if (result && loaded) loaded(result->image);
                       });
}

// Uses the stored container and card directly, so both must have been created, as they are once
// viewDidLoad has run. The shadow fades along as part of the container.
void ShareViewController::fadeIn() {
    std::weak_ptr<ShareViewController> weak = self();
    ui::UIView::animate(fadeDuration, [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        screen->containerView_->setAlpha(1);
        screen->imageView_->setAlpha(1);
    });
}

// Draws the card with its subviews at its current size. Before layout the bounds are empty and
// there is nothing to draw, so the result is none. An opaque image has no transparency; a
// non-opaque one keeps the area outside the rounded corners clear.
std::optional<ui::UIImage> ShareViewController::snapshot(bool opaque) const {
    const auto bounds = imageView_ ? imageView_->bounds() : ui::CGRect{};
    if (bounds.isEmpty()) return std::nullopt;
    ui::UIGraphicsImageRendererFormat format;
    format.opaque = opaque;
    auto card = imageView_;
    // Passing true makes pending view changes appear in the drawing instead of the last state on
    // screen.
    return ui::UIGraphicsImageRenderer(bounds, format)
        .image([card, bounds](ui::UIGraphicsImageRendererContext&) { card->drawHierarchy(bounds, true); });
}

// A quote is shared as the loaded picture itself, at its own resolution, and gives none until that
// has arrived. The other cards have texts, awards or a logo as subviews, which the picture alone
// would lack, so they are drawn.
std::optional<ui::UIImage> ShareViewController::cardImage() {
    if (!imageView_) return std::nullopt;
    if (presenter_->state().isQuote()) return imageView_->image();
    return snapshot(true);
}

// Pairs the plain picture with the drawn card, whose corners stay clear so that it can lie over
// something else. For a quote the second part is none, since the picture is already the whole
// card.
StoryCard ShareViewController::storyCard() {
    if (!imageView_) return {};
    return {imageView_->image(), presenter_->state().isQuote() ? std::nullopt : snapshot(false)};
}

}  // namespace zova

// The share screen's card for each kind of share, and the screen's assembly.
#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Drawing/BoxBlur.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareRouter.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Presentation/UserStories/MilestonePopups/Views/PlateEffectView.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {
namespace {

// Sizes in points. Which of the milestone gaps apply depends on which optional lines that card
// has; configureMilestone picks them.
constexpr ui::CGFloat textSpacing = 8;
constexpr ui::CGFloat milestoneTitleWidth = 290, milestoneTitleGap = 40, plateGap = 16, subtitleGap = 44;
constexpr ui::CGFloat infoGap = 4, milestoneTop = 32, milestoneBottom = 16, milestoneCornerRadius = 16;
constexpr ui::CGFloat logoSide = 24, logoInset = 16, milestoneLogoHeight = 56;
constexpr const char* statsPictureName = "share_stats_image";
constexpr ui::CGFloat statsBlurKernel = 48;
constexpr int statsBlurPasses = 3;

// Zero lines means no limit, so a long text wraps and makes the label taller instead of being cut.
std::shared_ptr<ui::UILabel> cardLabel(const std::string& text, ui::UIFont font) {
    auto label = ui::UILabel::make();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(Palette::white());
    label->setTextAlignment(ui::NSTextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

// Ties the four edges of one view to those of another. Both must already share an ancestor,
// because UIKit refuses to activate a constraint between unrelated views; callers therefore add
// the subview first.
void pinEdges(const std::shared_ptr<ui::UIView>& view, const std::shared_ptr<ui::UIView>& to) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({
        view->topAnchor().constraintEqualTo(to->topAnchor()),
        view->bottomAnchor().constraintEqualTo(to->bottomAnchor()),
        view->leadingAnchor().constraintEqualTo(to->leadingAnchor()),
        view->trailingAnchor().constraintEqualTo(to->trailingAnchor()),
    });
}

// The statistics card's background: its picture box-blurred (three passes of a box 48 points
// wide, odd) and darkened with grey; a picture without pixels stays as it is, a failed blur
// leaves the card without one.
std::optional<ui::UIImage> blurredStatsPicture() {
    const auto picture = ui::UIImage::named(statsPictureName);
    const auto bitmap = picture ? picture->cgImage() : std::nullopt;
    if (!bitmap) return picture;
    if (bitmap->width() * bitmap->height() == 0) return picture;
    // The kernel is counted in pixels, so the width in points is multiplied by the picture's
    // scale. Setting the lowest bit makes it odd, which gives the box a centre pixel: scale 1
    // gives 48 | 1 = 49, scale 2 gives 96 | 1 = 97 and scale 3 gives 144 | 1 = 145.
    const auto kernel = static_cast<std::size_t>(std::floor(statsBlurKernel * picture->scale())) | 1;
    const auto blurred =
        boxBlurred(*bitmap, kernel, statsBlurPasses, ui::UIColor::gray(), ui::CGBlendMode::multiply);
    if (!blurred) return std::nullopt;
    // The scale has to travel with the bitmap: read at scale 1, a picture made for scale 2 would
    // come out twice as large in points.
    return ui::UIImage(*blurred, picture->scale());
}

// Margin between the card's edge and its contents. It reads the same two constants as the card's
// distance from the screen edge, so changing one of them moves both.
ui::CGFloat innerInset() {
    return KitDevice::isPad() ? ShareViewController::tabletCardInset : ShareViewController::cardInset;
}

}  // namespace

// Picks the card by the type held in the variant. decay_t strips the const reference so that
// is_same_v can match, and if constexpr drops the other branches, so model is read just from kinds
// that have one. A kind that matches no branch still compiles and draws nothing. The methods below
// add views or constraints without removing earlier ones and rely on views made in viewDidLoad, so
// call this after loading and once per screen.
void ShareViewController::configure(const ShareState& state) {
    std::visit(
        [this](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, ShareState::Quote>) configureQuote(kind.model);
            if constexpr (std::is_same_v<Kind, ShareState::Meditation>) configureMeditation(kind.model);
            if constexpr (std::is_same_v<Kind, ShareState::Milestone>) configureMilestone(kind.model);
            if constexpr (std::is_same_v<Kind, ShareState::Stats>) configureStats();
        },
        state.value);
}

// The buttons come on at once, even without a picture address. The card takes its shape and fades
// in only when the picture arrives, because its proportions are unknown until then.
void ShareViewController::configureQuote(const ShareImageModel& model) {
    turnButtonsOn();
    if (!model.imageURL) return;
    std::weak_ptr<ShareViewController> weak = self();
    load(*model.imageURL, [weak](const ui::UIImage& image) {
        auto screen = weak.lock();
        const auto size = image.size();
        // The screen may be gone when the picture arrives, and a side of zero would give a useless
        // ratio or a division by zero. A 1200 by 1600 picture gives 0.75, so the card is three
        // quarters as wide as it is high.
        if (!screen || size.width <= 0 || size.height <= 0) return;
        const auto& card = screen->imageView();
        ui::NSLayoutConstraint::activate(
            {card->widthAnchor().constraintEqualTo(card->heightAnchor(), size.width / size.height)});
        // Laying out before the animation makes the card jump to its new shape while still faint,
        // so that just the opacity is animated.
        screen->view()->layoutIfNeeded();
        screen->fadeIn();
    });
}

// Puts the two shared labels in the middle of the card. They go in after the shade that layoutCard
// placed there, so they are drawn above it and stay readable over the picture.
void ShareViewController::configureMeditation(const ShareMeditationModel& model) {
    auto texts = ui::UIStackView::make({titleLabel(), subtitleLabel()});
    texts->setAxis(ui::NSLayoutConstraintAxis::vertical);
    texts->setAlignment(ui::UIStackViewAlignment::center);
    texts->setSpacing(textSpacing);
    texts->setTranslatesAutoresizingMaskIntoConstraints(false);
    imageView()->addSubview(texts);
    ui::NSLayoutConstraint::activate({
        texts->centerYAnchor().constraintEqualTo(imageView()->centerYAnchor()),
        texts->leadingAnchor().constraintEqualTo(imageView()->leadingAnchor(), innerInset()),
        texts->trailingAnchor().constraintEqualTo(imageView()->trailingAnchor(), -innerInset()),
    });
    titleLabel()->setText(model.title.value_or(""));
    subtitleLabel()->setText(model.subtitle.value_or(""));
    // A stack view skips hidden views together with their spacing, so without a subtitle the title
    // is centred alone.
    subtitleLabel()->setHidden(subtitleLabel()->text().empty());
    titleLabel()->setAlpha(1);
    subtitleLabel()->setAlpha(1);
    overflowView_->setAlpha(1);
    turnButtonsOn();
    view()->layoutIfNeeded();
    // No handler is needed: the texts are already visible and the picture simply fills in behind
    // them.
    load(model.imageURL, nullptr);
}

// Stacks title, plate, optional subtitle, optional info and logo over a blurred picture. The title
// is a localization key, while subtitle and info are shown as they come. With the stack tied to
// the card's top and bottom, its content sets the card's height unless layoutCard has made the
// card square.
void ShareViewController::configureMilestone(const ShareMeditationModel& model) {
    const auto& card = imageView();
    auto blur =
        ui::UIVisualEffectView::make(ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemThinMaterialDark));
    card->addSubview(blur);
    pinEdges(blur, card);
    auto title = cardLabel(model.title ? localized(*model.title) : "", Fonts::bold(22));
    auto plate = PlateEffectView::make(ui::UIScreen::main()->bounds().width());
    auto stack = ui::UIStackView::make({title, plate});
    stack->setCustomSpacing(milestoneTitleGap, title);
    // Tracks the lowest line so far, because custom spacing belongs to the view above the gap and
    // the gap before the logo depends on which line that is.
    std::shared_ptr<ui::UIView> last = plate;
    if (model.subtitle) {
        auto subtitle = cardLabel(*model.subtitle, Fonts::bold(15));
        stack->addArrangedSubview(subtitle);
        stack->setCustomSpacing(plateGap, plate);
        last = subtitle;
    }
    if (model.info) {
        auto info = cardLabel(*model.info, Fonts::regular(12));
        stack->addArrangedSubview(info);
        stack->setCustomSpacing(model.subtitle ? infoGap : plateGap, last);
        last = info;
    }
    // With both lines the gaps run title 40 plate 16 subtitle 4 info 44 logo. With info alone they
    // are 40, 16 and 44, and with neither they are 40 and 40.
    stack->setCustomSpacing(last == plate ? milestoneTitleGap : subtitleGap, last);
    auto logo = ui::UIImageView::make(ui::UIImage::named("ZOVA_logo"));
    logo->contentMode = ui::UIViewContentMode::scaleAspectFit;
    stack->addArrangedSubview(logo);
    stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack->setAlignment(ui::UIStackViewAlignment::center);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(stack);
    ui::NSLayoutConstraint::activate({
        title->widthAnchor().constraintLessThanOrEqualToConstant(milestoneTitleWidth),
        logo->heightAnchor().constraintEqualToConstant(milestoneLogoHeight),
        stack->leadingAnchor().constraintEqualTo(card->leadingAnchor(), innerInset()),
        stack->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -innerInset()),
        stack->topAnchor().constraintEqualTo(card->topAnchor(), milestoneTop),
        stack->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -milestoneBottom),
    });
    card->layer()->setCornerRadius(milestoneCornerRadius);
    turnButtonsOn();
    view()->layoutIfNeeded();
    load(model.imageURL, nullptr);
    // A missing count goes in as 0 with the last argument true, which tells it apart from a real
    // count of 0. Layout has already run, so the plate has its size by now.
    plate->configure(model.imageURL, static_cast<int>(model.count.value_or(0)), !model.count);
    // Unlike the quote card, this one has its shape from its texts and need not wait for the
    // picture.
    fadeIn();
}

// The statistics card: the user's awards over the blurred statistics picture, the app's mark in
// the bottom trailing corner of the square card.
void ShareViewController::configureStats() {
    const auto& card = imageView();
    auto awards = ui::UIImageView::make();
    awards->contentMode = ui::UIViewContentMode::scaleAspectFit;
    card->addSubview(awards);
    pinEdges(awards, card);
    auto logo = ui::UIImageView::make(ui::UIImage::named("ZOVA_logo"));
    logo->contentMode = ui::UIViewContentMode::scaleAspectFit;
    logo->setTranslatesAutoresizingMaskIntoConstraints(false);
    card->addSubview(logo);
    ui::NSLayoutConstraint::activate({
        logo->widthAnchor().constraintEqualToConstant(logoSide),
        logo->heightAnchor().constraintEqualToConstant(logoSide),
        logo->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -logoInset),
        logo->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -logoInset),
    });
    // The awards are drawn to the card's size, which is known only after layout; asked earlier,
    // the bounds could still be empty.
    view()->layoutIfNeeded();
    turnButtonsOn();
    awards->setImage(presenter_->statsCard(card->bounds().size));
    // Nothing is fetched for this card, so neither load nor fadeIn runs and the card keeps its
    // current opacity.
    card->setImage(blurredStatsPicture());
}

namespace ShareAssembly {

// Wires router, presenter and controller together and returns the navigation controller to
// present. The router holds the controller weakly, so the screen lives as long as the navigation
// controller that contains it.
std::shared_ptr<ui::UIViewController> build(ShareState state, bool isGlass, bool isRect,
                                            std::weak_ptr<ISharePresenterDelegate> delegate,
                                            SharePresenter::Dependencies dependencies,
                                            ScreenServices screen) {
    // The story address is copied out here because the dependencies are moved into the presenter
    // next.
    auto router = std::make_shared<ShareRouter>(dependencies.storyURL);
    auto presenter = std::make_shared<SharePresenter>(std::move(state), router, std::move(delegate),
                                                      std::move(dependencies));
    auto controller = std::make_shared<ShareViewController>(presenter, ComponentsFactory::make(), isRect,
                                                            std::move(screen));
    // The colour is set before the view is first asked for, since the share button reads it when
    // it is built.
    if (isGlass)
        controller->setButtonColor(
            KitColors::white().withAlphaComponent(ShareViewController::glassButtonAlpha));
    // Both links must be in place before the view loads: viewDidLoad ends by calling the
    // presenter, which may need the view and the router straight away.
    presenter->view = controller;
    router->transitionHandler = controller;
    auto navigation = NavigationController::make(controller);
    if (isGlass) {
        // Asking for the view loads it if needed, and viewDidLoad paints the normal background, so
        // clearing it has to come afterwards. Without that the sheet's blur would stay covered.
        controller->view()->setBackgroundColor(ui::UIColor::clear());
        if (auto sheet = navigation->sheetPresentationController())
            sheet->setBackgroundEffect(ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemMaterialDark));
    }
    return navigation;
}

}  // namespace ShareAssembly

}  // namespace zova

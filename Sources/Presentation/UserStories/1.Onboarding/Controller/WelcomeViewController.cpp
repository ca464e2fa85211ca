/*
 * Creates each view of the welcome page on first request and places them all in one pass when the
 * page loads. The accessors return the cached object, so the constraints can call them again and
 * again and mean the same view. Taps on the button and on the sign-in line go through send to the
 * output callback. offersSignIn is read while loading, so it has to be set before then; a later
 * change does not alter the layout.
 */
#include "Presentation/UserStories/1.Onboarding/Controller/WelcomeViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/TextHighlighting/TextParser.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingTextLabel.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UILayoutGuide.hpp"

namespace zova {

namespace {}  // namespace

const std::shared_ptr<ui::UILabel>& WelcomeViewController::titleLabel() {
    if (!titleLabel_)
        titleLabel_ = makeOnboardingTextLabel(localized("login_firstscreen_title"), Fonts::bold(25));
    return titleLabel_;
}

const std::shared_ptr<ui::UILabel>& WelcomeViewController::subtitleLabel() {
    if (!subtitleLabel_)
        subtitleLabel_ = makeOnboardingTextLabel(localized("login_firstscreen_subtitle"), Fonts::regular(17));
    return subtitleLabel_;
}

const std::shared_ptr<ui::UIImageView>& WelcomeViewController::illustrationView() {
    if (!illustrationView_) {
        // The static is filled on the first call and shared by all instances, so the image is
        // looked up once and not for each page created.
        static const auto image = ui::UIImage::named("welcome_image");
        illustrationView_ = ui::UIImageView::make(image);
        illustrationView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    }
    return illustrationView_;
}

const std::shared_ptr<BottomButton>& WelcomeViewController::getStartedButton() {
    if (!getStartedButton_) {
        getStartedButton_ = BottomButton::make();
        BottomButtonModel model;
        model.text = localized("button_getstarted");
        model.backgroundColor = Palette::accent();
        model.textColor = ui::UIColor::white();
        getStartedButton_->configure(model);
        // The controller must already be owned by a shared_ptr here, so this accessor cannot be
        // used from a constructor. The weak capture avoids a cycle from controller to button to
        // closure and back.
        std::weak_ptr<WelcomeViewController> weak =
            std::static_pointer_cast<WelcomeViewController>(shared_from_this());
        getStartedButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
            if (auto self = weak.lock()) self->send(OutputEvent::getStarted);
        });
    }
    return getStartedButton_;
}

// "Already have an account? Log in": the marked part in the accent colour.
const std::shared_ptr<ui::UILabel>& WelcomeViewController::toSignInView() {
    if (!toSignInView_) {
        const auto text = localized("login_accountAvailability_toLogIn");
        // The whole text starts out regular and muted; the highlight call then gives the part
        // marked with ** the bold font and Palette::text(). It works on this string, so it has to
        // run before the string is handed to the label.
        ui::NSMutableAttributedString string(
            text, {.font = Fonts::regular(15), .foregroundColor = Palette::muted()});
        TextParser().highlight("**", Fonts::bold(15), Palette::text(), text, string);
        toSignInView_ = ui::UILabel::make();
        toSignInView_->setAttributedText(string);
        toSignInView_->setTextAlignment(ui::NSTextAlignment::center);
        toSignInView_->setNumberOfLines(0);
        // A label ignores touches by default, as in UIKit, so the gesture below would not fire
        // without this.
        toSignInView_->isUserInteractionEnabled = true;
        std::weak_ptr<WelcomeViewController> weak =
            std::static_pointer_cast<WelcomeViewController>(shared_from_this());
        PressStateAnimatable::addHighlightingGesture(toSignInView_, GestureRecognizerType::default_,
                                                     [weak](ui::UIGestureRecognizer&) {
                                                         if (auto self = weak.lock())
                                                             self->send(OutputEvent::goToSignIn);
                                                     });
    }
    return toSignInView_;
}

void WelcomeViewController::send(OutputEvent event) {
    if (output) output(event);
}

// The texts stand above the buttons, the picture fills the height left above them, centred in it.
// Every view is placed by its own constraints (no stack views), so wrapped texts and the button's
// title are measured at their final widths.
void WelcomeViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(Palette::screenBackground());
    // The order matters: the last element is the one pinned to the bottom. That is the sign-in
    // line when it is offered and the get-started button otherwise.
    std::vector<std::shared_ptr<ui::UIView>> column{titleLabel(), subtitleLabel(), getStartedButton()};
    if (offersSignIn) column.push_back(toSignInView());
    // The guide takes part in layout without being a view. It marks the free space between the
    // safe area's top and the title, so the picture can be centred in it and limited by its
    // height.
    auto pictureArea = ui::UILayoutGuide::make();
    root->addLayoutGuide(pictureArea);
    for (const auto& item : column) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    illustrationView()->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(illustrationView());
    const bool pad = KitDevice::isPad();
    const auto side = pad ? padSideInset : phoneSideInset;
    // Turns a distance from the page's edge into one from the safe area. On a phone with an inset
    // of 34 it is 32 - 34 = -2, so the column ends 2 points inside the bottom safe area, 32 above
    // the edge.
    const auto bottom = (pad ? padBottomInset : phoneBottomInset) - bottomSafeAreaInset();
    auto& safe = root->safeAreaLayoutGuide();
    // The column is chained upwards from the bottom, and the picture area takes whatever height is
    // left. The picture is kept square, and its two required limits only cap it: 24 points free
    // above and below, and the side inset on the left and right.
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints{
        column.back()->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -bottom),
        titleLabel()->bottomAnchor().constraintEqualTo(subtitleLabel()->topAnchor(), -textSpacing),
        subtitleLabel()->bottomAnchor().constraintEqualTo(getStartedButton()->topAnchor(), -textsToButton),
        pictureArea->topAnchor().constraintEqualTo(safe.topAnchor()),
        pictureArea->bottomAnchor().constraintEqualTo(titleLabel()->topAnchor()),
        illustrationView()->centerYAnchor().constraintEqualTo(pictureArea->centerYAnchor()),
        illustrationView()->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        illustrationView()->heightAnchor().constraintLessThanOrEqualTo(pictureArea->heightAnchor(), 1,
                                                                       -2 * pictureMargin),
        illustrationView()->widthAnchor().constraintEqualTo(illustrationView()->heightAnchor()),
        illustrationView()->widthAnchor().constraintLessThanOrEqualTo(root->widthAnchor(), 1, -2 * side),
    };
    // The caps alone would leave the picture's size open, so this asks for the full width at a
    // lower priority. On a page 375 wide it wants 375 - 48 = 327; if the picture area is 300 high,
    // the cap of 300 - 48 = 252 wins and the picture shrinks without a conflict.
    auto preferred = illustrationView()->widthAnchor().constraintEqualTo(root->widthAnchor(), 1, -2 * side);
    preferred->setPriority(ui::layoutPriority::defaultHigh);
    constraints.push_back(preferred);
    // Must test the same flag as the column above. Otherwise toSignInView() would create a label
    // that is not inside the root, and its constraint could not be activated.
    if (offersSignIn)
        constraints.push_back(
            toSignInView()->topAnchor().constraintEqualTo(getStartedButton()->bottomAnchor(), buttonSpacing));
    for (const auto& item : column) {
        constraints.push_back(item->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side));
        constraints.push_back(item->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side));
    }
    ui::NSLayoutConstraint::activate(constraints);
}

}  // namespace zova

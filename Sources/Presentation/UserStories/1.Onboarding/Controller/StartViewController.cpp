/*
 * Builds the start page with preliminary constraint constants, then overwrites them with the
 * measures for the current phone class. The header has to come before the texts and the texts
 * before the button, because each is constrained to the one before it, and the measures come last
 * because they write to constraints the builders create. Loading leaves the texts and the button
 * transparent; pageDidAppear fades them in and starts the circles' pulse. Taps leave through two
 * weak references, the delegate for the button and the pager for the logo, and do nothing once
 * their target is gone.
 */
#include "Presentation/UserStories/1.Onboarding/Controller/StartViewController.hpp"

#include <limits>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/SharedElements/Animations/AnimationToken.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingTextLabel.hpp"
#include "ui/CAKeyframeAnimation.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

// A fade of one view to full opacity, queued after the one before it.
std::shared_ptr<AnimationToken> fadeIn(const std::shared_ptr<ui::UIView>& view, double delay) {
    // Each token carries a single step, so the order of the fades comes from the order in which
    // the tokens are handed to start(). The fade shows only because viewDidLoad has set the view's
    // alpha to 0.
    return std::make_shared<AnimationToken>(
        view, std::vector<Animation>{{StartViewController::fadeDuration, delay,
                                      ui::UIViewAnimationOptions::curveEaseOut,
                                      [](ui::UIView& faded) { faded.setAlpha(1); }}});
}

}  // namespace

StartViewController::Metrics StartViewController::metrics(Screen::iPhone screen) {
    using P = Screen::iPhone;
    // Each row follows the field order of Metrics, so reordering or inserting a field there
    // changes what the numbers here mean. In the iPhone5 row the logo starts at 40 and is 180
    // high, so it ends at 220 and leaves 80 points of the 300-point header below it.
    switch (screen) {
        case P::iPhone5:
            return {300, 40, 180, 20, 40, 16, 0, 22, 0.7};
        case P::iPhonePlus:
            return {400, 60, 228, 30, 65, 24, 18, 25, 1};
        case P::iPhonePro:
        case P::iPhone12:
            return {480, 110, 228, 30, 48, 24, 18, 25, 1};
        case P::iPhoneProMax:
            return {500, 120, 228, 30, 80, 24, 18, 25, 1};
        case P::iPhone8:
        case P::unknown:
            // Leaves the switch for the row below it, so an unknown screen gets the same measures
            // as an iPhone8.
            break;
    }
    return {384, 65, 228, 30, 48, 24, 18, 25, 1};
}

void StartViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    buildHeader();
    buildTexts();
    buildNextButton();
    applyMetrics();
    view()->setNeedsUpdateConstraints();
    // Alpha 0 hides the views but keeps them in the layout, so the later fades move nothing on the
    // page.
    for (const auto& faded :
         std::vector<std::shared_ptr<ui::UIView>>{welcomeLabel_, descriptionLabel_, nextButton_})
        faded->setAlpha(0);
}

// The header in the accent colour; the logo in front of its three circles, largest at the back.
void StartViewController::buildHeader() {
    const auto& root = view();
    headerView_ = ui::UIView::make();
    headerView_->setBackgroundColor(Palette::accent());
    // With the default measures the largest circle has a radius of 228 * 1.64 / 2, about 187,
    // around a centre at 65 + 114 = 179. It therefore reaches about 8 points past the header's top
    // edge, and clipping cuts it off there.
    headerView_->setClipsToBounds(true);
    logoView_ = ui::UIView::make();
    logoImageView_ = ui::UIImageView::make(ui::UIImage::named("ZOVA_logo"));
    logoImageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    for (const auto& view : std::vector<std::shared_ptr<ui::UIView>>{headerView_, logoView_, logoImageView_})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(headerView_);
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints;
    const ui::CGFloat alphas[3] = {0.22, 0.14, 0.08};
    // Counting down adds the 1.64 circle first, so the smaller ones are drawn over it and their
    // white tints build up towards the logo.
    for (int index = 2; index >= 0; --index) {
        auto circle = ui::UIView::make();
        circle->setBackgroundColor(ui::UIColor::white().withAlphaComponent(alphas[index]));
        circle->setTranslatesAutoresizingMaskIntoConstraints(false);
        headerView_->addSubview(circle);
        // The logo view has no superview yet, so the constraints are only collected here. They are
        // activated after the circles and the logo are both inside the header, since activation
        // needs a common ancestor.
        constraints.push_back(circle->centerXAnchor().constraintEqualTo(logoView_->centerXAnchor()));
        constraints.push_back(circle->centerYAnchor().constraintEqualTo(logoView_->centerYAnchor()));
        constraints.push_back(
            circle->widthAnchor().constraintEqualTo(logoView_->widthAnchor(), circleScales[index], 0));
        constraints.push_back(circle->heightAnchor().constraintEqualTo(circle->widthAnchor()));
        // Inserting at the front undoes the countdown: the vector ends as 1.0, 1.32, 1.64, the
        // order of circleScales, and front() is the innermost circle.
        circles_.insert(circles_.begin(), circle);
    }
    headerView_->addSubview(logoView_);
    logoView_->addSubview(logoImageView_);
    // The circles draw past their edges while pulsing; the innermost keeps the logo's disc.
    for (const auto& circle : circles_) circle->setClipsToBounds(false);
    circles_.front()->setClipsToBounds(true);
    // These constants are the default row of metrics(). The constraints are kept in members so
    // that applyMetrics can change the constants without building new constraints.
    topViewHeightConstraint_ = headerView_->heightAnchor().constraintEqualToConstant(384);
    topLogoConstraint_ = logoView_->topAnchor().constraintEqualTo(headerView_->topAnchor(), 65);
    logoWidthConstraint_ = logoView_->widthAnchor().constraintEqualToConstant(228);
    logoHeightConstraint_ = logoView_->heightAnchor().constraintEqualToConstant(228);
    logoToBigLogoYConstraint_ = logoImageView_->topAnchor().constraintEqualTo(logoView_->topAnchor(), 30);
    smallLogoWidthConstraint_ = logoImageView_->widthAnchor().constraintEqualToConstant(smallLogoSide);
    smallLogoHeightConstraint_ = logoImageView_->heightAnchor().constraintEqualToConstant(smallLogoSide);
    constraints.insert(
        constraints.end(),
        {headerView_->topAnchor().constraintEqualTo(root->topAnchor()),
         headerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
         headerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()), topViewHeightConstraint_,
         topLogoConstraint_, logoWidthConstraint_, logoHeightConstraint_,
         logoView_->centerXAnchor().constraintEqualTo(headerView_->centerXAnchor()),
         logoToBigLogoYConstraint_, smallLogoWidthConstraint_, smallLogoHeightConstraint_,
         logoImageView_->centerXAnchor().constraintEqualTo(logoView_->centerXAnchor())});
    ui::NSLayoutConstraint::activate(constraints);
    // The logo view holds the recognizer and this controller holds the logo view, so a strong
    // capture would keep all of them alive for good. shared_from_this() needs a controller already
    // owned by a shared_ptr, which make() provides.
    std::weak_ptr<StartViewController> weak =
        std::static_pointer_cast<StartViewController>(shared_from_this());
    logoView_->isUserInteractionEnabled = true;
    ui::addGestureRecognizer(logoView_, std::make_shared<ui::UITapGestureRecognizer>([weak](auto&) {
                                 if (auto self = weak.lock()) self->logoTap();
                             }));
}

void StartViewController::buildTexts() {
    const auto& root = view();
    // The container gets no height of its own: the title's top, the gap of textSpacing and the
    // description's bottom stretch it around the wrapped texts.
    textViewContainer_ = ui::UIView::make();
    textViewContainer_->setTranslatesAutoresizingMaskIntoConstraints(false);
    welcomeLabel_ = makeOnboardingTextLabel(localized("login_firstscreen_title"), Fonts::bold(25));
    descriptionLabel_ = makeOnboardingTextLabel(localized("login_firstscreen_subtitle"), Fonts::regular(17));
    root->addSubview(textViewContainer_);
    textViewContainer_->addSubview(welcomeLabel_);
    textViewContainer_->addSubview(descriptionLabel_);
    topWelcomeConstraint_ =
        textViewContainer_->topAnchor().constraintEqualTo(headerView_->bottomAnchor(), 48);
    leadingWelcomeConstraint_ =
        textViewContainer_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 24);
    // Runs from the root's edge back to the container, so the constant is a positive inset and
    // applyMetrics can give the same number to both sides. The description's trailing constraint
    // is turned round for the same reason.
    trailingWelcomeConstraint_ =
        root->trailingAnchor().constraintEqualTo(textViewContainer_->trailingAnchor(), 24);
    // Only the description is inset further than the container. With the default measures its
    // edges lie 24 + 18 = 42 points from the page's sides, while the title spans the container's
    // full width.
    textLeadingConstraint_ =
        descriptionLabel_->leadingAnchor().constraintEqualTo(textViewContainer_->leadingAnchor(), 18);
    textTrailingConstraint_ =
        textViewContainer_->trailingAnchor().constraintEqualTo(descriptionLabel_->trailingAnchor(), 18);
    ui::NSLayoutConstraint::activate(
        {topWelcomeConstraint_, leadingWelcomeConstraint_, trailingWelcomeConstraint_, textLeadingConstraint_,
         textTrailingConstraint_,
         welcomeLabel_->topAnchor().constraintEqualTo(textViewContainer_->topAnchor()),
         welcomeLabel_->leadingAnchor().constraintEqualTo(textViewContainer_->leadingAnchor()),
         welcomeLabel_->trailingAnchor().constraintEqualTo(textViewContainer_->trailingAnchor()),
         descriptionLabel_->topAnchor().constraintEqualTo(welcomeLabel_->bottomAnchor(), textSpacing),
         descriptionLabel_->bottomAnchor().constraintEqualTo(textViewContainer_->bottomAnchor())});
}

void StartViewController::buildNextButton() {
    const auto& root = view();
    nextButton_ = BottomButton::make();
    BottomButtonModel model;
    model.text = localized("base_continue");
    model.backgroundColor = Palette::accent();
    model.textColor = ui::UIColor::white();
    nextButton_->configure(model);
    std::weak_ptr<StartViewController> weak =
        std::static_pointer_cast<StartViewController>(shared_from_this());
    // The button is a member and holds this closure, so the controller is captured weakly here
    // too.
    nextButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto self = weak.lock()) self->nextButtonTap();
    });
    nextButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(nextButton_);
    const bool pad = KitDevice::isPad();
    const auto side = pad ? 80.0 : 24.0;
    // The distance is meant from the page's bottom edge but the constraint starts at the safe
    // area, so the inset is taken off first. On a phone with an inset of 34 this gives 48 - 34 =
    // 14 above the safe area, which is 48 above the edge. An inset above 48 would make the value
    // negative and let the button reach into the safe area.
    const auto bottom = (pad ? 80.0 : 48.0) - bottomSafeAreaInset();
    // The button is held at the bottom and does not follow the texts. The last constraint is only
    // a limit: the button's top may rise at most 8 points above the container's bottom.
    ui::NSLayoutConstraint::activate({
        nextButton_->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide().bottomAnchor(), -bottom),
        nextButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        nextButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
        nextButton_->topAnchor().constraintGreaterThanOrEqualTo(textViewContainer_->bottomAnchor(), -8),
    });
}

void StartViewController::applyMetrics() {
    const auto screen = Screen::current();
    const auto m = metrics(screen);
    topViewHeightConstraint_->setConstant(m.topViewHeight);
    topLogoConstraint_->setConstant(m.topLogo);
    logoHeightConstraint_->setConstant(m.logoSide);
    logoWidthConstraint_->setConstant(m.logoSide);
    logoToBigLogoYConstraint_->setConstant(m.logoToBigLogoY);
    topWelcomeConstraint_->setConstant(m.topWelcome);
    leadingWelcomeConstraint_->setConstant(m.welcomeSideInset);
    trailingWelcomeConstraint_->setConstant(m.welcomeSideInset);
    textLeadingConstraint_->setConstant(m.textSideInset);
    textTrailingConstraint_->setConstant(m.textSideInset);
    // The other rows carry a font size of 25 and a scale of 1, which is what the builders have
    // already set, so only iPhone5 needs this step.
    if (screen == Screen::iPhone::iPhone5) {
        welcomeLabel_->setFont(Fonts::bold(m.welcomeFontSize));
        // Scales the constant the constraint has now: 168 * 0.7 = 117.6. A second run would scale
        // that result again, to 82.32, so this method may run only once after the header is built.
        smallLogoWidthConstraint_->setConstant(smallLogoWidthConstraint_->constant() * m.smallLogoScale);
        smallLogoHeightConstraint_->setConstant(smallLogoHeightConstraint_->constant() * m.smallLogoScale);
    }
}

void StartViewController::viewDidLayoutSubviews() {
    ZovaStyledViewController::viewDidLayoutSubviews();
    for (const auto& circle : circles_) {
        // The bounds must be settled before the radius is taken from them. Half the height turns
        // the square view into a circle, 114 for a side of 228, and it is set on every layout pass
        // because the side comes from constraints.
        circle->layoutIfNeeded();
        circle->layer()->setCornerRadius(circle->bounds().size.height / 2);
    }
}

void StartViewController::pageDidAppear() {
    for (const auto& circle : circles_) {
        auto pulse = ui::CAKeyframeAnimation::make("transform.scale");
        // The five values are spread evenly over the 8 seconds: 1.1 at 2 s, 1 at 4 s, 0.9 at 6 s
        // and 1 at 8 s. The last equals the first, so the repeat starts without a jump.
        pulse->values = {ui::CGFloat(1), ui::CGFloat(1.1), ui::CGFloat(1), ui::CGFloat(0.9), ui::CGFloat(1)};
        pulse->duration = pulseDuration;
        // The largest float makes the pulse repeat without a practical end.
        pulse->repeatCount = std::numeric_limits<float>::max();
        // The fixed key makes a repeated call replace the running pulse instead of adding a second
        // one on top.
        circle->layer()->add(pulse, "transform.scale");
    }
    // Only the first fade has a delay, since the others wait for the one before them. The title
    // fades from 1.0 to 1.7 s, the description until about 2.4 s and the button until about 3.1 s.
    start({fadeIn(welcomeLabel_, firstFadeDelay), fadeIn(descriptionLabel_, 0), fadeIn(nextButton_, 0)});
}

void StartViewController::nextButtonTap() {
    // Turning the page is left to the delegate; this controller only passes itself along so the
    // delegate knows the sender.
    if (auto listener = delegate.lock()) listener->startViewControllerDidTapNext(*this);
}

void StartViewController::logoTap() {
    // Sets the direction only and turns no page itself, so the user still leaves this page with
    // the button.
    if (auto scroll = pager.lock()) scroll->direction = ScrollViewController::Direction::vertical;
}

}  // namespace zova

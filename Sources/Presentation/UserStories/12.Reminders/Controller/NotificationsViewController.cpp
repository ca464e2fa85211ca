/*
 * Builds an onboarding page from a picture, two texts and two buttons, and turns what the person
 * chooses into a Step for the delegate. viewDidLoad creates and wires the five views, then hands
 * them to layOut, which needs them all to exist. The allow button starts a
 * NotificationsInteraction whose callbacks end in finish, while the skip button goes straight to
 * the delegate. Closures stored in the buttons, the interaction and the animations hold their
 * targets weakly.
 */
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIButton.hpp"

namespace zova {

namespace {

constexpr double kSide = 24;
constexpr double kImageSide = 240;
constexpr double kButtonBottom = 24;
constexpr double kSkipGap = 16;
constexpr double kFadeDuration = 0.7;
constexpr double kFirstFadeDelay = 0.2;

// Where the picture sits on each phone class (the title and text follow it).
double imageTop() {
    switch (Screen::current()) {
        case Screen::iPhone::iPhone5:
            return 20;
        case Screen::iPhone::iPhonePlus:
            return 100;
        case Screen::iPhone::iPhonePro:
            return 115;
        case Screen::iPhone::iPhoneProMax:
            return 150;
        // Classes not named above get 67. The value is a distance below the safe area's top, not
        // the screen's, because layOut adds it to the guide's top anchor. By default the picture
        // ends at 67 + 240 = 307 and the title starts at 307 + 46 = 353; on iPhone5 it ends at 20
        // + 230 = 250 and the title starts at 274.
        default:
            return 67;
    }
}

std::shared_ptr<ui::UILabel> label(const std::string& text, ui::UIFont font, ui::UIColor color) {
    auto made = ui::UILabel::make();
    made->setText(text);
    made->setFont(font);
    made->setTextColor(color);
    // Zero lifts the line limit, so a long translation wraps between the side margins and the
    // label grows in height.
    made->setNumberOfLines(0);
    made->setTextAlignment(ui::NSTextAlignment::center);
    made->setTranslatesAutoresizingMaskIntoConstraints(false);
    return made;
}

}  // namespace

std::shared_ptr<NotificationsViewController> NotificationsViewController::make(
    NotificationsInteraction::Dependencies dependencies) {
    // The page has to be owned by a shared_ptr, since viewDidLoad and nextButtonTap call
    // shared_from_this.
    return std::make_shared<NotificationsViewController>(std::move(dependencies));
}

NotificationsViewController::NotificationsViewController(NotificationsInteraction::Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

void NotificationsViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ThemeManager::setBackgroundColor(ThemeManager::shared()->theme()));
    titleLabel_ = label(localized("notifications_onboarding_title"), Fonts::bold(25), Palette::text());
    // Body text in the light text colour, as on the other onboarding pages: the muted colour
    // is too faint on this background for a paragraph.
    descriptionLabel_ =
        label(localized("notifications_onboarding_description"), Fonts::regular(17), Palette::text());
    imageView_ = ui::UIImageView::make(ui::UIImage::named("onboarding_notifications"));
    // Fill covers the whole square on the small phone and can crop or overflow the picture's
    // longer side; fit shows the entire picture and may leave empty bands.
    imageView_->contentMode = Screen::current() == Screen::iPhone::iPhone5
                                  ? ui::UIViewContentMode::scaleAspectFill
                                  : ui::UIViewContentMode::scaleAspectFit;
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    nextButton_ = BottomButton::make();
    nextButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    BottomButtonModel model;
    model.state = BottomButtonState::regular();
    model.text = localized("notifications_onboarding_allow");
    model.backgroundColor = Palette::accent();
    nextButton_->configure(model);
    // The page owns both buttons and the buttons keep these closures, so a strong pointer here
    // would form a cycle and the page would never be released.
    std::weak_ptr<NotificationsViewController> weak =
        std::static_pointer_cast<NotificationsViewController>(shared_from_this());
    nextButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto self = weak.lock()) self->nextButtonTap();
    });
    skipButton_ = ui::UIButton::make();
    skipButton_->setTitle(localized("notifications_onboarding_skip"), ui::UIControlState::normal);
    skipButton_->setTitleColor(Palette::muted(), ui::UIControlState::normal);
    skipButton_->titleLabel()->setFont(Fonts::regular(15));
    skipButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    skipButton_->addTarget(
        [weak](ui::UIControl&) {
            if (auto self = weak.lock()) self->skipButtonTap();
        },
        ui::UIControlEvents::touchUpInside);
    // Comes last because layOut adds and constrains every view made above; a null one would be
    // dereferenced.
    layOut();
}

void NotificationsViewController::layOut() {
    const auto& root = view();
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::UIView>>{
             imageView_, titleLabel_, descriptionLabel_, nextButton_, skipButton_})
        root->addSubview(part);
    const bool small = Screen::current() == Screen::iPhone::iPhone5;
    const double imageSide = small ? kImageSide - 10 : kImageSide;
    auto& guide = root->safeAreaLayoutGuide();
    // Two separate chains place the views: picture, title and description run down from the top of
    // the safe area, while the skip button and then the allow button stack up from its bottom. The
    // views are added to the root first because constraints need a common ancestor. Trailing and
    // bottom constants are negative so that they point inwards.
    ui::NSLayoutConstraint::activate({
        imageView_->topAnchor().constraintEqualTo(guide.topAnchor(), imageTop()),
        imageView_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        imageView_->widthAnchor().constraintEqualToConstant(imageSide),
        imageView_->heightAnchor().constraintEqualToConstant(imageSide),
        titleLabel_->topAnchor().constraintEqualTo(imageView_->bottomAnchor(), small ? 24 : 46),
        titleLabel_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), kSide),
        titleLabel_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kSide),
        descriptionLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), small ? 10 : 16),
        descriptionLabel_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), kSide),
        descriptionLabel_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kSide),
        skipButton_->bottomAnchor().constraintEqualTo(guide.bottomAnchor(), -kButtonBottom),
        skipButton_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        nextButton_->bottomAnchor().constraintEqualTo(skipButton_->topAnchor(), -kSkipGap),
        nextButton_->leadingAnchor().constraintEqualTo(root->leadingAnchor(), kSide),
        nextButton_->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -kSide),
    });
}

// The page fades in: the picture first, the texts after it, the buttons last.
void NotificationsViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    double delay = kFirstFadeDelay;
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::UIView>>{
             imageView_, titleLabel_, descriptionLabel_, nextButton_, skipButton_}) {
        // Alpha is reset on each appearance, so the fade plays again whenever the page comes back.
        part->setAlpha(0);
        std::weak_ptr<ui::UIView> weak = part;
        ui::UIView::animate(kFadeDuration, delay, {}, [weak] {
            if (auto view = weak.lock()) view->setAlpha(1);
        });
        // Half a duration per step makes neighbouring fades overlap: the five delays are 0.2,
        // 0.55, 0.9, 1.25 and 1.6 seconds, and the last view is fully visible at 2.3.
        delay += kFadeDuration / 2;
    }
}

void NotificationsViewController::nextButtonTap() {
    using Option = notifications::UNAuthorizationOption;
    // The three callbacks are attached before run, so an answer that arrives during that call
    // already finds them.
    auto interaction = NotificationsInteraction::make(
        dependencies_, {Option::badge, Option::sound, Option::alert}, true, true);
    std::weak_ptr<NotificationsViewController> weak =
        std::static_pointer_cast<NotificationsViewController>(shared_from_this());
    interaction->onSettings = [weak] {
        if (auto self = weak.lock()) self->finish(Step::skipped);
    };
    interaction->onCancel = [weak] {
        if (auto self = weak.lock()) self->finish(Step::declined);
    };
    // Only a grant ends the page here. A refusal does nothing in this callback and reaches finish
    // through onSettings or onCancel alone.
    interaction->completion = [weak](bool granted) {
        if (auto self = weak.lock(); self && granted) self->finish(Step::accepted);
    };
    interaction->run(shared_from_this());
}

void NotificationsViewController::skipButtonTap() {
    step_ = Step::skipped;
    if (auto target = delegate.lock()) target->advance(step_);
}

// Only the first answer counts: a late callback cannot move the onboarding on twice.
void NotificationsViewController::finish(Step step) {
    if (isFinished_) return;
    // Set before the delegate is called, so a nested call made from advance returns at the guard.
    // If Cancel has recorded `declined`, a later grant leaves step_ unchanged.
    isFinished_ = true;
    step_ = step;
    if (auto target = delegate.lock()) target->advance(step);
}

}  // namespace zova

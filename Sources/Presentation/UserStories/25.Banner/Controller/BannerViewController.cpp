/*
 * Shows a banner card with texts, an optional mood card and answer buttons, and puts it in an
 * overlay above the app. The assembly creates the presenter and the controller, and the controller
 * passes its life cycle and the taps on to the presenter. The frame of the card is laid out once
 * on load; configure then fills its stacks, updateCountdown rewrites one label, and fadeIn reveals
 * content that starts out transparent. Texts that may count down are found again by their tag, not
 * through a stored pointer.
 */
#include "Presentation/UserStories/25.Banner/Controller/BannerViewController.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/DebugScenario.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/21.MoodTracker/Views/MoodTrackerView/MoodTrackerView.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CATransition.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

using AnswerType = BannerModel::BannerAnswer::BannerAnswerType;

// Side margin of the texts in points. Buttons use their own margin in layOut, so on a pad texts
// sit 36 in and buttons 80.
ui::CGFloat textInset() {
    switch (ui::UIDevice::current().userInterfaceIdiom()) {
        case ui::UIUserInterfaceIdiom::phone:
            return 24;
        case ui::UIUserInterfaceIdiom::pad:
            return 36;
        default:
            return 80;
    }
}

// Turns an answer into a button's look. Primary and secondary differ only in background; a text
// answer is a bare muted label, and an image given with it is not used.
BottomButtonModel buttonModel(const BannerModel::BannerAnswer& answer) {
    BottomButtonModel model;
    model.text = answer.title;
    model.textColor = ui::UIColor::white();
    switch (answer.type) {
        case AnswerType::primary:
        case AnswerType::secondary:
            model.backgroundColor =
                answer.type == AnswerType::primary ? Palette::accent() : Palette::rowPressed();
            model.image = answer.image;
            // The tint is set only along with an image; otherwise the model keeps its default.
            if (answer.image) model.imageColor = ui::UIColor::white();
            break;
        case AnswerType::text:
            model.backgroundColor = ui::UIColor::clear();
            model.textColor = Palette::muted();
            model.font = Fonts::bold(15);
            break;
    }
    return model;
}

}  // namespace

// The layout comes before the presenter is told, so the stacks and the stored constraints exist by
// the time it can ask for content.
void BannerViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    layOut();
    if (presenter_) presenter_->viewDidLoad();
}

void BannerViewController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    if (presenter_) presenter_->viewDidAppear();
}

void BannerViewController::viewDidDisappear(bool animated) {
    ui::UIViewController::viewDidDisappear(animated);
    if (presenter_) presenter_->viewDidDisappear();
}

// Builds the fixed frame: texts at the top, buttons below them, all inside a container that fills
// the view. The stacks are still empty here. Small phones get tighter gaps, such as 20 points
// above the texts in place of 40.
void BannerViewController::layOut() {
    const bool small = KitDevice::isSmallPhone();
    containerView_->setBackgroundColor(Palette::screenBackground());
    containerView_->layer()->setCornerRadius(cornerRadius);
    containerView_->layer()->setCornerCurve(ui::CALayerCornerCurve::continuous);
    textStackView_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    textStackView_->setSpacing(8);
    textStackView_->setAlignment(ui::UIStackViewAlignment::center);
    // The stacks and the swipe indicator start transparent and stay so until fadeIn runs.
    textStackView_->setAlpha(0);
    buttonsStackView_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    buttonsStackView_->setSpacing(small ? 8 : 16);
    buttonsStackView_->setAlpha(0);
    swipeIndicatorView_->setBackgroundColor(Palette::divider());
    swipeIndicatorView_->layer()->setCornerRadius(2);
    // Hidden is separate from the alpha: fadeIn raises the alpha of every child, and this flag
    // keeps the indicator out of sight unless the model wants it.
    swipeIndicatorView_->setHidden(true);
    swipeIndicatorView_->setAlpha(0);
    view()->addSubview(containerView_);
    for (const auto& child : {std::static_pointer_cast<ui::UIView>(textStackView_),
                              std::static_pointer_cast<ui::UIView>(buttonsStackView_), swipeIndicatorView_})
        containerView_->addSubview(child);
    // Left on, the autoresizing masks would turn into constraints that conflict with the ones
    // below.
    for (const auto& item : containerView_->subviews())
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
    containerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto inset = textInset();
    const auto buttonsInset =
        ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone ? 24 : 80;
    // This constraint and the bottom one are kept as members because the mood layout changes their
    // constants later.
    buttonsTop_ =
        buttonsStackView_->topAnchor().constraintEqualTo(textStackView_->bottomAnchor(), small ? 15 : 30);
    // Negative, since the buttons end above the container's bottom edge.
    buttonsBottom_ = buttonsStackView_->bottomAnchor().constraintEqualTo(containerView_->bottomAnchor(), -20);
    const auto root = view();
    ui::NSLayoutConstraint::activate({
        containerView_->topAnchor().constraintEqualTo(root->topAnchor()),
        containerView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        containerView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        containerView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        textStackView_->topAnchor().constraintEqualTo(containerView_->topAnchor(), small ? 20 : 40),
        textStackView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), inset),
        textStackView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(), -inset),
        buttonsTop_,
        buttonsStackView_->leadingAnchor().constraintEqualTo(containerView_->leadingAnchor(), buttonsInset),
        buttonsStackView_->trailingAnchor().constraintEqualTo(containerView_->trailingAnchor(),
                                                              -buttonsInset),
        buttonsBottom_,
        swipeIndicatorView_->centerXAnchor().constraintEqualTo(containerView_->centerXAnchor()),
        swipeIndicatorView_->topAnchor().constraintEqualTo(containerView_->topAnchor(), 10),
        swipeIndicatorView_->widthAnchor().constraintEqualToConstant(48),
        swipeIndicatorView_->heightAnchor().constraintEqualToConstant(4),
    });
}

// Makes a white, centred label without a line limit. The tag is what lets updateCountdown pick it
// out among the arranged views.
std::shared_ptr<ui::UILabel> BannerViewController::label(const std::string& text, const ui::UIFont& font,
                                                         int tag) {
    auto made = ui::UILabel::make();
    made->setText(text);
    made->setFont(font);
    made->setTextColor(ui::UIColor::white());
    made->setNumberOfLines(0);
    made->setTextAlignment(ui::NSTextAlignment::center);
    made->tag = tag;
    return made;
}

// An empty title adds no label, so it leaves no gap in the stack. A countdown text that is present
// but empty still gets its label, since updateCountdown can only fill one that exists.
void BannerViewController::addText(const BannerModel::TextContent& content) {
    if (!content.title.empty()) textStackView_->addArrangedSubview(label(content.title, Fonts::bold(22)));
    if (content.countdownText)
        textStackView_->addArrangedSubview(label(*content.countdownText, Fonts::regular(15), countdownTag));
}

// Stacks title, countdown, mood card and description, then widens the gaps around the buttons and
// changes the card's background. It needs the constraints made in layOut.
void BannerViewController::addMoodTracker(const BannerModel::MoodTrackerContent& content) {
    // The mood card spans the text's width (less its padding); the texts stay centred within
    // it, as their lines are centred.
    textStackView_->setAlignment(ui::UIStackViewAlignment::fill);
    if (content.title) {
        auto title = label(*content.title, Fonts::bold(22));
        textStackView_->addArrangedSubview(title);
        // Replaces the stack's usual 8 points after this one view; the other gaps are unaffected.
        textStackView_->setCustomSpacing(4, title);
    }
    if (content.countdownText) {
        auto countdown = label(*content.countdownText, Fonts::regular(17), countdownTag);
        textStackView_->addArrangedSubview(countdown);
        textStackView_->setCustomSpacing(40, countdown);
    }
    // The mood card, 16 points in from the text's sides; a tap answers with the card's id.
    auto card = MoodTrackerView::make();
    card->configure({content.moodTrackerTitle, content.items, content.image});
    // Held weakly, so the card's gesture does not keep the presenter alive, and a tap after the
    // presenter has gone does nothing.
    std::weak_ptr<BannerPresenter> weak = presenter_;
    PressStateAnimatable::addHighlightingGesture(card, GestureRecognizerType::default_,
                                                 [weak](ui::UIGestureRecognizer&) {
                                                     if (auto presenter = weak.lock())
                                                         presenter->answer(bannerMoodTrackerId);
                                                 });
    // The stack stretches its arranged views to full width, so the card is wrapped in a plain row
    // that takes the stretch while the card keeps its side padding.
    auto row = ui::UIView::make();
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    row->addSubview(card);
    ui::NSLayoutConstraint::activate({
        card->topAnchor().constraintEqualTo(row->topAnchor()),
        card->bottomAnchor().constraintEqualTo(row->bottomAnchor()),
        card->leadingAnchor().constraintEqualTo(row->leadingAnchor(), moodCardPadding),
        card->trailingAnchor().constraintEqualTo(row->trailingAnchor(), -moodCardPadding),
    });
    textStackView_->addArrangedSubview(row);
    textStackView_->setCustomSpacing(40, row);
    // The description carries the countdown tag too. updateCountdown stops at the first tagged
    // view, so the description is rewritten only when there is no countdown text above it.
    if (content.description)
        textStackView_->addArrangedSubview(label(*content.description, Fonts::regular(17), countdownTag));
    // Overrides the 15 or 30 points chosen in layOut, whatever the phone's size.
    buttonsTop_->setConstant(40);
    buttonsBottom_->setConstant(
        ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone ? -16 : -32);
    containerView_->setBackgroundColor(Palette::rowBackground());
}

// Adds one button for each answer, in the given order. The closure copies the id, not the answer,
// because the list belongs to the caller and may be gone when the button is tapped.
void BannerViewController::addButtons(const std::vector<BannerModel::BannerAnswer>& answers) {
    std::weak_ptr<BannerPresenter> weak = presenter_;
    for (const auto& answer : answers) {
        auto button = BottomButton::make();
        button->configure(buttonModel(answer));
        const auto id = answer.id;
        button->addHighlightingGesture(GestureRecognizerType::button, [weak, id] {
            if (auto presenter = weak.lock()) presenter->answer(id);
        });
        // Pulls a text answer closer to the button before it. On a larger phone, two filled
        // buttons and a text answer are spaced 16 and then 8. The empty check matters because
        // back() on an empty list is undefined, so a leading text answer changes no gap.
        if (answer.type == AnswerType::text && !buttonsStackView_->arrangedSubviews().empty())
            buttonsStackView_->setCustomSpacing(8, buttonsStackView_->arrangedSubviews().back());
        buttonsStackView_->addArrangedSubview(button);
    }
}

// Meant for one call per banner: texts and buttons are appended and nothing is removed, so a
// second call would show them twice. The content is a variant, so at most one of the two text
// branches runs.
void BannerViewController::configure(const BannerModel& model) {
    view()->layoutIfNeeded();
    if (const auto* text = std::get_if<BannerModel::TextContent>(&model.content)) addText(*text);
    if (const auto* mood = std::get_if<BannerModel::MoodTrackerContent>(&model.content))
        addMoodTracker(*mood);
    addButtons(model.answers);
    containerView_->layer()->setMaskedCorners(model.maskedCorners);
    swipeIndicatorView_->setHidden(!model.showsSwipeIndicator);
    // Only ever switches the dark style on; a model without the flag leaves the style as it is.
    if (model.forcesDarkStyle) view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    view()->layoutIfNeeded();
}

// Changes the first arranged view with the countdown tag and then stops. Without such a view the
// call has no effect.
void BannerViewController::updateCountdown(const std::string& text, bool animated) {
    for (const auto& arranged : textStackView_->arrangedSubviews()) {
        if (arranged->tag != countdownTag) continue;
        auto countdown = std::dynamic_pointer_cast<ui::UILabel>(arranged);
        if (!countdown) return;
        countdown->setText(text);
        if (animated) {
            auto fade = ui::CATransition::make();
            fade->duration = 0.5;
            fade->timingFunction =
                ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeInEaseOut);
            // The layer keeps one animation per key, so a new fade replaces one still running and
            // they do not pile up.
            countdown->layer()->add(fade, "countdown");
        }
        return;
    }
}

// Takes one second and acts on the container's direct children. The closure holds the container
// itself, not the controller.
void BannerViewController::fadeIn() {
    auto container = containerView_;
    ui::UIView::animate(1.0, [container] {
        for (const auto& child : container->subviews()) child->setAlpha(1);
    });
}

// The presenter comes first because the controller's constructor takes it; its view is set
// straight after, before the banner is returned and can be shown.
std::shared_ptr<BannerViewController> BannerAssembly::build(BannerModel model, BannerAnswerClosure closure,
                                                            BannerPresenter::Dependencies dependencies) {
    auto presenter =
        std::make_shared<BannerPresenter>(std::move(model), std::move(closure), std::move(dependencies));
    auto banner = std::make_shared<BannerViewController>(presenter);
    presenter->view = banner;
    return banner;
}

// Wires the presenter to the app's real services. Everything is passed as a function, so the
// presenter itself names neither the overlay nor the timer class.
BannerPresenter::Dependencies BannerAssembly::defaults(
    std::function<void(MetricsBannerType)> logShown,
    std::function<void(MetricsBannerType, const std::string&)> logAnswer,
    std::shared_ptr<UserSettings> settings) {
    BannerPresenter::Dependencies dependencies;
    dependencies.logShown = std::move(logShown);
    dependencies.logAnswer = std::move(logAnswer);
    dependencies.dismissEntry = [](const std::string& name, std::function<void()> completion) {
        ui::OverlayEntryPresenter::shared().dismiss(name, std::move(completion));
    };
    // Each call makes a new timer, while all of them share the one settings object the closure
    // holds.
    dependencies.makeTimer = [settings = std::move(settings)] {
        return std::static_pointer_cast<ITimerService>(TimerService::make(
            TimerTracking::active(1), TimerControl::automatic, {.userSettings = settings}));
    };
    dependencies.countdownText = [](std::int64_t seconds) {
        return localized("base_durationInSeconds", seconds);
    };
    dependencies.longCountdown = DebugScenario::longBannerCountdownActive(DebugScenario::active());
    return dependencies;
}

// Wraps the banner in a dimmed, full-size controller and hands that to the overlay. A null banner
// returns false and shows nothing; otherwise the result is whatever display reports.
bool BannerAssembly::present(const std::shared_ptr<BannerViewController>& banner) {
    if (!banner) return false;
    // The entry: the card at the bottom of the window over a dimmed screen, as wide as a phone.
    auto entry = std::make_shared<ui::UIViewController>();
    entry->view()->setBackgroundColor(ui::UIColor::black().withAlphaComponent(0.3));
    // The usual order for a child controller: add the child, add its view, then tell it that the
    // move is done.
    entry->addChild(banner);
    entry->view()->addSubview(banner->view());
    banner->didMoveToParentViewController(entry.get());
    auto card = banner->view();
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto root = entry->view();
    // Only the leading margin is needed, because the card is centred and the trailing side mirrors
    // it.
    auto leading = card->leadingAnchor().constraintGreaterThanOrEqualTo(root->leadingAnchor(), entryMargin);
    auto width = card->widthAnchor().constraintEqualToConstant(entryMaximumWidth);
    // Below required priority, so the width gives way where the screen is too narrow. There the
    // card shrinks to the screen's width less two margins; on wider screens it stays at
    // entryMaximumWidth.
    width->setPriority(ui::UILayoutPriority(750));
    ui::NSLayoutConstraint::activate({
        leading,
        card->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        width,
        card->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide().bottomAnchor(), -entryMargin),
    });
    // The entry is named after the banner type's raw value, so dismissEntry has to be given that
    // same string to take it down.
    return ui::OverlayEntryPresenter::shared().display(
        entry, std::string(rawValue(banner->presenter()->model().type)));
}

}  // namespace zova

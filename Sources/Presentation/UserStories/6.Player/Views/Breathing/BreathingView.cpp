/*
 * Draws a breathing guide that moves when update is called. Each report first settles the word,
 * then the layout, and last the ring, which is animated onward, set still or paused. The last
 * report's progress and playing flag are kept and overwritten at the very end, because the word
 * check, the repeat check and drawPlaying all compare the new report with the previous one. make
 * is the way to create the view, since it runs setUp once a shared pointer owns the object.
 */
#include "Presentation/UserStories/6.Player/Views/Breathing/BreathingView.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CATransition.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kSideInset = 30;
constexpr ui::CGFloat kVerticalInset = 72;
constexpr ui::CGFloat kRingLineWidth = 4;
constexpr ui::CGFloat kTitleFontSize = 25;
constexpr double kWordFadeSeconds = 0.75;
// Seconds a whole pass takes on screen: one tenth of the circle a second.
constexpr double kPassSeconds = 10;

ui::TextAttributes titleAttributes() {
    ui::TextAttributes attributes;
    attributes.font = Fonts::bold(kTitleFontSize);
    attributes.foregroundColor = ui::UIColor::white();
    return attributes;
}

}  // namespace

// The stages are the tenths of a pass in rising order. drawPlaying depends on that order for its
// neighbour searches and on the exact literals for its equality test.
BreathingView::BreathingView(const ui::CGRect& frame)
    : UIView(frame),
      containerView_(ui::UIView::make()),
      progressView_(ZovaProgressView::make(ui::UIColor::white(), {ui::UIColor::white()}, kRingLineWidth)),
      titleLabel_(std::make_shared<ui::UILabel>()),
      breathingStages_{0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0} {}

std::shared_ptr<BreathingView> BreathingView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<BreathingView>(frame);
    view->setUp();
    return view;
}

// The label joins the container after the ring, so the word is drawn above it.
void BreathingView::setUp() {
    setBackgroundColor(ui::UIColor::clear());
    containerView_->setBackgroundColor(ui::UIColor::clear());
    titleLabel_->setFont(Fonts::bold(kTitleFontSize));
    titleLabel_->setTextColor(ui::UIColor::white());
    titleLabel_->setNumberOfLines(1);
    addSubview(containerView_);
    containerView_->addSubview(progressView_);
    containerView_->addSubview(titleLabel_);
    for (const auto& view : {containerView_, std::static_pointer_cast<ui::UIView>(progressView_),
                             std::static_pointer_cast<ui::UIView>(titleLabel_)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }

    // The container fills what the insets leave, as far as it can; the ring is the largest
    // square inside it.
    auto fillWidth = containerView_->widthAnchor().constraintEqualTo(widthAnchor(), 1, -2 * kSideInset);
    auto fillHeight =
        containerView_->heightAnchor().constraintEqualTo(heightAnchor(), 1, -2 * kVerticalInset);
    // The width is a wish while the height limit below stays required, so a wide view shrinks the
    // ring instead of breaking the layout. In a 390 by 700 view the container is 330 by 556 and
    // the ring 330 square; in a 700 by 390 view the container may be 246 high at most, which holds
    // the ring to 246.
    auto ringWidth = progressView_->widthAnchor().constraintEqualTo(containerView_->widthAnchor());
    auto ringHeight =
        progressView_->heightAnchor().constraintLessThanOrEqualTo(containerView_->heightAnchor());
    // This must come before activation: UIKit does not allow an installed constraint to go from
    // required to optional.
    for (const auto& wish : {fillWidth, fillHeight, ringWidth})
        wish->setPriority(ui::layoutPriority::defaultHigh);

    ui::NSLayoutConstraint::activate({
        containerView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        containerView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        containerView_->leadingAnchor().constraintGreaterThanOrEqualTo(leadingAnchor(), kSideInset),
        containerView_->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor(), -kSideInset),
        containerView_->topAnchor().constraintGreaterThanOrEqualTo(topAnchor(), kVerticalInset),
        containerView_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -kVerticalInset),
        fillWidth,
        fillHeight,
        titleLabel_->centerXAnchor().constraintEqualTo(containerView_->centerXAnchor()),
        titleLabel_->centerYAnchor().constraintEqualTo(containerView_->centerYAnchor()),
        progressView_->centerXAnchor().constraintEqualTo(containerView_->centerXAnchor()),
        progressView_->centerYAnchor().constraintEqualTo(containerView_->centerYAnchor()),
        progressView_->widthAnchor().constraintEqualTo(progressView_->heightAnchor()),
        progressView_->widthAnchor().constraintLessThanOrEqualTo(containerView_->widthAnchor()),
        ringWidth,
        ringHeight,
    });
}

// Safe to call with the same values again: the ring is left alone and the word stays. The first
// report has no earlier one to compare with and passes every check below.
void BreathingView::update(bool playing, MeditationPlayer::ApplicationState applicationPlayerState,
                           double progress) {
    using ApplicationState = MeditationPlayer::ApplicationState;
    // The bound belongs to the out-breath: 0.39 is inhale, 0.4 is already exhale.
    const auto phase = progress < kInhaleShare ? BreathingState::inhale : BreathingState::exhale;
    // The word only follows the pass forward: a report that moves back inside a pass (after a
    // pause, say) never flips it, a new pass or a return to the foreground does.
    const bool movesOn = !currentStage_ || (progress == 0 && *currentStage_ >= 1) ||
                         *currentStage_ < progress ||
                         applicationPlayerState == ApplicationState::willBecomeForeground;
    if (phase != state_ && movesOn) showWord(phase);

    // Settles pending layout before the ring is told to move, so a first report does not work with
    // a ring that has no size yet.
    layoutIfNeeded();

    // Without this a repeated report would start the running move over. An empty stage never
    // equals a number, so the first report gets through.
    if (currentStage_ == progress && isPlaying_ == playing) return;

    if (playing) {
        drawPlaying(progress);
    } else if (applicationPlayerState == ApplicationState::willBecomeForeground) {
        // Coming back paused, the segment is placed without a move, a tenth long and ending at the
        // progress: 0.45 gives 0.35 to 0.45, while 0.05 is cut to 0 to 0.05.
        progressView_->setSegment(std::max(0.0, progress - 0.1), progress);
    } else {
        progressView_->pause();
    }
    // Stored last, since drawPlaying above still needs the previous stage.
    currentStage_ = progress;
    isPlaying_ = playing;
}

// The transition goes on the layer before the text changes, so the change itself is faded. Using
// one key lets a new fade replace one still running.
void BreathingView::showWord(BreathingState phase) {
    state_ = phase;
    auto fade = ui::CATransition::make();
    fade->type = ui::CATransitionType::fade;
    fade->duration = kWordFadeSeconds;
    fade->timingFunction = ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeInEaseOut);
    titleLabel_->layer()->add(fade, kFadeAnimationKey);
    const auto* key = phase == BreathingState::inhale ? "base_inhale" : "base_exhale";
    titleLabel_->setAttributedText(ui::NSAttributedString(localized(key), titleAttributes()));
}

void BreathingView::drawPlaying(double progress) {
    // Nearest stage strictly under the value, or 0 when there is none; for 0.3 it is 0.2, not 0.3
    // itself.
    const auto below = [&](double value) {
        double found = 0;
        for (const double stage : breathingStages_) {
            if (stage < value) found = stage;
        }
        return found;
    };
    // Nearest stage strictly over the value. At the end of a pass there is none and the answer is
    // 1, which makes the duration 0.
    const auto above = [&](double value) {
        for (const double stage : breathingStages_) {
            if (stage > value) return stage;
        }
        return 1.0;
    };
    const double next = above(progress);
    // The move ends when the next tenth is due: from 0.35 to 0.4 is 0.05 of a pass, so about half
    // a second.
    const double duration = (next - progress) * kPassSeconds;
    // The comparison is exact. A progress that rounding has left slightly off a tenth counts as
    // between stages.
    const bool onStage =
        std::find(breathingStages_.begin(), breathingStages_.end(), progress) != breathingStages_.end();
    // A first report also takes this branch, because the other one dereferences the previous
    // stage. A report of 0.3 passes 0.2, 0.3, 0.3 and 0.4 with about one second.
    if (onStage || !currentStage_) {
        progressView_->animateSegment(below(progress), progress, progress, next, duration);
    } else {
        // Between stages after an earlier report: the tail catches up from where it was.
        const double startFrom = std::max(0.0, *currentStage_ - 0.1);
        // With 0.33 stored and 0.35 reported, this passes about 0.23, then 0.3, 0.35 and 0.4, with
        // half a second to go.
        progressView_->animateSegment(startFrom, below(*currentStage_), progress, next, duration);
    }
}

void BreathingView::prepareForReuse() { titleLabel_->setText({}); }

}  // namespace zova

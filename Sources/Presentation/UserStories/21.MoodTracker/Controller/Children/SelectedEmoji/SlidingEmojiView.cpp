/*
 * Fills a view with randomly sized and placed emoji labels and keeps them drifting with repeating
 * layer animations. configure() stores the emoji and size limits and forces a layout pass, and
 * layoutSubviews() makes the labels once the bounds have an area. After that the app and screen
 * notifications only remove or add animations. emojiViews_ ties the steps together: placement
 * tests against it, and labels are made only while it is empty.
 */
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/SelectedEmoji/SlidingEmojiView.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "ui/CABasicAnimation.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/UIApplication.hpp"

namespace zova {

namespace {

// The engine sits behind a shared pointer so that copies of the returned function continue one
// sequence and the const lambda can still advance it.
SlidingEmojiView::RandomInt systemRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

constexpr const char* positionKey = "position";

}  // namespace

SlidingEmojiView::SlidingEmojiView(Private, RandomInt randomInt, std::shared_ptr<IDebugLogsService> debugLogs)
    : randomInt_(randomInt ? std::move(randomInt) : systemRandom()), debugLogs_(std::move(debugLogs)) {
    setBackgroundColor(ui::UIColor::clear());
}

std::shared_ptr<SlidingEmojiView> SlidingEmojiView::make(RandomInt randomInt,
                                                         std::shared_ptr<IDebugLogsService> debugLogs) {
    auto view = std::make_shared<SlidingEmojiView>(Private{}, std::move(randomInt), std::move(debugLogs));
    // Subscribing waits until the shared pointer exists, because observe() calls
    // shared_from_this(), which throws inside the constructor.
    view->observe();
    return view;
}

void SlidingEmojiView::observe() {
    auto center = foundation::NotificationCenter::defaultCenter();
    std::weak_ptr<SlidingEmojiView> weak = std::static_pointer_cast<SlidingEmojiView>(shared_from_this());
    auto active = [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->didBecomeActive();
    };
    auto resign = [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->willResignActive();
    };
    observers_.push_back(center->addObserver(ui::UIApplication::willEnterForegroundNotification, active));
    observers_.push_back(center->addObserver(mainWillAppearNotification, active));
    observers_.push_back(center->addObserver(ui::UIApplication::didEnterBackgroundNotification, resign));
    observers_.push_back(center->addObserver(mainDidDisappearNotification, resign));
}

void SlidingEmojiView::configure(const ConfigurationModel& model) {
    emojiValues_ = model.emojis;
    emojiMaxSize_ = model.maxSize;
    emojiMinSize_ = model.minSize;
    // Once labels exist, a later call stores the new values without rebuilding them. With empty
    // bounds the flag stays set and a later layout pass does the work.
    needToGenerateEmojiViews_ = emojiViews_.empty();
    setNeedsLayout();
    layoutIfNeeded();
}

void SlidingEmojiView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    if (bounds().isEmpty() || !needToGenerateEmojiViews_ || !emojiViews_.empty()) return;
    trace(debugLogs_, "\n&& layoutSubviews generateEmojiViews &&\n");
    generateEmojiViews();
}

ui::CGRect SlidingEmojiView::placeSquare(ui::CGFloat side) const {
    const auto size = bounds().size;
    // Clamping to 0 keeps the random range valid for a square larger than the view. In a 300 by
    // 200 view with side 60, x is drawn from 0 to 240 and y from 0 to 140.
    const int maxX = std::max(0, static_cast<int>(size.width - side));
    const int maxY = std::max(0, static_cast<int>(size.height - side));
    ui::CGRect frame;
    for (int attempt = 0; attempt < placementTries; ++attempt) {
        frame = {
            {static_cast<ui::CGFloat>(randomInt_(0, maxX)), static_cast<ui::CGFloat>(randomInt_(0, maxY))},
            {side, side}};
        const bool overlaps = std::any_of(emojiViews_.begin(), emojiViews_.end(), [&](const auto& label) {
            return label->frame().intersects(frame);
        });
        if (!overlaps) break;
    }
    return frame;
}

void SlidingEmojiView::generateEmojiViews() {
    // Cleared before the early return, so a pass that yields no labels isn't repeated on every
    // layout; the next configure() sets it again.
    needToGenerateEmojiViews_ = false;
    for (const auto& label : emojiViews_) {
        label->layer()->removeAllAnimations();
        label->removeFromSuperview();
    }
    emojiViews_.clear();
    const double maxArea = emojiMaxSize_.width * emojiMaxSize_.height;
    // Guards both the division for the count and the modulo that picks the text.
    if (maxArea <= 0 || emojiValues_.empty()) return;
    // One label per largest-size area, rounded down: 360 by 200 with 90 by 90 gives 72000 / 8100,
    // so 8 labels.
    const int count = static_cast<int>(bounds().size.width * bounds().size.height / maxArea);
    const int smallest = static_cast<int>(std::max(emojiMinSize_.width, emojiMinSize_.height));
    // std::uniform_int_distribution needs low <= high, even if the maximum is configured below the
    // minimum.
    const int largest =
        std::max(smallest, static_cast<int>(std::max(emojiMaxSize_.width, emojiMaxSize_.height)));
    for (int index = 0; index < count; ++index) {
        auto label = ui::UILabel::make();
        label->contentMode = ui::UIViewContentMode::scaleAspectFit;
        label->setMinimumScaleFactor(0.1);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setBackgroundColor(ui::UIColor::clear());
        const auto side = static_cast<ui::CGFloat>(randomInt_(smallest, largest));
        // Placed before it joins emojiViews_, so the label isn't tested against its own frame.
        label->setFrame(placeSquare(side));
        label->setText(emojiValues_[static_cast<std::size_t>(index) % emojiValues_.size()]);
        label->setFont(label->font().withSize(side));
        addSubview(label);
        emojiViews_.push_back(label);
        startSliding(*label);
    }
}

// Only the animation moves the label, by 0 to 20 points right and down and back, 8 seconds each
// way. Its own centre stays put, so a restart begins from the same point.
void SlidingEmojiView::startSliding(ui::UILabel& label) {
    const auto center = label.center();
    auto slide = ui::CABasicAnimation::make(positionKey);
    slide->fromValue = center;
    slide->toValue =
        ui::CGPoint{center.x + randomInt_(0, slideDistance), center.y + randomInt_(0, slideDistance)};
    slide->duration = slideDuration;
    slide->timingFunction = ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::linear);
    slide->repeatCount = std::numeric_limits<double>::infinity();
    slide->autoreverses = true;
    label.layer()->add(slide, positionKey);
}

void SlidingEmojiView::didBecomeActive() {
    const bool someStill = std::any_of(emojiViews_.begin(), emojiViews_.end(),
                                       [](const auto& label) { return !label->layer()->hasAnimations(); });
    if (emojiViews_.empty() || !someStill) return;
    // Labels still moving are skipped: adding a slide under the same key would replace the running
    // one and make the label jump.
    for (const auto& label : emojiViews_)
        if (!label->layer()->hasAnimations()) startSliding(*label);
}

void SlidingEmojiView::willResignActive() {
    for (const auto& label : emojiViews_) label->layer()->removeAllAnimations();
}

}  // namespace zova

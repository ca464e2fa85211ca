/*
 * Takes one banner from load to a single call of the caller's closure. Loading logs it and
 * configures the view, and the first appearance starts the countdown. A tap, the timer's end or a
 * disappearance then ends it. didAnswer_ marks that an answer is settled, and didCallClosure_
 * keeps the closure to one run whichever path comes first.
 */
#include "Presentation/UserStories/25.Banner/Presenter/BannerPresenter.hpp"

#include <cmath>

namespace zova {

BannerPresenter::BannerPresenter(BannerModel model, BannerAnswerClosure closure, Dependencies dependencies)
    : model_(std::move(model)), closure_(std::move(closure)), dependencies_(std::move(dependencies)) {}

std::string BannerPresenter::entryName() const { return std::string(rawValue(model_.type)); }

void BannerPresenter::viewDidLoad() {
    if (dependencies_.logShown) dependencies_.logShown(model_.type);
    if (auto shown = view.lock()) shown->configure(model_);
}

void BannerPresenter::viewDidAppear() {
    // A repeated appearance must not start a second timer or fade the content again.
    if (didAppear_) return;
    didAppear_ = true;
    if (!model_.countdownDisabled && dependencies_.makeTimer) {
        timer_ = dependencies_.makeTimer();
        if (timer_) {
            timer_->setDelegate(weak_from_this());
            timer_->start(dependencies_.longCountdown ? longCountdownSeconds : model_.duration,
                          TimerDurationSlot::none, TimerStart::now);
        }
    }
    if (auto shown = view.lock()) shown->fadeIn();
}

void BannerPresenter::timerDidUpdate(double remaining) {
    if (!dependencies_.countdownText) return;
    // Negative time counts as 0 and the fraction is dropped, so 4.9 seconds left gives the text
    // for 4.
    const auto seconds = static_cast<std::int64_t>(std::trunc(std::max(0.0, remaining)));
    if (auto shown = view.lock()) shown->updateCountdown(dependencies_.countdownText(seconds), true);
}

void BannerPresenter::timerDidFinish() {
    if (timer_) timer_->stop();
    // The answer is recorded before the entry leaves, so its disappearance adds no other one.
    didAnswer_ = true;
    callClosure(bannerTimerFinishedId, {});
    if (dependencies_.dismissEntry) dependencies_.dismissEntry(entryName(), nullptr);
}

void BannerPresenter::answer(const std::string& id, const std::any& payload) {
    if (didAnswer_) return;
    if (dependencies_.logAnswer) dependencies_.logAnswer(model_.type, id);
    // Set before the dismissal, so the disappearance it causes sends no secondary answer ahead of
    // the tapped one.
    didAnswer_ = true;
    if (timer_) timer_->stop();
    std::weak_ptr<BannerPresenter> weak = weak_from_this();
    auto finish = [weak, id, payload] {
        if (auto self = weak.lock()) self->callClosure(id, payload);
    };
    if (dependencies_.dismissEntry)
        dependencies_.dismissEntry(entryName(), finish);
    else
        finish();
}

void BannerPresenter::viewDidDisappear() {
    if (didAnswer_) return;
    // Only the first secondary answer is sent, without a logAnswer call; if there is none, the
    // closure isn't called here.
    for (const auto& each : model_.answers) {
        if (each.type != BannerModel::BannerAnswer::BannerAnswerType::secondary) continue;
        callClosure(each.id, {});
        return;
    }
}

void BannerPresenter::callClosure(const std::string& id, const std::any& payload) {
    if (didCallClosure_) return;
    didCallClosure_ = true;
    if (closure_) closure_(id, payload);
}

}  // namespace zova

/*
 * Builds the start or stop sheet of the sleep timer and turns its button presses into the two
 * callbacks. show() keeps the host and queues the presentation; the sheet then reports picked
 * lengths into pickedDuration_, which the start button reads. Starting with a length, disabling
 * and cancelling all end in dismiss(). The object must be owned by a shared_ptr, since its
 * closures are built from weak_from_this().
 */
#include "Services/SleepTimer/SleepTimerInteraction.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

constexpr const char* kTitleKey = "player_timerTitle";
constexpr const char* kActionSheetPopupName = "actionSheetView";

}  // namespace

SleepTimerInteraction::SleepTimerInteraction(TimerState timerState, std::optional<double> lastActiveDuration)
    : timerState_(timerState), lastActiveDuration_(lastActiveDuration) {}

void SleepTimerInteraction::show(std::weak_ptr<ISleepTimerSheetHost> host) {
    transitionHandler_ = std::move(host);
    // A length picked in an earlier showing must not count for this one.
    pickedDuration_.reset();
    foundation::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        auto host = self->transitionHandler_.lock();
        if (!host) return;
        // The state is the one given at construction, read when the queued block runs.
        host->presentSheet(self->timerState_.isEnabled() ? self->stopSheet() : self->startSheet());
    });
}

void SleepTimerInteraction::startPicked() {
    // Without a pick the sheet stays open and nobody is told; the preselected length alone is not
    // a pick.
    if (!pickedDuration_) return;
    if (timerEnabled) timerEnabled(*pickedDuration_);
    dismiss();
}

SleepTimerSheet SleepTimerInteraction::startSheet() {
    // The sheet's buttons hold the interaction weakly: the sheet may outlive it.
    auto weak = weak_from_this();
    SleepTimerSheet sheet;
    sheet.kind = SleepTimerSheet::Kind::start;
    sheet.titleKey = kTitleKey;
    // With no earlier length the picker starts at 60; an earlier 900 starts it at 900.
    sheet.initialDuration = lastActiveDuration_.value_or(kDefaultDuration);
    sheet.durationPicked = [weak](double seconds) {
        if (auto self = weak.lock()) self->pickedDuration_ = seconds;
    };
    sheet.buttons.push_back({"base_startTimer", [weak] {
                                 if (auto self = weak.lock()) self->startPicked();
                             }});
    sheet.buttons.push_back({"base_cancel", [weak] {
                                 if (auto self = weak.lock()) self->dismiss();
                             }});
    return sheet;
}

SleepTimerSheet SleepTimerInteraction::stopSheet() {
    auto weak = weak_from_this();
    SleepTimerSheet sheet;
    sheet.kind = SleepTimerSheet::Kind::stop;
    sheet.titleKey = kTitleKey;
    sheet.buttons.push_back({"base_disable", [weak] {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 if (self->timerDisabled) self->timerDisabled();
                                 self->dismiss();
                             }});
    sheet.buttons.push_back({"base_cancel", [weak] {
                                 if (auto self = weak.lock()) self->dismiss();
                             }});
    return sheet;
}

void SleepTimerInteraction::dismiss(std::function<void()> completion) {
    auto host = transitionHandler_.lock();
    if (host && host->presentsSheet()) {
        host->dismissPresented(std::move(completion));
    } else if (host) {
        host->dismissPopup(kActionSheetPopupName);
    }
}

}  // namespace zova

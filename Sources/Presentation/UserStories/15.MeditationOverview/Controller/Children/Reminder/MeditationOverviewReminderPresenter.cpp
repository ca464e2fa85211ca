/*
 * Chooses the reminder offer's texts and refreshes them after the reminders flow closes. The
 * remembered `shownTime_` drives both the wording and the test for a change, so it must be updated
 * before the model is built again.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderPresenter.hpp"

#include "Core/Constants/StringLocalization.hpp"

namespace zova {
namespace {

// The text of `key` with its one "%@" replaced by `value`.
std::string localizedWith(std::string_view key, const std::string& value) {
    auto text = localized(key);
    // Only the first placeholder is replaced, and a text without one comes back unchanged. "Daily
    // at %@" with "08:30" becomes "Daily at 08:30".
    if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

// A dependency that was not supplied counts as no reminder.
std::optional<foundation::Date> MeditationOverviewReminderPresenter::readTime() const {
    return dependencies_.dailyReminderTime ? dependencies_.dailyReminderTime() : std::nullopt;
}

// Uses the remembered time rather than reading it again, so before `viewDidLoad` it gives the
// invitation.
ReminderOfferModel MeditationOverviewReminderPresenter::model() const {
    if (!shownTime_)
        return {localized("meditationOverview_reminderTitle"),
                localized("meditationOverview_reminderSubtitle"),
                localized("meditationOverview_reminderButton")};
    const auto time = dependencies_.timeText ? dependencies_.timeText(*shownTime_) : std::string();
    return {localized("meditationOverview_reminderSetTitle"),
            localizedWith("meditationOverview_reminderSetSubtitle", time),
            localized("meditationOverview_reminderChangeButton")};
}

void MeditationOverviewReminderPresenter::viewDidLoad() {
    shownTime_ = readTime();
    if (auto shown = view.lock()) shown->show(model());
}

void MeditationOverviewReminderPresenter::openReminders() {
    if (dependencies_.releaseReminders) dependencies_.releaseReminders();
    // The flow gets a weak delegate, so this presenter must be owned by a shared pointer to hear
    // about the closing.
    if (dependencies_.openReminders) dependencies_.openReminders(weak_from_this());
}

void MeditationOverviewReminderPresenter::remindersCoordinatorDidClose() {
    if (dependencies_.releaseReminders) dependencies_.releaseReminders();
    const auto time = readTime();
    // Nothing is redrawn or reported when the time is the same or still absent. Going from 08:00
    // to none counts as a change and brings the invitation back.
    if (time == shownTime_) return;
    shownTime_ = time;
    if (auto shown = view.lock()) shown->show(model());
    if (auto overview = delegate.lock()) overview->reminderDidChange();
}

}  // namespace zova

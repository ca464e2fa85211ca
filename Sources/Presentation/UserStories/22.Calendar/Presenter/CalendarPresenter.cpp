/*
 * Runs the calendar screen's logic: a load replaces the sections and history together, then the
 * screen, held weakly, is told to redraw. Taps and month titles are answered from that stored
 * state, and history rows are addressed by their index in it. A stored mood starts another load,
 * so its result comes back along the same path.
 */
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarPresenter.hpp"

namespace zova {

// Shared ownership is required: without it `weak_from_this()` yields an empty pointer and load
// results would be dropped.
std::shared_ptr<CalendarPresenter> CalendarPresenter::make(Dependencies dependencies) {
    return std::make_shared<CalendarPresenter>(std::move(dependencies));
}

void CalendarPresenter::loadCalendar(bool hadData) {
    // A reload over existing sections leaves the current list state up instead of flashing the
    // loading one.
    if (sections_.empty()) {
        state_ = ListState::loading;
        if (const auto screen = view.lock()) screen->showListState(state_);
    }
    if (!dependencies_.load) return;
    dependencies_.load(dependencies_.calendar, hadData, [weak = weak_from_this()](auto result) {
        if (const auto self = weak.lock()) self->loaded(std::move(result));
    });
}

void CalendarPresenter::loaded(std::expected<CalendarDataSourceFactory::Result, foundation::Error> result) {
    if (!result) {
        if (dependencies_.debugLog)
            dependencies_.debugLog("Calendar load failed: " + result.error().localizedDescription);
        state_ = ListState::failed;
    } else {
        sections_ = std::move(result->sections);
        history_ = std::move(result->history);
        // New data: the month calendar goes back to today's month.
        lastFocusedCalendarContentOffset.reset();
        // The history alone decides between empty and entries, even when there are sections to
        // show.
        state_ = history_.empty() ? ListState::empty : ListState::entries;
    }
    const auto screen = view.lock();
    if (!screen) return;
    // Moving the members out leaves `result` still holding a value, so this remains true after a
    // successful load. The rows are reloaded before the state is shown.
    if (result) screen->reloadList();
    screen->showListState(state_);
}

foundation::Date CalendarPresenter::todayDate() {
    if (!todayDate_) todayDate_ = dependencies_.calendar.startOfDay(dependencies_.now());
    return *todayDate_;
}

std::string CalendarPresenter::monthTitle(foundation::Date date, bool alwaysShort) {
    const bool thisYear =
        dependencies_.calendar.isDateEqual(date, todayDate(), foundation::CalendarComponent::year);
    // With today in 2024, March 2023 takes the year formatter, while March 2024, or any month with
    // `alwaysShort`, takes the default one.
    auto& slot = alwaysShort || thisYear ? defaultMonthFormatter_ : yearMonthFormatter_;
    if (!slot) {
        slot = std::make_unique<foundation::DateFormatter>();
        slot->setLocale(dependencies_.locale);
        slot->setLocalizedDateFormatFromTemplate(&slot == &defaultMonthFormatter_ ? "LLL" : "LLL yyyy");
    }
    slot->setTimeZone(dependencies_.calendar.timeZone());
    return slot->string(date);
}

void CalendarPresenter::scrollToHistory(foundation::Date day) {
    for (std::size_t index = 0; index < history_.size(); ++index) {
        // `day` must be exactly a start of day. History runs latest entry first, so the first
        // match is that day's latest; a day without entries scrolls nowhere.
        if (history_[index].calendar().startOfTheDayDate != day) continue;
        if (const auto screen = view.lock()) screen->scrollToHistoryItem(index);
        return;
    }
}

void CalendarPresenter::openMoodTracker() {
    if (!dependencies_.router) return;
    dependencies_.router->openMoodTracker([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto screen = self->view.lock()) screen->scrollListToTop();
        self->loadCalendar(!self->sections_.empty());
    });
}

void CalendarPresenter::didSelectHistoryItem(std::size_t index, double width) {
    if (index >= history_.size() || !dependencies_.commentLineCount) return;
    auto& model = history_[index].calendar();
    if (!model.expandable || !model.rawMoodModel || model.rawMoodModel->comment.empty()) return;
    // Three lines stay as they are; four unfold.
    if (dependencies_.commentLineCount(model.rawMoodModel->comment, width) <= foldedCommentLines) return;
    model.expandable = false;
    if (const auto screen = view.lock()) screen->expandHistoryItem(index);
}

bool CalendarPresenter::isCheckInOfferOn() const {
    // Without settings the offer counts as on, and toggling does nothing.
    return !dependencies_.userSettings || dependencies_.userSettings->moodTrackerPromoEnabled();
}

void CalendarPresenter::toggleCheckInOffer() {
    if (!dependencies_.userSettings) return;
    const bool isOn = !isCheckInOfferOn();
    dependencies_.userSettings->set(foundation::PropertyList(isOn), UserSettingsKey::moodTrackerPromoEnabled);
    if (const auto screen = view.lock()) screen->checkInOfferDidChange(isOn);
}

}  // namespace zova

/*
 * Loads the calendar and keeps the state the screen asks for. A request goes out through the
 * injected load, and its answer is stored first and shown second, so a screen that is gone or not
 * yet attached misses only the calls, not the data.
 */
#include "Presentation/UserStories/7.Calendar/Presenter/CalendarPresenter.hpp"

namespace zova {

std::shared_ptr<CalendarPresenter> CalendarPresenter::make(Dependencies dependencies) {
    return std::make_shared<CalendarPresenter>(std::move(dependencies));
}

void CalendarPresenter::loadCalendar(bool hadData) {
    // With entries already held, a reload runs without a switch to the loading state.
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
        // The history alone decides this: sections that arrive with an empty history still give
        // the empty state.
        state_ = history_.empty() ? ListState::empty : ListState::entries;
    }
    const auto screen = view.lock();
    if (!screen) return;
    if (result) screen->reloadList();
    screen->showListState(state_);
}

}  // namespace zova

/*
 * Wires the calendar module from the inside out: factory and router first, then the presenter that
 * uses both, then the screen that uses the presenter. The router gets its screen last, which
 * closes the loop. Dependencies are moved out piece by piece, so each one is handed over once.
 */
#include "Presentation/UserStories/22.Calendar/Controller/CalendarAssembly.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/22.Calendar/Views/HistoryDateView.hpp"
#include "ui/UINavigationItem.hpp"

namespace zova {

CalendarAssembly::Module CalendarAssembly::build(Dependencies dependencies) {
    // Copied before the factory dependencies are moved away below, because the presenter needs the
    // same locale and clock.
    const auto locale = dependencies.factory.locale;
    const auto now = dependencies.factory.now;
    auto factory = std::make_shared<CalendarDataSourceFactory>(std::move(dependencies.factory));
    auto router = std::make_shared<CalendarRouter>(std::move(dependencies.makeMoodTracker));
    const bool isPad = dependencies.isPad;
    std::weak_ptr<CalendarDataSourceFactory> weakFactory = factory;
    // The load closure holds the factory strongly, so sections can be loaded for as long as the
    // presenter keeps it.
    auto presenter = CalendarPresenter::make({
        .load =
            [factory](const foundation::Calendar& calendar, bool fromCache,
                      CalendarDataSourceFactory::Completion done) {
                factory->makeSections(calendar, fromCache, std::move(done));
            },
        .calendar = std::move(dependencies.calendar),
        .debugLog = std::move(dependencies.debugLog),
        .locale = locale,
        .userSettings = std::move(dependencies.userSettings),
        .router = router,
        .commentLineCount =
            [isPad](const std::string& comment, double width) {
                return HistoryDateView::commentLineCount(comment, width, isPad);
            },
        .now = now,
    });
    auto screen = CalendarViewController::make({
        .presenter = presenter,
        .isPad = isPad,
        .personalGoal = std::move(dependencies.personalGoal),
        .range = [weakFactory]() -> std::pair<foundation::Date, foundation::Date> {
            const auto source = weakFactory.lock();
            // With the factory gone, the range is a pair of default-constructed dates.
            if (!source) return {};
            return {source->fromDate(), source->toDate()};
        },
        .screen = std::move(dependencies.screen),
    });
    screen->hidesBottomBarWhenPushed = !isPad;
    screen->navigationItem().setTitle(localized("base_calendar"));
    // The router holds the screen weakly, and until this is set openMoodTracker returns without
    // starting a flow.
    router->transitionHandler = screen;
    return {screen, presenter, router, factory};
}

}  // namespace zova

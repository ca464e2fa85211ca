/*
 * Assembles the calendar screen from shared services, cloud objects and a few small adapters. The
 * app's language is turned into a locale once, and that one value drives both the event texts and
 * the calendar, so the two agree. The card lookup and the log hold their shared services through
 * captured pointers, while the mood check-in's dependencies and the personal goal are fetched when
 * the screen asks for them.
 */
#include "CompositionRoot/CalendarMakers.hpp"

#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerFlows.hpp"
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTitles.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarAssembly.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Firestore.hpp"

namespace zova {

namespace {

// Gives no goal in two cases: the account has no onboarding answers, or it has answers but none
// for this question.
std::optional<std::string> personalGoal() {
    const auto& answers = Locator::shared().resolve<UserAccountService>()->onboardingAnswers();
    if (!answers) return std::nullopt;
    const auto found = answers->find(OnboardingQuestionID::personalGoal);
    return found == answers->end() ? std::nullopt : std::optional(found->second);
}

// The device's calendar, speaking the app's language.
foundation::Calendar appCalendar(const foundation::Locale& locale) {
    auto calendar = foundation::Calendar::autoupdatingCurrent();
    // Read before the locale changes and put back after it, because a locale brings its own week
    // start. With a device set to Monday (2) and an app language whose region starts on Sunday
    // (1), the week still starts on 2.
    const auto firstWeekday = calendar.firstWeekday();
    calendar.setLocale(locale);
    calendar.setFirstWeekday(firstWeekday);
    return calendar;
}

}  // namespace

std::shared_ptr<ui::UIViewController> makeCalendarScreen() {
    // Fixed for the life of the screen: after a language change a new screen has to be made to
    // show it.
    const auto locale = AppConfiguration::locale(AppConfiguration::currentLanguage());
    auto store = Locator::shared().resolve<ContentStore>();
    auto logs = Locator::shared().resolve<IDebugLogsService>();
    // The named fields have to stay in the order the struct declares them, or this does not
    // compile.
    CalendarAssembly::Dependencies dependencies{
        .factory = {
            .firestore = cloud::Firestore::firestore(),
            .auth = cloud::Auth::auth(),
            .card = [store](const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId,
                            std::int64_t id) { return store->card(longId, legacyId, id); },
            .moodTitle = [](MoodTrackerModel::MoodEmojiTag mood) { return localizedTitle(mood); },
            .locale = locale,
        },
        .calendar = appCalendar(locale),
        .userSettings = Locator::shared().resolve<UserSettings>(),
        .makeMoodTracker = moodTrackerFlowMaker(
            [] { return *Locator::shared().resolve<MoodTrackerCoordinator::Dependencies>(); }),
        .personalGoal = personalGoal,
        .debugLog = [logs](const std::string& line) { logs->log(line); },
        .isPad = KitDevice::isPad(),
        .screen = makeScreenServices(),
    };
    return CalendarAssembly::build(std::move(dependencies)).screen;
}

}  // namespace zova

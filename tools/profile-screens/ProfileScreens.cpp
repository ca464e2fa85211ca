// zova-profile-screens [--out DIR] [--tablet] [--language RAW]: shows the profile tab headless,
// first for an anonymous user (DIR/profile-anonymous.png), then for a signed-in user with a
// month of listening (profile-signed-in.png, and scrolled to its end), and the screens the tab
// opens: account, language and about, and the calendar: without history (calendar-empty.png),
// with a month of sessions and moods (calendar-month.png, its history scrolled to the end) and
// with nine months (calendar-months.png paged back two months, calendar-months-end.png), and
// the explainer of the check-in offer switched off (calendar-checkin-off.png). The awards: the
// share card's picture of them for the new user (share-awards-empty.png) and the signed-in one
// (share-awards-some.png), and with the day counters and a habit goal a fourth award, the row
// paged to it (profile-awards-many.png, share-awards-many.png). A phone of 390 x 844
// points, or with --tablet a tablet of 820 x 1180, in RAW's language (English by default). It runs in a data
// root of its own (unless ZOVA_HOME names one), so earlier runs change nothing it shows.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "AwardScreens.hpp"
#include "CalendarHistory.hpp"
#include "CompositionRoot/AccountScreenMakers.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/ProfileMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarViewController.hpp"
#include "Presentation/UserStories/5.Profile/Controller/ProfileListViewController.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "cloud/UserProfileChangeRequest.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

constexpr double kDay = 86400;

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-profile-screens");
}

bool waitFor(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done, 10s); }

bool signInAnonymously() {
    bool finished = false;
    cloud::Auth::auth()->signInAnonymously([&](auto) { finished = true; });
    return waitFor([&] { return finished; });
}

// A signed-in user named Maya who listened for a month: 1,260 minutes over 84 sessions, with a
// 12-day streak up to today.
bool signInWithHistory() {
    bool created = false;
    cloud::Auth::auth()->createUser("maya@example.com", "calm-waters-42", [&](auto) { created = true; });
    if (!waitFor([&] { return created; })) return false;
    auto user = cloud::Auth::auth()->currentUser();
    if (!user) return false;
    auto change = user->createProfileChangeRequest();
    change->displayName = "Maya";
    bool named = false;
    change->commitChanges([&](auto) { named = true; });
    if (!waitFor([&] { return named; })) return false;
    auto account = zova::UserAccount::fresh(user.get());
    account.fetchedListenedSeconds = 1260 * 60;
    account.fetchedSessionsCount = 84;
    account.fetchedLastListenedStreak = 12;
    account.fetchedLastListenedActivity = foundation::Date::now();
    account.creationDate = foundation::Date::now().addingTimeInterval(-40 * kDay);
    auto service = zova::Locator::shared().resolve<zova::UserAccountService>();
    service->accountStore()->setFetchedUserAccount(account);
    service->accountStore()->setLoggedIn(true);
    return true;
}

struct Shown {
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<ui::UINavigationController> root;
};

Shown showProfile(ui::UIApplication& app) {
    auto root = zova::makeProfileTabRoot();
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    foundation::RunLoop::main().runFor(2s);
    return {window, root};
}

void hide(ui::UIApplication& app, const Shown& shown) {
    app.windowScene()->removeWindow(shown.window);
    foundation::RunLoop::main().runFor(200ms);
}

bool writeProfile(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                  const std::string& name) {
    const auto shown = showProfile(app);
    if (!write(host, out / (name + ".png"))) return false;
    if (auto scroll = zova::screentools::tallestScrollView(shown.window)) {
        const auto end =
            std::max<ui::CGFloat>(0, scroll->contentSize().height - scroll->bounds().size.height +
                                         scroll->adjustedContentInset().bottom);
        scroll->setContentOffset({0, end});
        foundation::RunLoop::main().runFor(800ms);
        if (!write(host, out / (name + "-end.png"))) return false;
    }
    hide(app, shown);
    return true;
}

// A screen the profile tab opens, pushed on the tab's stack.
bool writePushed(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                 const std::string& name, const std::shared_ptr<ui::UIViewController>& screen) {
    const auto shown = showProfile(app);
    shown.root->pushViewController(screen, false);
    foundation::RunLoop::main().runFor(2s);
    const bool written = write(host, out / (name + ".png"));
    hide(app, shown);
    return written;
}

// A screen the profile tab opens from one of its rows.
bool writeOpened(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                 const std::string& name, zova::ProfileFeedItem::Kind row) {
    const auto shown = showProfile(app);
    auto profile =
        std::dynamic_pointer_cast<zova::ProfileListViewController>(shown.root->viewControllers().front());
    if (!profile) return false;
    profile->viewModel()->presenter->didSelect(zova::ProfileFeedItem::row(row, {}));
    foundation::RunLoop::main().runFor(2s);
    const bool written = write(host, out / (name + ".png"));
    hide(app, shown);
    return written;
}

void scrollToEnd(const std::shared_ptr<ui::UIScrollView>& scroll) {
    const auto end = std::max<ui::CGFloat>(
        -scroll->adjustedContentInset().top,
        scroll->contentSize().height - scroll->bounds().size.height + scroll->adjustedContentInset().bottom);
    scroll->setContentOffset({0, end});
    foundation::RunLoop::main().runFor(800ms);
}

// The calendar as the profile's calendar row opens it.
std::shared_ptr<zova::CalendarViewController> openCalendar(const Shown& shown) {
    auto profile =
        std::dynamic_pointer_cast<zova::ProfileListViewController>(shown.root->viewControllers().front());
    if (!profile) return nullptr;
    profile->viewModel()->presenter->didSelect(
        zova::ProfileFeedItem::row(zova::ProfileFeedItem::Kind::calendar, {}));
    foundation::RunLoop::main().runFor(3s);
    return std::dynamic_pointer_cast<zova::CalendarViewController>(shown.root->topViewController());
}

// `monthsBack` pages the month calendar back before the first picture; the second shows the
// history scrolled to its end.
bool writeCalendar(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                   const std::string& name, int monthsBack) {
    const auto shown = showProfile(app);
    const auto calendar = openCalendar(shown);
    if (!calendar) return false;
    if (const auto& month = calendar->calendarView(); month && monthsBack > 0) {
        const auto& starts = month->monthStarts();
        const auto index = month->currentMonthIndex();
        month->scrollToMonth(starts[index >= static_cast<std::size_t>(monthsBack) ? index - monthsBack : 0],
                             false);
        foundation::RunLoop::main().runFor(500ms);
    }
    bool written = write(host, out / (name + ".png"));
    if (written && !calendar->presenter()->historyItems().empty()) {
        scrollToEnd(calendar->calendarHistoryCollectionView());
        written = write(host, out / (name + "-end.png"));
    }
    hide(app, shown);
    return written;
}

// The check-in offer switched off from the calendar's menu, with its explainer, and on again.
bool writeCheckInExplainer(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    const auto shown = showProfile(app);
    const auto calendar = openCalendar(shown);
    if (!calendar) return false;
    calendar->presenter()->toggleCheckInOffer();
    foundation::RunLoop::main().runFor(600ms);
    const bool written = write(host, out / "calendar-checkin-off.png");
    foundation::RunLoop::main().runFor(3s);
    calendar->presenter()->toggleCheckInOffer();
    foundation::RunLoop::main().runFor(3500ms);
    hide(app, shown);
    return written;
}

bool writeCalendars(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    if (!writeCalendar(host, app, out, "calendar-empty", 0)) return false;
    if (!profilescreens::writeHistory(profilescreens::monthOfHistory())) return false;
    if (!writeCalendar(host, app, out, "calendar-month", 0) || !writeCheckInExplainer(host, app, out))
        return false;
    if (!profilescreens::writeHistory(profilescreens::monthsOfHistory())) return false;
    return writeCalendar(host, app, out, "calendar-months", 2);
}

// The fourth award, with the row paged to it; last, since it turns the day counters on.
bool writeManyAwards(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    if (!profilescreens::addHabitAward()) return false;
    const auto shown = showProfile(app);
    profilescreens::pageAwardsToEnd(shown.window);
    const bool written = write(host, out / "profile-awards-many.png");
    hide(app, shown);
    return written && profilescreens::writeSharingAwards(host, app, out, "share-awards-many");
}

bool writeAll(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    if (!signInAnonymously() || !writeProfile(host, app, out, "profile-anonymous") ||
        !profilescreens::writeSharingAwards(host, app, out, "share-awards-empty"))
        return false;
    if (!signInWithHistory() || !writeProfile(host, app, out, "profile-signed-in") ||
        !profilescreens::writeSharingAwards(host, app, out, "share-awards-some"))
        return false;
    if (!writeCalendars(host, app, out)) return false;
    if (!writePushed(host, app, out, "account", zova::makeAccountScreen({}))) return false;
    return writeOpened(host, app, out, "language", zova::ProfileFeedItem::Kind::language) &&
           writeOpened(host, app, out, "about", zova::ProfileFeedItem::Kind::about) &&
           writeManyAwards(host, app, out);
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: zova-profile-screens [--out DIR] [--tablet] [--language RAW]\n");
        return 2;
    }
    const auto& [out, tablet, language] = *arguments;
    const auto freshRoot = zova::screentools::useFreshDataRoot("zova-profile-screens");
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    // The calendar's history rows name the shipped cards.
    if (!foundation::runBlocking(zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(
                                     zova::FetchPolicy::bundleOnly()),
                                 20s)) {
        std::fprintf(stderr, "zova-profile-screens: the shipped catalogue did not load\n");
        return 1;
    }
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = writeAll(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    host = nullptr;
    ui::UIApplication::setShared(nullptr);
    app = nullptr;
    if (freshRoot) {
        std::error_code ignored;
        std::filesystem::remove_all(*freshRoot, ignored);
    }
    return written ? 0 : 1;
}

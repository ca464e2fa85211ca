// Screens made by their makers reach the account service and the debug log the app's answers
// give them: an appearance writes a pending user timestamp through the account service, and a
// released hosted page writes its line to the debug log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/CalendarMakers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/ProfileMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabPage.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "foundation/Date.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

struct CountingAccountService : IUserAccountService {
    int syncs = 0;
    void syncUserTimestampNow() override { ++syncs; }
};

struct RecordingDebugLogs : IDebugLogsService {
    std::vector<std::string> lines;
    void log(std::string_view message, std::optional<DebugLogKind>) override { lines.emplace_back(message); }
    std::string logs() const override {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    int count(std::string_view prefix) const {
        int found = 0;
        for (const auto& line : lines) found += line.starts_with(prefix) ? 1 : 0;
        return found;
    }
};

constexpr std::string_view releaseLine = "ZovaHostingController deinit - ";

struct ScreenServicesTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<CountingAccountService> account = std::make_shared<CountingAccountService>();
    std::shared_ptr<RecordingDebugLogs> logs = std::make_shared<RecordingDebugLogs>();

    ScreenServicesTest() {
        Locator::shared().registerShared<IUserAccountService>([shared = account] { return shared; });
        Locator::shared().registerShared<IDebugLogsService>([shared = logs] { return shared; });
        foundation::UserDefaults::standard()->removeObject(UserSettingsKey::shouldSyncUserTimestamp);
    }
    ~ScreenServicesTest() override {
        foundation::UserDefaults::standard()->removeObject(UserSettingsKey::shouldSyncUserTimestamp);
    }
    static void storePendingTimestamp() {
        foundation::UserDefaults::standard()->set(UserSettingsKey::shouldSyncUserTimestamp,
                                                  foundation::Date::fromTimeIntervalSince1970(1000));
    }
};

// Each maker hands its screen the account service: one write per appearance while a timestamp
// is pending, none otherwise.
TEST_F(ScreenServicesTest, AScreenMadeByItsMakerWritesThePendingTimestampOnAppearance) {
    const struct {
        const char* name;
        std::function<std::shared_ptr<ui::UIViewController>()> make;
    } makers[] = {
        {"home tab", [] { return makePageTabRoot(TabPage::main); }},
        {"profile tab", [] { return makeProfileTabRoot(); }},
        {"calendar", [] { return NavigationController::make(makeCalendarScreen()); }},
    };
    for (const auto& maker : makers) {
        SCOPED_TRACE(maker.name);
        for (const bool pending : {false, true}) {
            foundation::UserDefaults::standard()->removeObject(UserSettingsKey::shouldSyncUserTimestamp);
            if (pending) storePendingTimestamp();
            account->syncs = 0;
            show(maker.make());
            EXPECT_EQ(account->syncs, pending ? 1 : 0) << (pending ? "pending" : "nothing pending");
            show(nullptr);
        }
    }
}

// The home tab's page and a page tab are hosted declarative screens: released, each writes its
// line to the debug log its maker gave it.
TEST_F(ScreenServicesTest, AHostedPageWritesItsReleaseToTheDebugLogItWasGiven) {
    for (const auto tab : {TabPage::main, TabPage::library}) {
        SCOPED_TRACE(rawValue(tab));
        logs->lines.clear();
        auto root = makePageTabRoot(tab);
        show(root);
        EXPECT_EQ(logs->count(releaseLine), 0) << "nothing released while it shows";
        show(ui::UIViewController::make());
        root.reset();
        settle();
        EXPECT_EQ(logs->count(releaseLine), 1);
    }
}

}  // namespace
}  // namespace zova

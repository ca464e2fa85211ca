// The start page that a debug scenario puts first: its header for each class of phone screen,
// its staged entrance, and the scenarios that choose it.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/DebugScenario.hpp"
#include "OnboardingFlowSupport.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/StartViewController.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsViewController.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"

using namespace onboardingtest;
using P = zova::OnboardingPage;

namespace {

// Registers the debug logs service that the pages look up through the shared locator. Being at
// namespace scope, it is set up once for this program and not per test, and the settings are
// created when the factory runs.
const testsupport::ProcessSetUp logs([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

}  // namespace

// Feeds the same comma-separated names format through all three functions: active picks the
// scenarios, and the other two read their answer from that list.
TEST(DebugScenarios, OnlyATestInstallHasActiveScenariosInRegistrationOrder) {
    struct Case {
        const char* name;
        bool testInstall;
        std::string names;
        std::vector<std::string> active;
        std::optional<std::string> firstPage;
        bool longBanner;
    };
    // In the third case the names come with stray blanks and in the wrong order. They are trimmed
    // and sorted to start, account, banner, so the first page is "start" although the account
    // scenario was named before it.
    const Case cases[] = {
        {"an ordinary install ignores every name",
         false,
         "onboardingStart,bannerStaysUp",
         {},
         std::nullopt,
         false},
        {"one scenario",
         true,
         "onboardingNotifications",
         {"onboardingNotifications"},
         "notifications",
         false},
        {"registration order wins over the order named",
         true,
         " bannerStaysUp , onboardingAccount,onboardingStart",
         {"onboardingStart", "onboardingAccount", "bannerStaysUp"},
         "start",
         true},
        {"unknown and empty names are left out", true, "nonsense,,", {}, std::nullopt, false},
    };
    for (const auto& test : cases) {
        const auto active = zova::DebugScenario::active(test.testInstall, test.names);
        std::vector<std::string> names;
        for (const auto& scenario : active) names.push_back(scenario.name);
        EXPECT_EQ(names, test.active) << test.name;
        // The banner scenario names no page, so with it alone or with an empty list there is no
        // first page to give.
        EXPECT_EQ(zova::DebugScenario::firstOnboardingPage(active), test.firstPage) << test.name;
        EXPECT_EQ(zova::DebugScenario::longBannerCountdownActive(active), test.longBanner) << test.name;
    }
}

TEST(OnboardingStartPage, TheHeaderFollowsThePhonesScreenClass) {
    struct Case {
        const char* name;
        ui::CGSize screen;
        ui::CGFloat header, logoTop, logoSide, smallLogo, titleSize;
    };
    // The header height and logo position depend on the exact screen size: 393 by 852 is barely
    // larger than 390 by 844, yet it takes the fallback values, 384 instead of 480. The smallest
    // phone also shrinks the small logo to 0.7 of its side.
    const Case cases[] = {
        {"the smallest phone", {320, 568}, 300, 40, 180, zova::StartViewController::smallLogoSide * 0.7, 22},
        {"a current phone", {390, 844}, 480, 110, 228, zova::StartViewController::smallLogoSide, 25},
        {"a size not in the list", {393, 852}, 384, 65, 228, zova::StartViewController::smallLogoSide, 25},
    };
    for (const auto& test : cases) {
        // The screen is replaced before the app fixture is made, so that the window and the page
        // are laid out for this size.
        ui::UIScreen::setMain(ui::UIScreen::make({.size = test.screen}));
        {
            // The inner block destroys the window and page before the screen they were laid out
            // for is taken away.
            shelltest::AppFixture app;
            auto start = zova::StartViewController::make();
            app.show(start);
            EXPECT_DOUBLE_EQ(start->headerView()->frame().height(), test.header) << test.name;
            EXPECT_DOUBLE_EQ(start->logoView()->frame().minY(), test.logoTop) << test.name;
            EXPECT_DOUBLE_EQ(start->logoView()->frame().width(), test.logoSide) << test.name;
            EXPECT_DOUBLE_EQ(start->logoImageView()->frame().width(), test.smallLogo) << test.name;
            EXPECT_DOUBLE_EQ(start->welcomeLabel()->font().pointSize(), test.titleSize) << test.name;
            // Three round circles behind the logo, each larger than the one in front of it.
            ui::CGFloat previous = 0;
            // Starts from 0, so the first circle must have a width too. A radius of half the
            // height is what makes each one round.
            for (const auto& circle : start->circles()) {
                EXPECT_GT(circle->bounds().width(), previous) << test.name;
                EXPECT_DOUBLE_EQ(circle->layer()->cornerRadius(), circle->bounds().height() / 2) << test.name;
                previous = circle->bounds().width();
            }
            EXPECT_DOUBLE_EQ(start->welcomeLabel()->alpha(), 0)
                << test.name << ": nothing before the slide-in";
        }
        // Clears the screen of this case so that its size does not leak into the next case or
        // another test.
        ui::UIScreen::setMain(nullptr);
    }
}

TEST(OnboardingStartPage, AScenarioStartsOnItAndItsTextsFadeInOneAfterTheOther) {
    FlowRun run;
    run.debugFirstPage = P::start;
    // Returns without letting time pass, because the loop below has to watch the entrance from its
    // beginning.
    run.start(std::nullopt, 0);
    EXPECT_EQ(run.coordinator->page(), P::start);
    std::shared_ptr<zova::StartViewController> start;
    // -1 marks a view not yet seen fully visible, so the first moment is kept and later rounds do
    // not overwrite it.
    std::vector<double> shownAt(3, -1);
    // Samples the page every tenth of a second for about six seconds, which leaves room for the
    // three fades that end near 1.7, 2.4 and 3.1.
    for (int tenth = 0; tenth <= 60; ++tenth) {
        if (!start)
            start = std::dynamic_pointer_cast<zova::StartViewController>(run.pager->viewControllers().back());
        if (start) {
            // The presentation layer is read because it follows the running animation; the model
            // layer already holds the final opacity while the fade is still going on.
            const std::shared_ptr<ui::UIView> faded[] = {start->welcomeLabel(), start->descriptionLabel(),
                                                         start->nextButton()};
            for (std::size_t index = 0; index < 3; ++index)
                if (shownAt[index] < 0 && faded[index]->layer()->presentation()->opacity() >= 0.999)
                    shownAt[index] = tenth / 10.0;
        }
        run.settle(0.1);
    }
    ASSERT_TRUE(start);
    EXPECT_GE(shownAt[0], 1.7) << "the title waits a second, then fades for 0.7";
    // The sampling step is 0.1, so the gap between two views can be off by about that much; 0.15
    // allows for it and still tells one after the other from all at once.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.7, 0.15);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.7, 0.15);
    EXPECT_TRUE(start->circles().front()->layer()->animation("transform.scale")) << "the circles pulse";
    run.savePNG("onboarding-start.png");
    // The start page is in no computed list: after it the flow ends.
    run.tap(start->nextButton());
    run.settle(1);
    EXPECT_EQ(run.finished, 1);
}

// Puts the permission page first. Skipping it ends the flow, as nothing comes after a page shown
// this way.
TEST(OnboardingStartPage, TheNotificationsScenarioShowsThePermissionPage) {
    FlowRun run;
    run.debugFirstPage = P::notifications;
    run.start();
    auto page =
        std::dynamic_pointer_cast<zova::NotificationsViewController>(run.pager->viewControllers().back());
    ASSERT_TRUE(page);
    page->skipButtonTap();
    run.settle(1);
    EXPECT_EQ(run.finished, 1);
}

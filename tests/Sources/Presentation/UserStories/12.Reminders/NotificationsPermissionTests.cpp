/*
 * Runs the notification permission flow with scripted answers and checks what it reports, then
 * does the same for the onboarding page that uses it. A Flow installs the answer to the system
 * question and supplies closures for the settings alert and the settings page. Callbacks add words
 * to one list in the order they come, so a comparison checks both the answers and their order. The
 * authorization status and the prompter belong to the process, so each run of the flow sets them
 * before it starts. Work that is queued on the way runs when the test advances the manual time.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Core/Locator/Locator.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsViewController.hpp"
#include "ShellTestSupport.hpp"
#include "testsupport/FreshSettings.hpp"
#include "ui/UIApplication.hpp"

using namespace zova;
using notifications::UNAuthorizationStatus;
using notifications::UNUserNotificationCenter;

namespace {

// With none, an empty prompter is installed, so the system question has nobody to answer it.
enum class Prompt { allow, refuse, none };
enum class Alert { settings, cancel, absent };

// A run of the permission flow: what the person answers in the system question and in the
// settings alert, and what the flow reported.
struct Flow {
    testsupport::ManualTime time;
    std::shared_ptr<NotificationsManager> manager =
        NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    std::vector<std::string> heard;
    int alerts = 0;
    Alert alertAnswer = Alert::cancel;
    bool settingsOpen = true;
    // Takes effect only if settingsOpen is true as well, since nothing can be allowed on a page
    // that did not open.
    bool allowInSettings = false;

    // Without a status in before, the one left by an earlier run stays in force, so callers that
    // leave it out set notDetermined themselves before running.
    explicit Flow(Prompt prompt, std::optional<UNAuthorizationStatus> before = std::nullopt) {
        if (before) UNUserNotificationCenter::setAuthorizationStatus(*before);
        if (prompt == Prompt::none) {
            UNUserNotificationCenter::setPrompter({});  // nobody to ask
            return;
        }
        // prompt is captured by value because the notification center keeps this closure after the
        // constructor has returned.
        UNUserNotificationCenter::setPrompter(
            [prompt](notifications::UNAuthorizationOptions, std::function<void(bool)> answer) {
                answer(prompt == Prompt::allow);
            });
    }
    // Removes the scripted answers so that they don't reach the next test. The authorization
    // status is left as it is.
    ~Flow() { UNUserNotificationCenter::setPrompter({}); }

    // The closures refer to this Flow, so it has to stay in place for as long as an interaction or
    // a page may call them.
    NotificationsInteraction::Dependencies dependencies() {
        return {manager,
                [this](const std::shared_ptr<ui::UIViewController>&, std::function<void(bool)> answer) {
                    ++alerts;
                    heard.push_back("alert");
                    answer(alertAnswer == Alert::settings);
                },
                [this] {
                    // Stands for the person switching notifications on while the settings page is
                    // open. The status changes before the app is told that the page opened.
                    if (settingsOpen && allowInSettings)
                        UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
                    return settingsOpen;
                }};
    }
    // Each outcome adds its own word and completion adds "true" or "false", so heard reads as the
    // story of a run: a refusal followed by Cancel gives reject, alert, cancel, false.
    std::shared_ptr<NotificationsInteraction> interaction(bool onReject, bool ifDenied) {
        using Option = notifications::UNAuthorizationOption;
        auto made = NotificationsInteraction::make(
            dependencies(), {Option::badge, Option::sound, Option::alert}, onReject, ifDenied);
        made->onAccept = [this] { heard.push_back("accept"); };
        made->onReject = [this] { heard.push_back("reject"); };
        made->onCancel = [this] { heard.push_back("cancel"); };
        made->onSettings = [this] { heard.push_back("settings"); };
        made->completion = [this](bool granted) { heard.push_back(granted ? "true" : "false"); };
        return made;
    }
};

}  // namespace

TEST(NotificationsInteraction, EveryWayThroughEndsWithOneAnswer) {
    struct Case {
        const char* name;
        Prompt prompt;
        std::optional<UNAuthorizationStatus> before;
        bool onReject, ifDenied;
        Alert alert;
        std::vector<std::string> expected;
    };
    // A refusal in the question reports reject, and so does a question nobody can answer. An
    // earlier denial skips the question, so that run has no reject and begins with the alert or,
    // if none is wanted, with the final answer.
    const Case cases[] = {
        {"allowed at the question",
         Prompt::allow,
         std::nullopt,
         true,
         true,
         Alert::cancel,
         {"accept", "true"}},
        {"refused, no alert", Prompt::refuse, std::nullopt, false, false, Alert::cancel, {"reject", "false"}},
        {"refused, then Cancel",
         Prompt::refuse,
         std::nullopt,
         true,
         true,
         Alert::cancel,
         {"reject", "alert", "cancel", "false"}},
        {"denied earlier, alert at once",
         Prompt::none,
         UNAuthorizationStatus::denied,
         true,
         true,
         Alert::cancel,
         {"alert", "cancel", "false"}},
        {"denied earlier, no alert wanted",
         Prompt::none,
         UNAuthorizationStatus::denied,
         false,
         false,
         Alert::cancel,
         {"false"}},
        {"already allowed",
         Prompt::none,
         UNAuthorizationStatus::authorized,
         true,
         true,
         Alert::cancel,
         {"true"}},
        {"nobody can answer the question",
         Prompt::none,
         std::nullopt,
         false,
         false,
         Alert::cancel,
         {"reject", "false"}},
    };
    for (const auto& test : cases) {
        Flow flow(test.prompt, test.before);
        flow.alertAnswer = test.alert;
        // The status outlives each case: after "already allowed" it is authorized, and the last
        // case would never reach the question without this reset.
        if (!test.before)
            UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::notDetermined);
        // The test holds no reference to the interaction after run(), so answers that come later
        // have to arrive without its help.
        flow.interaction(test.onReject, test.ifDenied)->run();
        flow.time.runUntilIdle();
        // Comparing the whole list also catches an answer that is given twice.
        EXPECT_EQ(flow.heard, test.expected) << test.name;
    }
}

TEST(NotificationsInteraction, AllowedInTheSettingsTheReturnAnswersYesOnce) {
    Flow flow(Prompt::none, UNAuthorizationStatus::denied);
    flow.alertAnswer = Alert::settings;
    flow.allowInSettings = true;
    flow.interaction(true, true)->run();
    flow.time.runUntilIdle();
    // Opening the settings is not an answer yet: completion stays silent until the person comes
    // back to the app.
    EXPECT_EQ(flow.heard, (std::vector<std::string>{"alert", "settings"}));
    foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::didBecomeActiveNotification);
    flow.time.runUntilIdle();
    // A second return must add nothing, since completion has already been called after the first.
    foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::didBecomeActiveNotification);
    flow.time.runUntilIdle();
    EXPECT_EQ(flow.heard, (std::vector<std::string>{"alert", "settings", "true"}));
}

TEST(NotificationsInteraction, WithoutASettingsPageTheFlowStillAnswersNo) {
    Flow flow(Prompt::refuse);
    UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::notDetermined);
    flow.alertAnswer = Alert::settings;
    flow.settingsOpen = false;
    flow.interaction(true, true)->run();
    flow.time.runUntilIdle();
    // The alert was answered with settings, but the page did not open. So neither settings nor
    // cancel is heard, and the flow ends with false at once without waiting for a return to the
    // app.
    EXPECT_EQ(flow.heard, (std::vector<std::string>{"reject", "alert", "false"}));
}

namespace {

// Collects each step the page reports, so that a step reported twice shows up as a longer list.
struct Onboarding final : NotificationsViewController::Delegate {
    std::vector<NotificationsViewController::Step> steps;
    void advance(NotificationsViewController::Step step) override { steps.push_back(step); }
};

}  // namespace

TEST(NotificationsViewController, EachAnswerAdvancesTheOnboardingOnce) {
    using Step = NotificationsViewController::Step;
    struct Case {
        Prompt prompt;
        Alert alert;
        bool skip;
        std::vector<Step> expected;
    };
    // After a refusal the alert decides the step: Cancel gives declined and going to the settings
    // gives skipped, as nothing is allowed there. The last case would be allowed if asked, but the
    // skip button goes past the question.
    const Case cases[] = {{Prompt::allow, Alert::cancel, false, {Step::accepted}},
                          {Prompt::refuse, Alert::cancel, false, {Step::declined}},
                          {Prompt::refuse, Alert::settings, false, {Step::skipped}},
                          {Prompt::allow, Alert::cancel, true, {Step::skipped}}};
    for (const auto& test : cases) {
        Flow flow(test.prompt);
        UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::notDetermined);
        flow.alertAnswer = test.alert;
        auto onboarding = std::make_shared<Onboarding>();
        auto page = NotificationsViewController::make(flow.dependencies());
        page->delegate = onboarding;
        test.skip ? page->skipButtonTap() : page->nextButtonTap();
        flow.time.runUntilIdle();
        // Posted in every case: a flow that waits for the return can finish, and one that has
        // already answered would give itself away with a second step.
        foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::didBecomeActiveNotification);
        flow.time.runUntilIdle();
        EXPECT_EQ(onboarding->steps, test.expected);
    }
}

TEST(NotificationsViewController, RendersThePictureTheTextsAndTheTwoButtons) {
    shelltest::AppFixture app;
    auto manager = NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    // The alert and settings closures are empty, which is enough here because the test only draws
    // the page and taps nothing.
    auto page = NotificationsViewController::make({manager, {}, {}});
    app.show(page);
    // Manual time for the page to settle, since the skip button is expected to be fully opaque
    // below.
    app.time.run(std::chrono::seconds(3));
    app.window->layoutIfNeeded();
    EXPECT_EQ(page->titleLabel()->text(), "Stay on track");
    EXPECT_EQ(page->nextButton()->titleLabel()->text(), "Allow notifications");
    EXPECT_DOUBLE_EQ(page->skipButton()->alpha(), 1);
    auto path = std::filesystem::path(std::getenv("ZOVA_HOME")) / "onboarding-notifications.png";
    // When this variable is set, the picture goes to that folder under the same file name.
    if (const char* folder = std::getenv("ZOVA_SCREEN_PNG_DIR"))
        path = std::filesystem::path(folder) / "onboarding-notifications.png";
    const auto png = app.window->renderedImage(3).pngData();
    // Must stop the test on failure, because the lines after it read the bytes through png.
    ASSERT_TRUE(png.has_value());
    // The picture is written to be looked at and is compared with nothing. Binary mode keeps its
    // bytes unchanged, and the temporary stream closes the file at the end of the statement.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

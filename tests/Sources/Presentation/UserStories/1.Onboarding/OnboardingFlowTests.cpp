// The onboarding flow as a first launch meets it: a scripted walk with the touch driver under the
// manual clock, and the coordinator's rules for answers, sign-in, the account at start and the
// reminder choice.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "OnboardingFlowSupport.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersListViewController.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughViewController.hpp"
#include "Presentation/UserStories/32.Personalisation/Controller/PersonalisationViewController.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"

using namespace onboardingtest;
using P = zova::OnboardingPage;

namespace {

// Placed at namespace scope, so the registration belongs to no single test and every FlowRun can
// count on the service being in the shared locator.
const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

// Answers the question on screen by the title of its answer (and continues a multiple choice).
void answer(FlowRun& run, std::string_view key, bool multiChoice = false) {
    // Labels are found by their localized text, so the same keys work in each language. A single
    // choice moves on by itself after the tap; a multiple choice only marks the answer and needs
    // the continue button. The longer wait lets the next page come in.
    run.tapText(localized(key));
    run.settle(0.5);
    if (multiChoice) run.tapText(localized("base_continue"));
    run.settle(5);
}

// The prefix only names the pictures and keeps the languages from overwriting each other's files.
// The checks compare pages and answer ids, never translated text, so they hold for both languages.
void walkFirstLaunch(const std::string& prefix) {
    FlowRun run;
    run.start();
    EXPECT_EQ(run.coordinator->page(), P::welcomeScreen);
    run.savePNG(prefix + "-01-welcome.png");
    run.tapButton();
    run.settle(5);
    EXPECT_EQ(run.coordinator->page(), P::personalGoal);
    run.savePNG(prefix + "-02-goal.png");
    // The goal page takes several answers, so the tap alone does not leave it. The steps are
    // written out here instead of calling answer() to get a picture between the pick and the
    // continue button.
    run.tapText(localized("onboarding_goal_answers_sleep_answer"));
    run.settle(0.5);
    run.savePNG(prefix + "-03-goal-picked.png");
    run.tapText(localized("base_continue"));
    run.settle(5);
    EXPECT_EQ(run.coordinator->page(), P::sleepIssues);
    run.savePNG(prefix + "-04-sleep-issues.png");
    // The sleep goal has opened three questions of its own; each is answered in turn before
    // selling appears.
    answer(run, "onboarding_sleepIssues_answers_often_answer");
    answer(run, "onboarding_sleepAnxiety_answers_insomnia_answer");
    run.savePNG(prefix + "-05-sleep-preparation.png");
    answer(run, "onboarding_sleepPreparation_answers_no_answer");
    EXPECT_EQ(run.coordinator->page(), P::selling);
    run.savePNG(prefix + "-06-selling-1.png");
    // Selling has three screens inside one page: the first two taps move to the second and third,
    // and the third tap leaves the page.
    for (int page = 1; page <= 3; ++page) {
        run.tapButton();
        run.settle(1);
        if (page == 1) run.savePNG(prefix + "-07-selling-2.png");
        if (page == 2) run.savePNG(prefix + "-08-selling-3.png");
    }
    run.settle(4);
    EXPECT_EQ(run.coordinator->page(), P::personalisation);
    EXPECT_EQ(run.catalogueLoads, 1);
    // This page needs no tap and moves on by itself. From the last selling tap to the reminders
    // check 1 + 4 + 8 + 24 = 37 seconds pass, so a longer personalisation needs a longer wait
    // here.
    run.settle(8);
    run.savePNG(prefix + "-09-personalisation.png");
    run.settle(24);
    EXPECT_EQ(run.coordinator->page(), P::reminders);
    run.savePNG(prefix + "-10-reminders.png");
    // Checked before the tap, so that the 1 below can only come from leaving the reminders page.
    EXPECT_EQ(run.finished, 0);
    run.tapButton();
    run.settle(3);
    EXPECT_EQ(run.finished, 1) << "the last page hands back to the app";
    const auto& answers = run.manager->answers();
    EXPECT_EQ(answers.at(zova::OnboardingQuestionID::personalGoal), "sleep");
    EXPECT_EQ(answers.at(zova::OnboardingQuestionID::sleepIssues), "often");
    EXPECT_EQ(answers.at(zova::OnboardingQuestionID::sleepAnxiety), "insomnia");
    EXPECT_EQ(answers.at(zova::OnboardingQuestionID::sleepPreparation), "no");
    EXPECT_EQ(run.settings->lastOnboardingPage(), "reminders");
    EXPECT_TRUE(run.settings->personalizationCompleted.wrappedValue());
}

}  // namespace

TEST(OnboardingFlow, AFirstLaunchWalksEveryPageToTheEnd) { walkFirstLaunch("onboarding-en"); }

TEST(OnboardingFlow, AFirstLaunchInJapaneseWalksEveryPageToTheEnd) {
    // The language must change before the walk starts, since both the pages and the texts searched
    // for depend on it.
    zova::AppConfiguration::setLanguage(zova::Language::japanese);
    walkFirstLaunch("onboarding-ja");
}

TEST(OnboardingFlow, AnswersFollowEachQuestionsSelectionRules) {
    struct Case {
        const char* name;
        P page;
        std::vector<std::string> picked;  // answer ids, in the order picked
        zova::OnboardingQuestionID question;
        std::optional<std::string> stored;
        std::optional<std::int64_t> savedLength;  // the settings last for the whole test
    };
    // The order of the cases matters, because the saved length carries over from one run to the
    // next. The first two expect none, so they must come before the experience cases; the last
    // then shows 10 replacing the 15 saved just before it.
    const std::vector<Case> cases = {
        {"several goals: the first picked counts",
         P::personalGoal,
         {"focus", "sleep"},
         zova::OnboardingQuestionID::personalGoal,
         "focus",
         std::nullopt},
        {"a branch question",
         P::gamblingMotives,
         {"reducingStress"},
         zova::OnboardingQuestionID::gamblingQuitMotivation,
         "reducingStress",
         std::nullopt},
        {"a lot of experience: longer sessions",
         P::experience,
         {"aLot"},
         zova::OnboardingQuestionID::experience,
         "aLot",
         15},
        {"little experience: shorter sessions",
         P::experience,
         {"aLittle"},
         zova::OnboardingQuestionID::experience,
         "aLittle",
         10},
    };
    for (const auto& test : cases) {
        FlowRun run;
        run.anonymous = false;
        run.start();
        // Jumps straight to the page under test, and the answer is handed to the coordinator
        // without taps, so only its own rules are at work.
        run.coordinator->showPage(test.page);
        auto question = zova::OnboardingDataMapper({zova::Language::english}).question(test.page);
        std::vector<zova::OnboardingAnswer> answers;
        // Keeps the order of picking, on which the "first picked counts" case rests. Each id must
        // be one of the question's answers, because the search result is used without a check.
        for (const auto& id : test.picked)
            answers.push_back(*std::ranges::find(question.answers, id, &zova::OnboardingAnswer::id));
        run.coordinator->handleAnswer(answers, question.id, nullptr);
        const auto& stored = run.manager->answers();
        const auto found = stored.find(test.question);
        EXPECT_EQ(found == stored.end() ? std::nullopt : std::optional(found->second), test.stored)
            << test.name;
        EXPECT_EQ(run.settings->savedMeditationAudioLength.wrappedValue(), test.savedLength) << test.name;
        // Two picked goals still make one entry: "focus" is stored under the question and "sleep"
        // is dropped.
        EXPECT_EQ(run.manager->answers().size(), 1u) << test.name;
    }
}

TEST(OnboardingFlow, AnsweredQuestionsAreSkippedForAUserWhoAnsweredBefore) {
    // A single stored answer, here the goal, is enough for the questions to be skipped.
    zova::UserAccount answered;
    answered.fetchedOnboarding =
        zova::OnboardingAnswers{{zova::OnboardingQuestionID::personalGoal, "stress"}};
    struct Case {
        const char* name;
        bool atStart;
        bool emailPending;
        P expected;
    };
    const Case cases[] = {
        {"the account at start answered: straight past selling", true, false, P::personalisation},
        {"signed in from the welcome page", false, false, P::personalisation},
        {"signed in with an address to verify: verification after selling", false, true,
         P::emailVerification},
    };
    for (const auto& test : cases) {
        FlowRun run;
        run.offersSignIn = true;
        // The same account can arrive in two ways: passed to start(), or fetched after the sign-in
        // from the welcome page.
        run.fetched = answered;
        // Written in each case, false included, so that a value kept from an earlier run cannot
        // decide the outcome.
        run.settings->set(test.emailPending, zova::UserSettingsKey::userNeedsEmailVerification);
        run.start(test.atStart ? std::optional(answered) : std::nullopt);
        if (!test.atStart) {
            EXPECT_EQ(run.coordinator->page(), P::welcomeScreen) << test.name;
            // Sign-in succeeds at once, the account is fetched with its answers, and the
            // coordinator moves past selling. With an address still to verify it stops at that
            // page, which comes before personalisation.
            run.coordinator->handleWelcome(zova::WelcomeViewController::OutputEvent::goToSignIn);
            run.settle(2);
            EXPECT_TRUE(run.coordinator->shouldSkipQuestions()) << test.name;
        }
        EXPECT_EQ(run.coordinator->page(), test.expected) << test.name;
        EXPECT_EQ(run.verificationPages, test.emailPending ? 1 : 0) << test.name;
        EXPECT_EQ(run.manager->answers().size(), 0u) << test.name << ": nothing was asked";
    }
}

TEST(OnboardingFlow, TheReminderChoiceEndsInOneOfThreeWays) {
    using zova::AffirmationRemindersStatus;
    using zova::MeditationRemindersStatus;
    struct Case {
        const char* name;
        bool allow;
        bool daily;
        bool prompts;
        bool dailyOn;
    };
    // With both kinds off there is no reason to ask for permission. With the daily reminder on the
    // prompt appears, and only a granted one leaves the reminders switched on. The flow finishes
    // in all three cases, so a refusal does not hold the user back.
    const Case cases[] = {
        {"both kinds off: on at once, nothing asked", true, false, false, false},
        {"refused: on without reminder settings", false, true, true, false},
        {"allowed: the daily reminder is scheduled", true, true, true, true},
    };
    for (const auto& test : cases) {
        FlowRun run(test.allow);
        run.start();
        run.coordinator->showPage(P::reminders);
        run.settle(3);
        int prompts = 0;
        // Replaces the prompter set by FlowRun only now, so that just the prompts caused by the
        // choice below are counted.
        notifications::UNUserNotificationCenter::setPrompter(
            [&prompts, allow = test.allow](notifications::UNAuthorizationOptions,
                                           std::function<void(bool)> answer) {
                ++prompts;
                answer(allow);
            });
        // An hour ahead, so the reminder's time still lies in the future when it is scheduled.
        const auto at = foundation::Date::now() + 3600;
        run.coordinator->updateReminders(
            MeditationRemindersStatus{test.daily, at, false},
            AffirmationRemindersStatus{false, std::nullopt, std::nullopt, std::nullopt});
        run.settle(3);
        // Checks whether the user was asked at all, not how often.
        EXPECT_EQ(prompts > 0, test.prompts) << test.name;
        EXPECT_EQ(run.settings->localRemindersIsOn(), test.dailyOn) << test.name;
        EXPECT_EQ(run.finished, 1) << test.name;
    }
}

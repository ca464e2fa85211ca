/*
 * Checks the order of the steps in a language change and what happens when a participant is
 * missing. The fakes all write to one journal, so steps from different objects can be compared as
 * a single sequence. The account sync and the content reload don't finish by themselves: the fakes
 * keep their callbacks in `accountDone` and `pending`, and the test calls these to let the change
 * go on. After each of them the manual time has to run until idle, because the updater continues
 * on a later turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"
#include "testsupport/ManualTime.hpp"
#include "vendors/Lokalise.hpp"

namespace {

using namespace zova;

struct Journal {
    std::vector<std::string> steps;
    void operator()(std::string step) { steps.push_back(std::move(step)); }
};

// Keeps a reference to the journal, which therefore has to outlive the screen; the name tells
// several screens apart in the steps.
struct Screen : LanguageUpdaterDelegate {
    Journal& journal;
    std::string name;
    Screen(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void languageDidUpdate() override { journal("told " + name); }
};

// The app coordinator's side: the content reload answers when the test lets it.
struct Helper : LanguageHelperDelegate {
    Journal& journal;
    // Empty until the updater has asked for a reload; calling it earlier would throw
    // `std::bad_function_call`.
    std::function<void()> pending;
    explicit Helper(Journal& j) : journal(j) {}
    void reloadContent(std::function<void()> completion) override {
        journal("reload");
        pending = std::move(completion);
    }
};

struct UpdaterFixture : ::testing::Test {
    testsupport::ManualTime time;
    Journal journal;
    // Filled when the updater starts the account sync, so `setLanguage` has to come before any
    // call of it.
    std::function<void()> accountDone;
    std::shared_ptr<Helper> helper = std::make_shared<Helper>(journal);
    std::shared_ptr<LanguageUpdater> updater;

    void SetUp() override {
        updater = LanguageUpdater::make({
            .strings = std::make_shared<vendors::Lokalise>(),
            .projectID = "zova_test",
            .accessToken = "secret",
            .storeLanguage =
                [this](Language language) { journal("store " + std::string(rawValue(language))); },
            .syncAccountLanguage =
                [this](std::function<void()> done) {
                    journal("account");
                    accountDone = std::move(done);
                },
            .showWindowLoader = [this] { journal("show loader"); },
            .hideWindowLoader = [this] { journal("hide loader"); },
            .rescheduleReminders = [this] { journal("reschedule"); },
        });
        // The fixture's `helper` is the pointer that keeps the helper alive, so a test only has to
        // reset it to leave the updater without one.
        updater->helperDelegate = helper;
    }
    // The text lookup is global and would otherwise stay in place for the tests that run after
    // this one.
    void TearDown() override { setTextLookup(nullptr); }
};

TEST_F(UpdaterFixture, AChangeRunsInItsOrderAndTellsOnlyLiveScreens) {
    auto language = std::make_shared<Screen>(journal, "language");
    auto profile = std::make_shared<Screen>(journal, "profile");
    updater->addDelegate(language);
    // Registered twice on purpose: "told language" must still appear only once.
    updater->addDelegate(language);
    updater->addDelegate(profile);
    bool completed = false;
    updater->setLanguage(Language::german, true, [&] {
        completed = true;
        journal("completion");
    });
    // These three steps happen inside `setLanguage`, before any queued work has run.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"store de", "show loader", "account"}));
    profile.reset();  // released before the change finished
    time.runUntilIdle();
    EXPECT_EQ(journal.steps.size(), 3u) << "nothing more until the account answers";

    accountDone();
    EXPECT_EQ(journal.steps.size(), 3u) << "the account's answer goes on on a later turn";
    time.runUntilIdle();
    EXPECT_EQ(journal.steps,
              (std::vector<std::string>{"store de", "show loader", "account", "reload", "told language"}));
    EXPECT_FALSE(completed) << "the completion waits for the content";

    // Answers the reload. The caller's completion comes before the loader is hidden, and the
    // reminders are rescheduled last.
    helper->pending();
    time.runUntilIdle();
    EXPECT_EQ(journal.steps,
              (std::vector<std::string>{"store de", "show loader", "account", "reload", "told language",
                                        "completion", "hide loader", "reschedule"}));
}

TEST_F(UpdaterFixture, WithoutTheLoaderNoneIsShownOrHidden) {
    updater->setLanguage(Language::japanese, false);
    accountDone();
    time.runUntilIdle();
    helper->pending();
    time.runUntilIdle();
    // The reminders are rescheduled even without a loader and without a completion from the
    // caller.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"store ja", "account", "reload", "reschedule"}));
}

TEST_F(UpdaterFixture, WithoutAHelperTheScreensAreToldButNothingCompletes) {
    helper.reset();
    auto screen = std::make_shared<Screen>(journal, "main");
    updater->addDelegate(screen);
    bool completed = false;
    updater->setLanguage(Language::french, true, [&] { completed = true; });
    accountDone();
    time.runUntilIdle();
    // The journal ends here because the completion, hiding the loader and the reminders all wait
    // for the reload's callback, and without a helper nobody calls it.
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"store fr", "show loader", "account", "told main"}));
    EXPECT_FALSE(completed);
}

TEST_F(UpdaterFixture, TheStringsServiceFollowsTheLanguageAndAnswersTheAppsTexts) {
    auto strings = std::make_shared<vendors::Lokalise>();
    // Only the strings service and its project are given; the other functions stay empty, and
    // `setLanguage` has to work without them.
    LanguageUpdater::Dependencies dependencies;
    dependencies.strings = strings;
    dependencies.projectID = "zova_test";
    auto connected = LanguageUpdater::make(std::move(dependencies));
    EXPECT_TRUE(strings->isMainBundleSwizzled());
    EXPECT_EQ(strings->localizationType, 2);
    connected->setLanguage(Language::portugal, false);
    EXPECT_EQ(strings->localizationLocale(), "pt-BR");
    EXPECT_EQ(localized("base_ok"), strings->localizedString("base_ok"));
    // `dependencies` was moved into the updater, so these two resets drop the owners held here.
    // The lookup is still installed and then has to answer with the key itself.
    strings.reset();
    connected.reset();
    EXPECT_EQ(localized("no_such_key_anywhere"), "no_such_key_anywhere") << "a gone service falls back";
}

}  // namespace

// The profile presenter: what each row opens for an anonymous and a signed-in user, when the
// list is rebuilt, and what reaches the list.
#include <gtest/gtest.h>

#include <utility>

#include "Presentation/UserStories/5.Profile/Presenter/ProfileListViewModel.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfilePresenter.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using namespace zova;
using Kind = ProfileFeedItem::Kind;

// Writes down each route in the order it is opened, and keeps the completions of sign-in and
// reminders so that a test decides when those flows end.
struct Router final : IProfileRouter {
    std::vector<std::string> calls;
    std::function<void()> signedIn;
    std::function<void()> remindersEnded;
    void openCalendar() override { calls.push_back("calendar"); }
    void openAccount(std::weak_ptr<IAccountPresenterDelegate> delegate) override {
        // The delegate is locked at the moment of the call, so "account" is recorded only if the
        // presenter handed over a delegate that is still alive.
        calls.push_back(delegate.lock() ? "account" : "account without delegate");
    }
    void presentSignIn(std::function<void()> done) override {
        // The completion is tested before it is moved away below. "signIn then" means that
        // something follows a successful sign-in, and "signIn" that nothing does.
        calls.push_back(done ? "signIn then" : "signIn");
        signedIn = std::move(done);
    }
    void openReminders(std::function<void()> ended) override {
        calls.push_back("reminders");
        remindersEnded = std::move(ended);
    }
    void releaseReminders() override { calls.push_back("release reminders"); }
    void openShortcuts() override { calls.push_back("shortcuts"); }
    void openLanguage() override { calls.push_back("language"); }
    void openAbout() override { calls.push_back("about"); }
    void openGiftSharing() override { calls.push_back("gift"); }
    void openStatsSharing() override { calls.push_back("stats sharing"); }
    void startSupportMail() override { calls.push_back("mail"); }
};

// The presenter with everything around it replaced. The fields are the user as the presenter sees
// it, read through callbacks at each call, so a test can change them between steps. The callbacks
// capture this, so a fixture must stay where it was built.
struct Fixture {
    // Declared first, so the clock is in place before the presenter is made and is destroyed after
    // it.
    testsupport::ManualTime time;
    bool anonymous = false;
    // Kept apart from anonymous: that flag steers routes and rows, while this one is what the
    // presenter compares after reloading the user. It can also be none.
    std::optional<bool> userAnonymity = false;
    std::optional<std::string> name = "Maya";
    // Holds one entry for each time the inputs are read, so its size counts the rebuilds. The
    // entries themselves are left empty.
    std::vector<ProfileInputs> builds;
    // What the server's copy of the user says differently, learnt when the user is reloaded.
    std::function<void()> serverChange;
    std::vector<std::string> events;
    std::shared_ptr<Router> router = std::make_shared<Router>();
    std::shared_ptr<ProfilePresenter> presenter;
    std::shared_ptr<ProfileListViewModel> viewModel;

    Fixture() {
        ProfilePresenter::Dependencies dependencies;
        dependencies.router = router;
        dependencies.factory = ProfileDataSourceFactory::make({
            .isAnonymous = [this] { return anonymous; },
            .isSharingAvailable = [] { return false; },
            .currentLanguage = [] { return Language::english; },
        });
        dependencies.readInputs = [this] {
            builds.push_back({});
            ProfileInputs inputs;
            inputs.name = name;
            return inputs;
        };
        dependencies.accountName = [this] { return name; };
        dependencies.isAnonymous = [this] { return anonymous; };
        dependencies.currentUserAnonymity = [this] { return userAnonymity; };
        dependencies.reloadUser = [this](std::function<void()> done) {
            // The change is taken out before it runs, so it applies to one reload only. It has to
            // run before done, because the presenter looks at the user again when done is called.
            if (auto change = std::exchange(serverChange, {})) change();
            done();
        };
        dependencies.logEvent = [this](const std::string& event, const auto&) { events.push_back(event); };
        presenter = ProfilePresenter::make(std::move(dependencies));
        // The presenter and the view model refer to each other, so the presenter is made first and
        // receives its view afterwards.
        viewModel = std::make_shared<ProfileListViewModel>(presenter);
        presenter->view = viewModel;
    }

    // Turns the main run loop until the built list has arrived, then lets the work waiting on the
    // manual clock finish. Call it only after something has started a load, or with the state
    // already at data; otherwise the condition has nothing to make it true.
    void settle() {
        foundation::RunLoop::main().runUntil(
            [this] { return presenter->state() == ProfilePresenter::State::data; });
        time.runUntilIdle();
    }
    // The row carries an empty model, which is enough because these tests select by kind.
    ProfileFeedItem item(Kind kind) const { return ProfileFeedItem::row(kind, {}); }
};

TEST(ProfilePresenter, EachRowOpensItsRoute) {
    struct Case {
        Kind kind;
        bool anonymous;
        std::vector<std::string> calls;
    };
    // An empty list of calls means that tapping the row opens nothing. For an anonymous user the
    // calendar and the account both lead to sign-in, but only the calendar passes on a step to
    // take afterwards.
    const std::vector<Case> cases{
        {Kind::stats, false, {}},
        {Kind::appleHealth, false, {}},
        {Kind::calendar, false, {"calendar"}},
        {Kind::calendar, true, {"signIn then"}},
        {Kind::account, false, {"account"}},
        {Kind::account, true, {"signIn"}},
        {Kind::reminders, false, {"reminders"}},
        {Kind::siriShortcuts, false, {"shortcuts"}},
        {Kind::language, true, {"language"}},
        {Kind::shareGuestPass, false, {"gift"}},
        {Kind::writeUs, false, {"mail"}},
        {Kind::about, true, {"about"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(ProfileFeedItem::row(test.kind, {}).identifier() + (test.anonymous ? " anonymous" : ""));
        Fixture fixture;
        fixture.anonymous = test.anonymous;
        fixture.presenter->didSelect(fixture.item(test.kind));
        EXPECT_EQ(fixture.router->calls, test.calls);
    }
}

TEST(ProfilePresenter, CalendarOpensOnlyAfterASuccessfulSignIn) {
    Fixture fixture;
    fixture.anonymous = true;
    fixture.presenter->didSelect(fixture.item(Kind::calendar));
    // Calling an empty std::function throws, so the test stops here if no completion was passed.
    ASSERT_TRUE(fixture.router->signedIn);
    fixture.router->signedIn();
    // The fixture is still anonymous when the completion runs, so the completion opens the
    // calendar directly; going through the row's own check again would ask for sign-in a second
    // time.
    EXPECT_EQ(fixture.router->calls, (std::vector<std::string>{"signIn then", "calendar"}));
}

TEST(ProfilePresenter, RowsThatReportSendTheirEvents) {
    Fixture fixture;
    fixture.presenter->didSelect(fixture.item(Kind::shareGuestPass));
    fixture.presenter->didSelect(fixture.item(Kind::writeUs));
    EXPECT_EQ(fixture.events, (std::vector<std::string>{"sharing_shown", "profile_write_us"}));
}

TEST(ProfilePresenter, RemindersFlowIsReleasedWhenItEnds) {
    Fixture fixture;
    fixture.presenter->didSelect(fixture.item(Kind::reminders));
    // Ending the flow is what triggers the release. Until this call the router has recorded only
    // "reminders".
    fixture.router->remindersEnded();
    EXPECT_EQ(fixture.router->calls, (std::vector<std::string>{"reminders", "release reminders"}));
}

TEST(ProfilePresenter, LoadsOnceAndRebuildsOnlyWhenTheUserChanged) {
    Fixture fixture;
    fixture.presenter->viewDidLoad();
    EXPECT_EQ(fixture.presenter->state(), ProfilePresenter::State::loading);
    fixture.settle();
    // The size is asserted first because the next check indexes into the sections.
    ASSERT_EQ(fixture.viewModel->sections().size(), 6u);
    EXPECT_EQ(fixture.viewModel->sections()[0].title, "Maya");
    // No change is pending on the server, so the reload ends with the same name and anonymity and
    // the count of builds stays at one.
    fixture.presenter->viewDidAppear();
    EXPECT_EQ(fixture.builds.size(), 1u);

    fixture.serverChange = [&] { fixture.name = "Maya K"; };
    fixture.presenter->viewDidAppear();
    // The reload completes inside viewDidAppear, so the state has already moved on. A rebuild with
    // a list on screen is update, where the first load was loading.
    EXPECT_EQ(fixture.presenter->state(), ProfilePresenter::State::update);
    fixture.settle();
    EXPECT_EQ(fixture.viewModel->sections()[0].title, "Maya K");

    // The name stays as it was and only the anonymity goes from false to true. That makes the
    // third build, after the first load and the new name.
    fixture.serverChange = [&] { fixture.userAnonymity = true; };
    fixture.presenter->viewDidAppear();
    EXPECT_EQ(fixture.builds.size(), 3u);

    // Having no value for the anonymity does not count as a change, although the last known value
    // was true, so the builds stay at three.
    fixture.serverChange = [&] { fixture.userAnonymity = std::nullopt; };
    fixture.presenter->viewDidAppear();
    EXPECT_EQ(fixture.builds.size(), 3u);
}

TEST(ProfilePresenter, OutsideNoticesRebuildTheList) {
    Fixture fixture;
    fixture.presenter->appDataSourceDidUpdate(std::nullopt);
    // Each notice is settled before the next one is sent, so that the second rebuild starts from a
    // finished list.
    fixture.settle();
    fixture.presenter->languageDidUpdate();
    fixture.settle();
    fixture.presenter->accountDidSignOut();
    // The two builds belong to the data source and language notices. Signing out has added none at
    // this point and only opens sign-in, with no step to follow it.
    EXPECT_EQ(fixture.builds.size(), 2u);
    EXPECT_EQ(fixture.router->calls, std::vector<std::string>{"signIn"});
}

TEST(ProfilePresenter, AResultAfterThePresenterIsGoneIsDropped) {
    auto fixture = std::make_unique<Fixture>();
    // This copy is there to show what reaches the list after the presenter has been let go.
    auto viewModel = fixture->viewModel;
    fixture->presenter->reload();
    // Both references held here are dropped, the view model's and the fixture's. The fixture
    // itself stays alive, so the callbacks that point into it remain valid if work is still
    // running.
    viewModel->presenter.reset();
    fixture->presenter.reset();
    // The load begun by reload gets 200 milliseconds to deliver its result. Checking at once would
    // pass even if a late result did reach the list.
    foundation::RunLoop::main().runFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(viewModel->sections().empty());
}

}  // namespace

// The greeting of the hour, the name forms, and the presenter that keeps the header current.
#include <gtest/gtest.h>

#include "Presentation/UserStories/8.Main/Presenter/MainPresenter.hpp"

using namespace zova;

namespace {

// The pairs sit on both sides of each change: 5 is still night and 6 is morning, 11 and 12 part
// morning from afternoon, 17 and 18 afternoon from evening. Hour 23 is still evening; night begins
// at 0.
TEST(Greeting, EachHourBoundaryGivesItsGreeting) {
    const std::vector<std::pair<int, std::string_view>> cases{
        {0, "main_header_goodNight"},    {5, "main_header_goodNight"},      {6, "main_header_goodMorning"},
        {11, "main_header_goodMorning"}, {12, "main_header_goodAfternoon"}, {17, "main_header_goodAfternoon"},
        {18, "main_header_goodEvening"}, {23, "main_header_goodEvening"},
    };
    for (const auto& [hour, key] : cases) EXPECT_EQ(greetingKey(hour), key) << hour;
}

TEST(Greeting, TheSecondLineShowsTheFirstNameOrTheInvitation) {
    struct Case {
        std::optional<std::string> name;
        bool signedIn;
        std::string secondLine;
        bool actionNeeded;
    };
    // A name wins whether or not the user is signed in. Leading spaces are skipped and the text
    // ends at the next space, so "  Anna  Lee" gives "Anna!". An empty or blank name counts as
    // none; the invitation then shows, and action is needed only when not signed in.
    const std::vector<Case> cases{
        {"Anna Lee", false, "Anna!", false},    {"Anna", true, "Anna!", false},
        {"  Anna  Lee", false, "Anna!", false}, {std::nullopt, false, "invite", true},
        {std::nullopt, true, "invite", false},  {"", false, "invite", true},
        {"   ", true, "invite", false},
    };
    for (const auto& each : cases) {
        const auto title = greetingTitle("Hello", each.name, each.signedIn, "invite");
        EXPECT_EQ(title.firstLine, "Hello,\n");
        EXPECT_EQ(title.secondLine, each.secondLine) << each.name.value_or("<none>");
        EXPECT_EQ(title.isActionNeeded, each.actionNeeded) << each.name.value_or("<none>");
    }
}

// Whole models are kept, tap closures included, so a test can tap on any header it received, not
// just the latest.
struct RecordingView final : IMainView {
    std::vector<GreetingModel> models;
    void configureHeader(const GreetingModel& model) override { models.push_back(model); }
};

// The list is borrowed, not owned: it has to outlive the router, which the presenter holds.
struct RecordingRouter final : IMainRouter {
    std::vector<std::string>* calls;
    explicit RecordingRouter(std::vector<std::string>* list) : calls(list) {}
    void showShareGift() override { calls->push_back("gift"); }
    void showSignIn() override { calls->push_back("signIn"); }
};

// The dependency closures read the fields when called, so a test can change hour, name or hasCards
// between two calls and the presenter sees the new value. They hold the fixture's address, so it
// must not be copied or moved.
struct PresenterFixture {
    // Declared before the presenter and therefore destroyed after it, since the router and several
    // closures write here.
    std::vector<std::string> calls;
    int hour = 9;
    bool hasCards = false;
    bool fetching = false;
    std::optional<std::string> name;
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<MainHeaderFactory> factory = std::make_shared<MainHeaderFactory>();
    std::shared_ptr<MainPresenter> presenter;

    explicit PresenterFixture(std::shared_ptr<ILanguageUpdater> languageUpdater = nullptr) {
        MainPresenter::Dependencies dependencies;
        dependencies.languageUpdater = std::move(languageUpdater);
        dependencies.currentHour = [this] { return hour; };
        // The brackets show that a text went through this lookup: a bare key in the model would
        // fail the comparison.
        dependencies.localized = [](std::string_view key) { return "<" + std::string(key) + ">"; };
        dependencies.userName = [this] { return name; };
        dependencies.signedInWithAccount = [] { return false; };
        dependencies.giftSharingAvailable = [] { return true; };
        dependencies.hasCards = [this] { return hasCards; };
        dependencies.mainDataFetchInProgress = [this] { return fetching; };
        // Marks the fetch as running, and nothing here ends it, so later calls see a fetch in
        // progress until a test changes the flag.
        dependencies.fetchMainData = [this] {
            calls.push_back("fetch");
            fetching = true;
        };
        dependencies.syncListeningTimestamp = [this] { calls.push_back("sync"); };
        dependencies.logSharingShown = [this](const std::string& from, const std::string& type) {
            calls.push_back("sharing_shown " + from + " " + type);
        };
        presenter =
            MainPresenter::make(std::move(dependencies), std::make_shared<RecordingRouter>(&calls), factory);
    }
};

TEST(MainPresenter, TheHeaderIsRebuiltOnLoadAndEveryAppearanceOnceAViewIsThere) {
    PresenterFixture fixture;
    // The fixture leaves the view unset, so this rebuild has nowhere to deliver its model and must
    // simply return.
    fixture.presenter->rebuildHeader();
    EXPECT_TRUE(fixture.view->models.empty()) << "no view yet";
    fixture.presenter->view = fixture.view;
    fixture.presenter->viewDidLoad();
    // Hour 9 gave the morning greeting on load; 22 falls in the evening range, so the second model
    // proves that the hour and name are read again.
    fixture.hour = 22;
    fixture.name = "Mia Rose";
    fixture.presenter->viewDidAppear();
    ASSERT_EQ(fixture.view->models.size(), 2u);
    EXPECT_EQ(fixture.view->models[0].greeting, "<main_header_goodMorning>");
    EXPECT_FALSE(fixture.view->models[0].name);
    EXPECT_EQ(fixture.view->models[1].greeting, "<main_header_goodEvening>");
    // The model carries the full name; cutting it to the first name is the work of greetingTitle.
    EXPECT_EQ(fixture.view->models[1].name, "Mia Rose");
    EXPECT_TRUE(fixture.view->models[1].showsGiftButton);
    EXPECT_EQ(fixture.view->models[1].invitation, "<main_header_getToKnowEachOther>");

    // The text tap leads to sign-in even though a name is set, as signedInWithAccount answers
    // false here.
    fixture.view->models[1].onTextTap();
    fixture.view->models[1].onGiftTap();
    EXPECT_EQ(fixture.calls,
              (std::vector<std::string>{"signIn", "sharing_shown mainTabCorner guestPass", "gift"}))
        << "the event goes out before the gift screen opens";
}

// Keeps its delegates weakly, as the app's updater does, and tells them on request.
struct TellingUpdater : ILanguageUpdater {
    std::vector<std::weak_ptr<LanguageUpdaterDelegate>> delegates;
    void addDelegate(const std::shared_ptr<LanguageUpdaterDelegate>& delegate) override {
        delegates.push_back(delegate);
    }
    // The language and the completion are ignored; calling this only triggers the notice to the
    // delegates.
    void setLanguage(Language, bool, std::function<void()>) override {
        // A delegate that has gone locks to null and is skipped, though its entry stays in the
        // list.
        for (const auto& weak : delegates)
            if (auto delegate = weak.lock()) delegate->languageDidUpdate();
    }
};

TEST(MainPresenter, ALanguageChangeRebuildsTheHeaderInTheNewLanguage) {
    auto updater = std::make_shared<TellingUpdater>();
    {
        // The inner scope ends the fixture and its presenter while the updater lives on, which the
        // last two steps rely on.
        PresenterFixture fixture(updater);
        ASSERT_EQ(updater->delegates.size(), 1u) << "the presenter registers itself when made";
        fixture.presenter->view = fixture.view;
        fixture.presenter->viewDidLoad();
        EXPECT_FALSE(fixture.presenter->languageChanged());
        updater->setLanguage(Language::russian, false, {});
        ASSERT_EQ(fixture.view->models.size(), 2u) << "one header on load, one after the change";
        EXPECT_TRUE(fixture.presenter->languageChanged());
    }
    EXPECT_TRUE(updater->delegates.front().expired()) << "the updater does not keep it alive";
    updater->setLanguage(Language::english, false, {});
}

TEST(MainPresenter, AnEmptyStoreStartsOneFetchAndALoadedOneSyncs) {
    PresenterFixture fixture;
    fixture.presenter->viewWillAppear();
    // hasCards is still false, so only the fetching flag set by the first call holds back a second
    // "fetch".
    fixture.presenter->viewWillAppear();
    EXPECT_EQ(fixture.calls, std::vector<std::string>{"fetch"}) << "a fetch in progress is not started again";
    fixture.presenter->refreshContent();
    EXPECT_EQ(fixture.calls.size(), 1u) << "refreshing without cards does nothing";
    fixture.hasCards = true;
    // The fetching flag is still true here, yet both calls sync: once there are cards, a running
    // fetch does not hold back the sync.
    fixture.presenter->viewWillAppear();
    fixture.presenter->refreshContent();
    EXPECT_EQ(fixture.calls, (std::vector<std::string>{"fetch", "sync", "sync"}));
}

TEST(MainPresenter, TapsAfterThePresenterIsGoneDoNothing) {
    std::function<void()> tap;
    {
        PresenterFixture fixture;
        fixture.presenter->view = fixture.view;
        fixture.presenter->viewDidLoad();
        // A copy of the closure outlives the model, the view and the presenter, all destroyed at
        // the end of the scope.
        tap = fixture.view->models.back().onGiftTap;
    }
    // The fixture's call list is destroyed too, so the closure must notice that the presenter is
    // gone before it logs or routes.
    tap();
}

}  // namespace

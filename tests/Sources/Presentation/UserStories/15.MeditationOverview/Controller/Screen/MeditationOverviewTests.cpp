// The session overview: which children it stacks and in what order, the header's texts and
// refresh, the rating card's sheet and record, the review card and the embedding over the
// player's screen.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Header/MeditationOverviewHeaderViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/RateSession/MeditationOverviewRateSessionViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Referral/ReferralOverviewViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Review/MeditationOverviewReviewViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewAssembly.hpp"
#include "ShellTestSupport.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// Embeds the session overview in a player's screen and checks the children it builds, their texts
// and the calls they make outward. OverviewTest holds the account and session state as plain
// fields; its dependencies hand the assembly closures that read those fields or record into them.
// A test sets the fields, calls open, acts on a child it looked up by type, then checks the
// recorded events, counters and settings. Fields read through closures can be changed while an
// overview is open, while the review address is copied when the dependencies are made.
constexpr double day = 86400;

// Stand-ins for the children other modules make.
struct MoodCheckIn final : ui::UIViewController {};
// A type of its own, so that kindOf can recognise the child by its dynamic type.
struct Quote final : ui::UIViewController {};

enum class Kind { header, review, mood, rate, reminder, quote, referral, other };

// Sorts a child by its dynamic type. An unrecognised one becomes other instead of being left out,
// so an unexpected child makes the comparison of lists fail.
Kind kindOf(const std::shared_ptr<ui::UIViewController>& child) {
    if (std::dynamic_pointer_cast<MeditationOverviewHeaderViewController>(child)) return Kind::header;
    if (std::dynamic_pointer_cast<MeditationOverviewReviewViewController>(child)) return Kind::review;
    if (std::dynamic_pointer_cast<MoodCheckIn>(child)) return Kind::mood;
    if (std::dynamic_pointer_cast<MeditationOverviewRateSessionViewController>(child)) return Kind::rate;
    if (std::dynamic_pointer_cast<MeditationOverviewReminderViewController>(child)) return Kind::reminder;
    if (std::dynamic_pointer_cast<Quote>(child)) return Kind::quote;
    if (std::dynamic_pointer_cast<ReferralOverviewViewController>(child)) return Kind::referral;
    return Kind::other;
}

// The default long id is the one the already rated case puts in the rated set. Passing nullopt
// gives a session that cannot be looked up there.
PlayerItem session(MeditationKind kind = MeditationKind::regular(),
                   std::optional<std::string> longId = "s-1") {
    PlayerItem item;
    item.itemLongId = std::move(longId);
    item.title = "Morning Clarity";
    item.kind = kind;
    return item;
}

// What the overview asked of the rating sheet. The delegate is weak, so recording it does not keep
// its owner alive.
struct Sheet {
    RateSessionModel model;
    std::vector<RateSessionTag> tags;
    std::weak_ptr<IRatePresenterDelegate> delegate;
};

// The defaults describe a returning user who gets the review card: three sessions, an account
// three days old, nothing rated or reviewed. Tests change one or two fields from there. The
// closures capture this, so overviews must not call them after the fixture is gone.
struct OverviewTest : ::testing::Test, shelltest::AppFixture {
    // One settings object serves every overview a test opens, so the appearance count and the
    // reviewed flag carry over from one open to the next.
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<ui::UIViewController> playerScreen = ui::UIViewController::make();
    std::shared_ptr<NavigationController> player = NavigationController::make(playerScreen);
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    // Zero makes the header show a greeting; the header test moves it to 4 to get the streak
    // title.
    std::int64_t streak = 0;
    // With no value the header leaves out its people line.
    std::optional<std::int64_t> people = 1234;
    // Three is enough for the review card; the stack cases show that 2, or no value, is not.
    std::optional<std::int64_t> sessions = 3;
    // Three days are 259200 seconds. The stack case at 71 hours, 255600 seconds, is already too
    // young for the review card.
    double accountAge = 3 * day;
    std::set<std::string> rated;
    std::vector<std::optional<std::string>> marked;
    bool sharing = false;
    bool withQuote = true;
    int closes = 0;
    // The reminder offer's flow, as the test plays it.
    bool withReminder = false;
    std::optional<foundation::Date> reminderTime;
    // Delegates handed over when the offer opens reminders, one for each opening. A test plays the
    // flow's end by calling the delegate, which works while the offer is alive to lock.
    std::vector<std::weak_ptr<RemindersCoordinatorDelegate>> flows;
    int releases = 0, appDataChanges = 0;
    std::vector<Sheet> sheets;
    std::optional<foundation::URL> reviewURL =
        foundation::URL::make("https://store.example/app/id1?action=write-review");
    // Completions of requests to open the store page, held back so that a test decides when the
    // answer comes and whether it is a success.
    std::vector<std::function<void(bool)>> opens;

    // The player is on show before any overview is embedded, so the embedded view takes part in
    // real layout.
    OverviewTest() { show(player); }

    // Builds a new set on each call, but all sets share the fixture's fields.
    MeditationOverviewAssembly::Dependencies dependencies() {
        // Presenter, review card and rating card get copies of this one closure, so their events
        // land in a single list in the order they happen.
        auto track = [this](std::string_view name, const std::map<std::string, std::string>& properties) {
            events.emplace_back(std::string(name), properties);
        };
        MeditationOverviewAssembly::Dependencies made;
        made.presenter = {.settings = settings,
                          .listenedStreak = [this] { return streak; },
                          .meditateWithYouUsers = [this] { return people; },
                          .track = track,
                          .closePlayer = [this] { ++closes; },
                          .appDataChanged = [this] { ++appDataChanges; }};
        auto& items = made.stackItems;
        items.settings = settings;
        items.fetchedSessionsCount = [this] { return sessions; };
        // One instant serves both as the present and as the base of the creation date, so the
        // account's age does not drift with the time a test takes. The age itself is read at the
        // call, so a case may still change it.
        const auto now = foundation::Date::now();
        items.userCreationDate = [this, now] { return std::optional(now.addingTimeInterval(-accountAge)); };
        items.now = [now] { return now; };
        items.isSharingAvailable = [this] { return sharing; };
        items.isRated = [this](const std::string& id) { return rated.contains(id); };
        items.makeMoodCheckIn = [](const auto&) { return std::make_shared<MoodCheckIn>(); };
        // A null controller stands for no quote to show; the overview must then leave the child
        // out.
        items.makeQuote = [this](const auto&) -> std::shared_ptr<ui::UIViewController> {
            return withQuote ? std::make_shared<Quote>() : nullptr;
        };
        // Builds the real presenter and view controller but replaces the flow behind them with
        // recorded calls. Returns null by default, which keeps the offer out of the stacks of the
        // other tests.
        items.makeReminder = [this](const auto&,
                                    std::weak_ptr<IMeditationOverviewReminderPresenterDelegate> delegate)
            -> std::shared_ptr<ui::UIViewController> {
            if (!withReminder) return nullptr;
            auto presenter = std::make_shared<MeditationOverviewReminderPresenter>(
                MeditationOverviewReminderPresenter::Dependencies{
                    .openReminders = [this](auto offer) { flows.push_back(std::move(offer)); },
                    .releaseReminders = [this] { ++releases; },
                    .dailyReminderTime = [this] { return reminderTime; },
                    .timeText = [](foundation::Date) { return std::string("07:30"); }});
            // The overview's delegate is passed on to the presenter, the route by which the offer
            // can report back.
            presenter->delegate = std::move(delegate);
            auto offer = std::make_shared<MeditationOverviewReminderViewController>(presenter);
            // Presenter and controller refer to each other: the controller needs the presenter to
            // be constructed, so the presenter gets its view afterwards.
            presenter->view = offer;
            return offer;
        };
        // The address is copied here, so a test must change reviewURL before it opens the
        // overview. Marking as reviewed writes the real setting, which the next build of the stack
        // reads.
        items.review = {
            .reviewURL = reviewURL,
            .openURL = [this](const foundation::URL&,
                              std::function<void(bool)> done) { opens.push_back(std::move(done)); },
            .markReviewed = [this] { settings->reviewUsCompleted.setWrappedValue(true); },
            .track = track,
            .anyPerson = [] { return std::optional<AppDomain::Person>(); }};
        // The sheet is a bare controller, with the model, tags and delegate it was asked for kept
        // in sheets. Rated ids go to a list of their own and do not feed back into the rated set.
        items.rateSession = {
            .settings = settings,
            .makeRatingSheet =
                [this](std::weak_ptr<IRatePresenterDelegate> delegate, RateSessionModel model,
                       std::vector<RateSessionTag> tags) {
                    sheets.push_back({std::move(model), std::move(tags), std::move(delegate)});
                    return ui::UIViewController::make();
                },
            .present = {},
            .track = track,
            .markRated = [this](const std::optional<std::string>& id) { marked.push_back(id); },
            .haptic = {}};
        return made;
    }

    // Embeds over the same player each time, so a second call within a test adds to the same
    // screen. The result is null where the assembly declines to embed, and settling lets the work
    // started by embedding finish before a test looks.
    std::shared_ptr<MeditationOverviewViewController> open(PlayerItem item = session(),
                                                           PlayerState state = PlayerState::default_) {
        auto overview =
            MeditationOverviewAssembly::embed(player, {std::move(item), std::nullopt, state}, dependencies());
        settle();
        return overview;
    }

    // Keeps the order of the children, so comparing the result checks presence and order together.
    static std::vector<Kind> kinds(const MeditationOverviewViewController& overview) {
        std::vector<Kind> found;
        for (const auto& child : overview.children()) found.push_back(kindOf(child));
        return found;
    }
    // Gives the first child of the wanted type, or null when there is none; callers can use that
    // to check that a card is present.
    template <class Child>
    static std::shared_ptr<Child> child(const MeditationOverviewViewController& overview) {
        for (const auto& candidate : overview.children())
            if (auto found = std::dynamic_pointer_cast<Child>(candidate)) return found;
        return nullptr;
    }
    // Counts by name alone; properties have to be checked on the event itself.
    std::size_t count(std::string_view name) const {
        return std::count_if(events.begin(), events.end(),
                             [&](const auto& event) { return event.first == name; });
    }
};

// One row of the stacking table. The arrange step runs before the overview is opened and may be
// empty, which leaves the returning user's defaults.
struct StackCase {
    const char* name;
    std::function<void(OverviewTest&)> arrange;
    PlayerItem item;
    PlayerState state;
    std::vector<Kind> expected;
};

TEST_F(OverviewTest, StacksTheChildrenTheSessionAndAccountCallFor) {
    using K = Kind;
    // Several rows set sessions to 0 to take the review card out, so what remains different from
    // the first row is the condition the row is named for.
    const std::vector<StackCase> cases{
        {"returning user",
         {},
         session(),
         PlayerState::default_,
         {K::header, K::review, K::mood, K::rate, K::quote}},
        {"two sessions only",
         [](auto& t) { t.sessions = 2; },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::rate, K::quote}},
        {"no fetched account",
         [](auto& t) { t.sessions.reset(); },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::rate, K::quote}},
        {"account 71 hours old",
         [](auto& t) { t.accountAge = 71 * 3600; },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::rate, K::quote}},
        {"already reviewed",
         [](auto& t) { t.settings->reviewUsCompleted.setWrappedValue(true); },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::rate, K::quote}},
        {"already rated",
         [](auto& t) {
             // Matches the default session's long id, so the rating card must go.
             t.rated = {"s-1"};
             t.sessions = 0;
         },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::quote}},
        {"no long id is never rated",
         [](auto& t) {
             // The rated set has an entry while the session has no id. The rating card must still
             // appear, so a missing id may not be looked up as if it were this entry.
             t.rated = {""};
             t.sessions = 0;
         },
         session(MeditationKind::regular(), std::nullopt),
         PlayerState::default_,
         {K::header, K::mood, K::rate, K::quote}},
        {"sleep mode: no quote",
         [](auto& t) { t.sessions = 0; },
         session(),
         PlayerState::sleep,
         {K::header, K::mood, K::rate}},
        {"sharing available",
         [](auto& t) {
             t.sessions = 0;
             // Sharing adds the referral at the end, after the quote.
             t.sharing = true;
         },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::rate, K::quote, K::referral}},
        {"no quote made",
         [](auto& t) {
             t.sessions = 0;
             // The factory now returns null in a state that otherwise shows a quote, unlike the
             // sleep row, where the factory would still make one.
             t.withQuote = false;
         },
         session(),
         PlayerState::default_,
         {K::header, K::mood, K::rate}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        OverviewTest& self = *this;
        // The rows share one fixture, so whatever an earlier row changed is put back first; the
        // already reviewed row, for example, leaves the flag set. A row that changes another field
        // needs that field reset here too.
        settings->reviewUsCompleted.setWrappedValue(false);
        sessions = 3, accountAge = 3 * day, rated.clear(), sharing = false, withQuote = true;
        // Calling an empty std::function throws, and the first row has no arrange step.
        if (test.arrange) test.arrange(self);
        auto overview = open(test.item, test.state);
        ASSERT_TRUE(overview);
        EXPECT_EQ(kinds(*overview), test.expected);
        // The player's screen is shared by the rows, so each overview is taken off again before
        // the next is embedded.
        overview->view()->removeFromSuperview();
        overview->removeFromParent();
    }
}

TEST_F(OverviewTest, EmbedsOverThePlayersFirstScreenPinnedToItsEdgesAndNotForMusic) {
    // Music sessions get no overview, whatever the rest of the state says.
    EXPECT_EQ(MeditationOverviewAssembly::embed(player, {session(), std::nullopt, PlayerState::music},
                                                dependencies()),
              nullptr);
    // A navigation controller without any screen has nothing to embed into, so the answer is null
    // as well.
    EXPECT_EQ(
        MeditationOverviewAssembly::embed(NavigationController::make(),
                                          {session(), std::nullopt, PlayerState::default_}, dependencies()),
        nullptr);
    // Being refused must leave nothing half attached to the player's screen.
    EXPECT_TRUE(playerScreen->children().empty());

    auto overview = open();
    ASSERT_EQ(playerScreen->children().size(), 1u);
    EXPECT_EQ(playerScreen->children().front(), overview);
    // The view slides in, so its frame matches the screen's bounds only once the animation has run
    // out.
    time.run(1s);
    window->layoutIfNeeded();
    EXPECT_EQ(overview->view()->frame(), playerScreen->view()->bounds())
        << "slid up to rest, all edges pinned";
    // The refused embed calls above used the same settings, so a count of 1 shows that they were
    // not counted.
    EXPECT_EQ(settings->meditationOverviewAppearanceCount(), 1);
}

TEST_F(OverviewTest, ClosingClosesThePlayerOnceAndSaysSo) {
    auto overview = open();
    ASSERT_TRUE(overview);
    // Looked up on the player's screen and not on the overview, because the navigation bar shows
    // the item of the screen on its stack.
    auto close = playerScreen->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(close) << "the close item sits on the screen the user sees";
    overview->closeButtonAction();
    // A second close must have no effect, neither on the player nor in the events.
    overview->closeButtonAction();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(count("conclusion_closed"), 1u);
}

TEST_F(OverviewTest, TheHeaderShowsTheStreakOrAGreetingAndFollowsTheStreak) {
    auto overview = open();
    auto header = child<MeditationOverviewHeaderViewController>(*overview);
    ASSERT_TRUE(header);
    const auto& greetings = MeditationOverviewHeaderViewController::greetingKeys();
    const auto title = header->titleText();
    // Any greeting from the list will do, so the test does not depend on which one was picked.
    EXPECT_TRUE(std::any_of(greetings.begin(), greetings.end(),
                            [&](const auto& key) { return localized(key) == title; }));
    EXPECT_EQ(header->subtitleText(), localized("meditationOverview_headerRegularSubtitle"));
    // The count is grouped with a comma, and the noun is chosen by the same number.
    EXPECT_EQ(header->peopleText(), "1,234 " + localized("people_plural", 1234));

    // The same streak leaves the header alone; a new one is shown.
    header->presenter()->update({});
    // The blank model planted just before works as a marker: a refresh with the streak still at 0
    // must leave it there, whereas a needless rewrite would replace it.
    overview->presenter()->updateHeader();
    EXPECT_EQ(header->presenter()->headerModel(), OverviewHeaderModel{}) << "unchanged streak: not touched";
    streak = 4;
    // This notification goes through the presenter and has to pick up the new streak without the
    // overview being opened again.
    overview->presenter()->listenedContentDidUpdate();
    EXPECT_EQ(header->presenter()->headerModel().streak, 4);
    EXPECT_EQ(header->titleText(), localized("aftersession_youpracticeddays", 4));
}

TEST_F(OverviewTest, ASleepSessionHasNoPeopleLineAndItsOwnSubtitle) {
    // The people count is still 1234 here, so the missing line is due to the sleep session and not
    // to missing data.
    auto overview = open(session(MeditationKind::sleepStory()), PlayerState::sleep);
    auto header = child<MeditationOverviewHeaderViewController>(*overview);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->peopleText(), "");
    EXPECT_EQ(header->subtitleText(), localized("meditationOverview_headerSleepStorySubtitle"));

    // Now a regular session is opened with no count, which leaves the missing number as the reason
    // for the empty line.
    people.reset();
    auto unknown = child<MeditationOverviewHeaderViewController>(*open());
    EXPECT_EQ(unknown->peopleText(), "") << "no count, no people line";
}

TEST_F(OverviewTest, ReviewingRebuildsTheListWithoutTheCardEvenWhenTheStoreDoesNotOpen) {
    auto overview = open();
    auto review = child<MeditationOverviewReviewViewController>(*overview);
    ASSERT_TRUE(review);
    EXPECT_FALSE(review->showsAuthor()) << "no narrator anywhere: the panel holds only its text";
    review->viewModel()->review();
    // The event is recorded as soon as the card is used, before the store has answered.
    EXPECT_EQ(count("rate_us_deeplink"), 1u);
    EXPECT_EQ(events.back().second.at("from"), "afterSession");
    ASSERT_EQ(opens.size(), 1u);
    // Reports that the store did not open. The session still counts as reviewed, and the list is
    // rebuilt without the card.
    opens.front()(false);
    settle();
    EXPECT_TRUE(settings->reviewUsCompleted.wrappedValue());
    EXPECT_EQ(kinds(*overview), (std::vector<Kind>{Kind::header, Kind::mood, Kind::rate, Kind::quote}));
    // Opening counted one and the rebuild after the review counted the second.
    EXPECT_EQ(settings->meditationOverviewAppearanceCount(), 2) << "each build counts an appearance";
}

TEST_F(OverviewTest, AReviewCardWithoutAnAddressDoesNothing) {
    // Has to come before open, which copies the address into the dependencies.
    reviewURL.reset();
    auto review = child<MeditationOverviewReviewViewController>(*open());
    ASSERT_TRUE(review);
    // The card is still there without an address, but using it must not log an event, ask for a
    // page or mark the review as done.
    review->viewModel()->review();
    EXPECT_TRUE(opens.empty());
    EXPECT_EQ(count("rate_us_deeplink"), 0u);
    EXPECT_FALSE(settings->reviewUsCompleted.wrappedValue());
}

TEST(SessionOverviewReview, TheNarratorComesFromTheSessionItsSetOrTheStore) {
    AppDomain::Person store{};
    store.name = "From the store";
    AppDomain::Person voice{};
    voice.name = "Session voice";
    PlayerItem item = session();
    SessionOverviewReviewViewModel::Dependencies dependencies;
    // The closest source wins: a mentor on the session's audio comes before the person from the
    // store, who is used when the session names nobody.
    dependencies.anyPerson = [&] { return std::optional(store); };
    EXPECT_EQ(SessionOverviewReviewViewModel(item, {}, dependencies).courseAuthor()->name, "From the store");
    // The store still offers a person at this point, so the changed name shows which source takes
    // precedence.
    item.audios.push_back(PlayerAudio{.mentor = voice, .length = 600, .audio = std::nullopt});
    EXPECT_EQ(SessionOverviewReviewViewModel(item, {}, dependencies).courseAuthor()->name, "Session voice");
    // With no lookup set and a session without audios there is no author at all, and the empty
    // lookup must not be called.
    dependencies.anyPerson = {};
    EXPECT_FALSE(SessionOverviewReviewViewModel(session(), {}, dependencies).courseAuthor());
}

TEST_F(OverviewTest, TheReminderOfferOpensTheFlowAndFollowsTheDailyReminder) {
    // Set before open, since the factory decides while the stack is being built. The offer takes
    // its place between the rating card and the quote.
    withReminder = true;
    auto overview = open();
    EXPECT_EQ(kinds(*overview), (std::vector<Kind>{Kind::header, Kind::review, Kind::mood, Kind::rate,
                                                   Kind::reminder, Kind::quote}));
    auto offer = child<MeditationOverviewReminderViewController>(*overview);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->titleLabel()->text(), localized("meditationOverview_reminderTitle"));

    // Closed without a reminder: nothing changed, nobody is told.
    offer->presenter()->openReminders();
    // Guards the index below; the recorded delegate is the offer's way to hear that the flow has
    // closed.
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(releases, 1) << "a flow still held is dropped before a new one opens";
    flows[0].lock()->remindersCoordinatorDidClose();
    settle();
    // One release from opening and one from closing.
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(appDataChanges, 0);

    // Saved with a time: the offer says when, and the account's listeners hear of it later.
    reminderTime = foundation::Date::now();
    offer->presenter()->openReminders();
    // The list keeps the first delegate, so the second opening is found at index 1.
    ASSERT_EQ(flows.size(), 2u);
    flows[1].lock()->remindersCoordinatorDidClose();
    // The close call itself must not tell the listeners yet. The count stays at 0 until settle
    // runs the pending work, then becomes 1.
    EXPECT_EQ(appDataChanges, 0);
    settle();
    EXPECT_EQ(appDataChanges, 1);
    EXPECT_EQ(offer->titleLabel()->text(), localized("meditationOverview_reminderSetTitle"));
    // The time text is a fixed string from the fixture, so the check does not depend on the clock
    // or the time zone.
    EXPECT_NE(offer->subtitleLabel()->text().find("07:30"), std::string::npos);
}

}  // namespace
}  // namespace zova

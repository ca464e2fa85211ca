// The opened set's model: what the big button says and plays, which rows are open in an ordered
// set, where the listen-in-order tip stands and for how long, and the hearts.
#include <gtest/gtest.h>

#include "../../Services/ContentItems/CatalogueFixture.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Views/CardSetViews/CardSetContentViewModel.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

using Model = CardSetContentViewModel;

// Models built here share the two stores, so a test can change the listened marks after making a
// model and the model sees the change. The route and dependency callbacks capture this and write
// into the recording members, which the test body then reads.
struct CardSetModelTest : testing::CatalogueTest {
    std::shared_ptr<ListenedContentStore> listened = std::make_shared<ListenedContentStore>();
    std::shared_ptr<FavoritesStore> favorites = std::make_shared<FavoritesStore>();
    // Starts at the clock's epoch and moves only when a test adds to it, so the tip's expiry can
    // be checked to the millisecond without sleeping.
    Model::Clock::time_point now{};
    bool loggedIn = true;
    std::vector<std::pair<std::string, MetricsFrom>> opened;
    std::vector<std::pair<LongLegacyItemId, bool>> favouriteWrites;
    std::vector<std::string> events;
    // The completion of the sign-in the model asked for. A test decides when, and whether, the
    // sign-in ends by calling it.
    std::function<void(bool)> pendingSignIn;

    // Leaves confirmStartOver, resetListened and makeDownloadViewModel unset. Tests that need one
    // of them build their own routes and dependencies.
    std::shared_ptr<Model> model(AppDomain::Card card) {
        CardSetRoutes routes;
        routes.openPlayer = [this](const PlayerItem& item, MetricsFrom from) {
            opened.emplace_back(item.title, from);
        };
        routes.openArticle = [this](const ArticleReaderItem& item, MetricsFrom from) {
            // Both routes record into one list, so the prefix is what tells an opened article from
            // an opened player.
            opened.emplace_back("article " + item.title, from);
        };
        routes.signIn = [this](std::function<void(bool)> done) { pendingSignIn = std::move(done); };
        Model::Dependencies dependencies;
        dependencies.listenedContentStore = listened;
        dependencies.favoritesStore = favorites;
        dependencies.isLoggedIn = [this] { return loggedIn; };
        dependencies.updateFavorite = [this](const LongLegacyItemId& id, bool on) {
            favouriteWrites.emplace_back(id, on);
        };
        dependencies.track = [this](const std::string& event, auto) { events.push_back(event); };
        dependencies.now = [this] { return now; };
        return Model::make(std::move(card), std::move(routes), std::move(dependencies));
    }
};

// The fixture course: "Day one" (calm-1), the article "Why calm" (calm-read) and "Day two",
// which has no ids and so is never listened.
TEST_F(CardSetModelTest, TheBigButtonFollowsWhatIsListened) {
    // The next entry is the first unlistened one, not the number of listened ones: with only
    // "calm-read" marked, entry 0 is still open, so the button says start and points at 0. With
    // both ids marked the next is 2, which has no ids, so this course never completes.
    const struct {
        std::vector<std::string> listenedIds;
        std::string_view titleKey;
        std::string_view symbol;
        std::size_t next;
    } cases[] = {
        {{}, Model::startKey, Model::playSymbol, 0},
        {{"calm-1"}, Model::continueKey, Model::articleSymbol, 1},
        {{"calm-1", "calm-read"}, Model::continueKey, Model::playSymbol, 2},
        {{"calm-read"}, Model::startKey, Model::playSymbol, 0},
    };
    for (const auto& each : cases) {
        // Replaces the earlier marks instead of adding to them. The last case depends on this, as
        // "calm-1" from the case before must no longer count.
        listened->setListenedItemLongIds(each.listenedIds);
        auto subject = model(card("c-course"));
        EXPECT_EQ(subject->playButtonTitleKey(), each.titleKey) << each.listenedIds.size();
        EXPECT_EQ(subject->playButtonSymbol(), each.symbol) << each.listenedIds.size();
        ASSERT_TRUE(subject->nextItem());
        EXPECT_EQ(subject->nextItem()->first, each.next) << each.listenedIds.size();
    }
}

// With no entry left to listen to, the set counts as completed and has no next item. The main
// action then raises the alert even though no confirmStartOver route is set, and opens nothing.
TEST_F(CardSetModelTest, ASetWithoutEntriesIsCompletedAndItsButtonAsksToStartOver) {
    auto subject = model(card("c-session"));
    EXPECT_TRUE(subject->setItems().empty());
    EXPECT_EQ(subject->playButtonTitleKey(), Model::startOverKey);
    EXPECT_EQ(subject->playButtonSymbol(), Model::playSymbol);
    EXPECT_FALSE(subject->nextItem());
    subject->playMainAction();
    EXPECT_TRUE(subject->showingStartOverAlert.get());
    EXPECT_TRUE(opened.empty());
}

// A completed set's big button asks first: cancel leaves everything as it was; yes clears the
// set's listened marks and plays it from its first entry.
TEST_F(CardSetModelTest, StartingOverAsksFirstAndThenPlaysFromTheStart) {
    // Cancel runs first, then yes. The marks are set again in each round because a confirmed reset
    // empties the store.
    for (const bool again : {false, true}) {
        listened->setListenedItemLongIds({"calm-1", "calm-read"});
        opened.clear();
        std::function<void(bool)> answer;
        std::vector<std::vector<LongLegacyItemId>> resets;
        CardSetRoutes routes;
        routes.openPlayer = [this](const PlayerItem& item, MetricsFrom from) {
            opened.emplace_back(item.title, from);
        };
        routes.confirmStartOver = [&](std::function<void(bool)> answered) { answer = std::move(answered); };
        Model::Dependencies dependencies;
        dependencies.listenedContentStore = listened;
        dependencies.favoritesStore = favorites;
        // Clears the marks before calling done, and does both synchronously, so everything that
        // follows a yes has happened by the time answer(again) returns.
        dependencies.resetListened = [&](std::vector<LongLegacyItemId> ids, std::function<void()> done) {
            resets.push_back(ids);
            listened->setListenedItemLongIds({});
            done();
        };
        auto course = card("c-course");
        // Cuts the course to its first two entries. The third has no ids and would keep
        // isCompleted false whatever is marked.
        course.content = AppDomain::Content::course(
            {course.content->courseItems()->at(0), course.content->courseItems()->at(1)});
        auto subject = Model::make(course, std::move(routes), std::move(dependencies));
        ASSERT_TRUE(subject->isCompleted());
        subject->playMainAction();
        ASSERT_TRUE(answer) << "the question is asked";
        EXPECT_TRUE(subject->showingStartOverAlert.get());
        EXPECT_TRUE(opened.empty());
        answer(again);
        EXPECT_FALSE(subject->showingStartOverAlert.get());
        EXPECT_EQ(resets.size(), again ? 1u : 0u);
        ASSERT_EQ(opened.size(), again ? 1u : 0u);
        if (again) {
            EXPECT_EQ(opened.front().second, MetricsFrom::setBigPlayButton);
        }
    }
}

// The set's download covers its audio in play order under the set's id; a set not released
// has none. Without an account a tap asks for a sign-in first and downloads once it is done.
TEST_F(CardSetModelTest, TheSetsDownloadWaitsForAnAccount) {
    MediaDownloader::Dependencies downloads;
    downloads.baseDirectory = foundation::FileManager::dataRoot() / "Media";
    auto downloader = MediaDownloader::make(std::move(downloads));
    std::vector<MediaDownloadViewModel::Model> made;
    auto course = card("c-course");
    auto subject = model(course);
    EXPECT_FALSE(subject->mediaDownloadViewModel()) << "no maker, no download";

    CardSetRoutes routes;
    routes.signIn = [this](std::function<void(bool)> done) { pendingSignIn = std::move(done); };
    // Builds a fresh set of dependencies for each model, while made and downloader are captured by
    // reference and shared, so made counts the requests of all models built from it.
    auto dependenciesWith = [&] {
        Model::Dependencies dependencies;
        dependencies.listenedContentStore = listened;
        dependencies.favoritesStore = favorites;
        dependencies.isLoggedIn = [this] { return loggedIn; };
        dependencies.track = [this](const std::string& event, auto) { events.push_back(event); };
        dependencies.makeDownloadViewModel = [&](MediaDownloadViewModel::Model model) {
            // Copies the request before it is moved into the view model, so the test can still
            // inspect it.
            made.push_back(model);
            return MediaDownloadViewModel::make(std::move(model), downloader);
        };
        return dependencies;
    };
    auto soon = course;
    soon.comingSoon = true;
    // For an unreleased set the maker isn't even called, which is why made stays empty and the
    // later size check can expect exactly one.
    EXPECT_FALSE(Model::make(soon, routes, dependenciesWith())->mediaDownloadViewModel());
    EXPECT_TRUE(made.empty());

    loggedIn = false;
    subject = Model::make(course, routes, dependenciesWith());
    ASSERT_TRUE(subject->mediaDownloadViewModel());
    ASSERT_EQ(made.size(), 1u);
    // get_if gives null when the request holds another alternative, so the assertion has to come
    // before album is dereferenced.
    const auto* album = std::get_if<MediaDownloadViewModel::Album>(&made.front());
    ASSERT_TRUE(album);
    EXPECT_EQ(album->setId, course.documentId);
    EXPECT_EQ(album->urls, AppDomain::mediaURLs(course));
    EXPECT_EQ(subject->mediaDownloadViewModel(), subject->mediaDownloadViewModel()) << "made once";

    subject->downloadTapped();
    ASSERT_TRUE(pendingSignIn) << "a sign-in is asked for";
    EXPECT_TRUE(events.empty());
    // The exchange empties the member before the completion runs, so a new request made from
    // inside it would not be overwritten. The argument is false and loggedIn is still false, yet
    // the download event follows: the end of the sign-in is what counts, not its outcome.
    std::exchange(pendingSignIn, nullptr)(false);
    EXPECT_EQ(events, std::vector<std::string>{"download"});
    subject.reset();
    // The predicate never holds, so the main loop turns for the 50 ms. Work already queued there
    // runs after the model is released but while the downloader and the captured locals still
    // exist.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
}

// The marks change after the model is made and row 1 opens without a new model, so availability is
// worked out at each call. Row 2 stays closed because the article before it is unlistened.
TEST_F(CardSetModelTest, AnOrderedSetOpensARowOnlyAfterTheOneBeforeIt) {
    auto subject = model(card("c-course"));
    EXPECT_TRUE(subject->isAvailable(0));
    EXPECT_FALSE(subject->isAvailable(1));
    EXPECT_FALSE(subject->isAvailable(3)) << "beyond the end";
    listened->setListenedItemLongIds({"calm-1"});
    EXPECT_TRUE(subject->isAvailable(1));
    EXPECT_FALSE(subject->isAvailable(2));

    auto unordered = card("c-course");
    unordered.ordered = false;
    // "calm-read" is still unmarked here, so row 2 would be closed if the set were ordered.
    EXPECT_TRUE(model(unordered)->isAvailable(2));
}

TEST_F(CardSetModelTest, ARowAndTheBigButtonOpenTheirEntryWithTheirSource) {
    listened->setListenedItemLongIds({"calm-1"});
    auto subject = model(card("c-course"));
    // Row 0 is already listened and can still be played again, while the big button skips it and
    // opens entry 1.
    subject->play(subject->setItems()[0], 0, true);
    subject->playMainAction();
    const std::vector<std::pair<std::string, MetricsFrom>> expected{
        {"Day one", MetricsFrom::set}, {"article Why calm", MetricsFrom::setBigPlayButton}};
    EXPECT_EQ(opened, expected);
}

// Playing closed row 2 opens nothing and puts the tip on row 0, the one to listen to first. The
// tip shows at 900 ms and is gone at exactly 1000 ms, so the end of the second is excluded.
TEST_F(CardSetModelTest, ALockedRowShowsTheTipOnTheFirstUnlistenedRowForASecond) {
    auto subject = model(card("c-course"));
    subject->play(subject->setItems()[2], 2, true);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(subject->tipItemIndex.get(), std::optional<std::size_t>(0));
    EXPECT_FALSE(subject->isShowingTip(2));
    now += std::chrono::milliseconds(900);
    EXPECT_TRUE(subject->isShowingTip(0));
    now += std::chrono::milliseconds(100);
    EXPECT_FALSE(subject->isShowingTip(0));
    EXPECT_FALSE(subject->tipItemIndex.get()) << "an old tip is cleared";

    // The first call puts up a new tip, so the second has something to clear. Time doesn't move in
    // between, which rules out expiry as the cause.
    subject->play(subject->setItems()[2], 2, true);
    subject->play(subject->setItems()[0], 0, true);
    EXPECT_FALSE(subject->tipItemIndex.get()) << "a played row clears the tip";
}

TEST_F(CardSetModelTest, AComingSoonSetPlaysNothing) {
    auto soon = card("c-course");
    soon.comingSoon = true;
    auto subject = model(soon);
    // With these marks a released course would say continue, as the big button's third case shows.
    // Coming soon overrides that, and a blocked row gives no tip either.
    listened->setListenedItemLongIds({"calm-1", "calm-read"});
    EXPECT_EQ(subject->playButtonTitleKey(), Model::startKey) << "never start over what is not out yet";
    subject->playMainAction();
    subject->play(subject->setItems()[0], 0, true);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(subject->tipItemIndex.get());
}

TEST_F(CardSetModelTest, AHeartWritesTheNewStateAtOnceOrAfterSignIn) {
    auto subject = model(card("c-course"));
    const auto& first = subject->setItems()[0];
    subject->toggleFavorite(first);
    ASSERT_EQ(favouriteWrites.size(), 1u);
    EXPECT_EQ(favouriteWrites[0].first.longId, std::optional<std::string>("calm-1"));
    // The favorites store starts empty, so the first tap turns the heart on. The updateFavorite
    // callback only records, and the later steps count writes without looking at their flag.
    EXPECT_TRUE(favouriteWrites[0].second);
    EXPECT_EQ(events, std::vector<std::string>{"favorite"});

    loggedIn = false;
    subject->toggleFavorite(first);
    EXPECT_EQ(favouriteWrites.size(), 1u) << "nothing before the sign-in ends";
    ASSERT_TRUE(pendingSignIn);
    // As with the download, a completion called with false still lets the waiting write through.
    pendingSignIn(false);
    EXPECT_EQ(favouriteWrites.size(), 2u);

    subject->toggleFavorite(first);
    // The completion is taken out and called after the model is gone. If it kept the model alive,
    // a third write would appear here.
    auto done = std::move(pendingSignIn);
    subject.reset();
    done(false);
    EXPECT_EQ(favouriteWrites.size(), 2u) << "a released model writes nothing";
}

}  // namespace
}  // namespace zova

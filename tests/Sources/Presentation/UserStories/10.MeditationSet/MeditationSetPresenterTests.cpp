// The meditation set presenter: what a tap on a row, the play-sessions button, a heart and a
// narrator leads to, the listen-in-order tip, and rebuilding while the rows stay shown.
#include <gtest/gtest.h>

#include "MeditationSetFixture.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListView.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

using Kind = MeditationSetSectionData::Kind;

// Records what the presenter asks of its view instead of drawing it. shown and scrolls grow
// together, one entry per showSections call, so the last entry of each describes the same call.
// popView stands for a tip bubble being up: tests set it, and hidePopView is what clears it.
struct FakeView : IMeditationSetView {
    std::vector<std::vector<Kind>> shown;
    std::vector<MeditationSetScroll> scrolls;
    struct Tip {
        std::string text;
        std::optional<foundation::IndexPath> next, firstAvailable;
    };
    std::vector<Tip> tips;
    bool popView = false;

    // Keeps the kinds of the sections in their order and drops the rows, so tests read the rows
    // from the presenter's dataSections().
    void showSections(const std::vector<MeditationSetSectionData>& sections, bool,
                      MeditationSetScroll scroll) override {
        std::vector<Kind> kinds;
        for (const auto& section : sections) kinds.push_back(section.kind);
        shown.push_back(kinds);
        scrolls.push_back(scroll);
    }
    void configureHeader(const std::optional<foundation::URL>&, bool) override {}
    void setNavigationTitle(const std::string&) override {}
    bool showsPopView() const override { return popView; }
    void hidePopView() override { popView = false; }
    // Leaves popView alone, so a test that needs a bubble on screen sets the flag itself.
    void showTip(const std::string& text, bool, const std::optional<foundation::IndexPath>& next,
                 const std::optional<foundation::IndexPath>& firstAvailable) override {
        tips.push_back({text, next, firstAvailable});
    }
};

struct FakeRouter : IMeditationSetRouter {
    std::vector<std::pair<std::string, MetricsFrom>> opened;
    std::vector<std::string> narrators;
    // The sign-in callback is kept and not called, which lets a test look at the state before the
    // sign-in ends and then end it by calling this. A second signIn replaces the first callback.
    std::function<void()> pendingSignIn;
    void openSession(const SetItem& item, MetricsFrom from) override {
        opened.emplace_back(item.title(), from);
    }
    void signIn(std::function<void()> done) override { pendingSignIn = std::move(done); }
    void openNarrator(const AppDomain::Person& person) override { narrators.push_back(person.documentId); }
};

// The stores, the view and the router are shared by all presenters a test makes, so recordings
// from one presenter are still there when the next one runs, unless the test clears them.
struct MeditationSetPresenterTest : ::testing::Test {
    std::shared_ptr<ListenedContentStore> listened = std::make_shared<ListenedContentStore>();
    std::shared_ptr<FavoritesStore> favorites = std::make_shared<FavoritesStore>();
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<FakeRouter> router = std::make_shared<FakeRouter>();
    // Read through a lambda at each question, so changing it also affects presenters that already
    // exist.
    bool anonymous = false;
    std::vector<std::pair<LongLegacyItemId, bool>> favouriteWrites;
    std::vector<std::string> events;

    // Builds a presenter wired to the fakes and loads it. The sections, isAnonymous,
    // updateFavourite and track entries of the passed dependencies are overwritten. Other entries,
    // such as makeDownloadViewModel, stay as the caller set them.
    std::shared_ptr<MeditationSetPresenter> presenter(
        AppDomain::Card card, MeditationSetPresenter::Dependencies dependencies = {}) {
        dependencies.sections = {
            listened, favorites,
            [](const std::string& id) { return std::optional<AppDomain::Person>(testing::narrator(id)); },
            nullptr};
        dependencies.isAnonymous = [this] { return anonymous; };
        dependencies.updateFavourite = [this](const LongLegacyItemId& id, bool on) {
            favouriteWrites.emplace_back(id, on);
        };
        dependencies.track = [this](const std::string& event, auto) { events.push_back(event); };
        auto subject =
            MeditationSetPresenter::make(std::move(card), Theme::dark, router, std::move(dependencies));
        // The view is set before viewDidLoad so that the first showSections is recorded; a test
        // below counts on exactly one entry in shown after this method.
        subject->view = view;
        subject->viewDidLoad();
        return subject;
    }

    // Looks the section up by kind because its index moves: the session list changes place once
    // something has been listened to. The row is not checked against the section's items, which is
    // why tests give rows they know exist. ADD_FAILURE marks the test failed but lets it run on,
    // hence the empty path as a result.
    static foundation::IndexPath rowOf(const MeditationSetPresenter& subject, Kind kind, std::ptrdiff_t row) {
        const auto& sections = subject.dataSections();
        for (std::size_t i = 0; i < sections.size(); ++i)
            if (sections[i].kind == kind) return foundation::IndexPath(row, static_cast<std::ptrdiff_t>(i));
        ADD_FAILURE() << "no section of that kind";
        return {};
    }
};

TEST_F(MeditationSetPresenterTest, RowsPlayWhenOpenAndALockedRowShowsTheTipOnTheSessionToListenNext) {
    listened->setListenedItemLongIds({"s1"});
    auto subject = presenter(testing::meditationCourse(4));
    // With s1 listened, row 0 is done and row 1 is the next in order, so both open; rows 2 and 3
    // are still locked.
    const struct {
        std::ptrdiff_t row;
        bool opens;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& each : cases) {
        // One presenter serves all four cases, so the recordings are emptied or the counts below
        // would add up.
        router->opened.clear();
        view->tips.clear();
        subject->didSelectItem(rowOf(*subject, Kind::setList, each.row), true);
        if (each.opens) {
            ASSERT_EQ(router->opened.size(), 1u) << each.row;
            EXPECT_EQ(router->opened.front(),
                      std::pair("Session " + std::to_string(each.row + 1), MetricsFrom::set));
            EXPECT_TRUE(view->tips.empty());
        } else {
            EXPECT_TRUE(router->opened.empty()) << each.row;
            ASSERT_EQ(view->tips.size(), 1u) << each.row;
            EXPECT_FALSE(view->tips.front().text.empty());
            // The tip points at the first session not yet listened, not at the one before the
            // tapped row: tapping row 3 still gives row 1. The first available row is row 0 in
            // both locked cases.
            EXPECT_EQ(view->tips.front().next, rowOf(*subject, Kind::setList, 1));
            EXPECT_EQ(view->tips.front().firstAvailable, rowOf(*subject, Kind::setList, 0));
        }
    }
}

TEST_F(MeditationSetPresenterTest, ThePlaySessionsButtonPlaysTheSessionToContinueWithItsOwnSource) {
    const struct {
        std::vector<std::string> listened;
        std::string opens;
    } cases[] = {
        {{}, "Session 1"},
        {{"s1", "s2"}, "Session 3"},
        // Everything listened: the first session again.
        {{"s1", "s2", "s3"}, "Session 1"},
    };
    for (const auto& each : cases) {
        listened->setListenedItemLongIds(each.listened);
        router->opened.clear();
        // The test's only reference to this presenter ends with the statement, so the session has
        // to be opened during the call itself.
        presenter(testing::meditationCourse(3))->playSessionsTapped();
        ASSERT_EQ(router->opened.size(), 1u) << each.opens;
        // The source tells this button from a row tap, which reports MetricsFrom::set for the same
        // session.
        EXPECT_EQ(router->opened.front(), std::pair(each.opens, MetricsFrom::setBigPlayButton));
    }
}

TEST_F(MeditationSetPresenterTest, ASetNotOutYetPlaysNothingAndATipUpIsOnlyDismissedByTheHeart) {
    auto course = testing::meditationCourse(2);
    course.comingSoon = true;
    auto subject = presenter(course);
    // A coming-soon set ignores the tap altogether: row 0 would open in an ordinary set, and here
    // it gives neither a session nor a tip.
    subject->didSelectItem(rowOf(*subject, Kind::setList, 0), true);
    subject->playSessionsTapped();
    EXPECT_TRUE(router->opened.empty());
    EXPECT_TRUE(view->tips.empty());

    // Nothing was opened in the first half, so the count of one at the end of the test belongs to
    // this presenter's row tap alone.
    auto open = presenter(testing::meditationCourse(2));
    view->popView = true;
    auto row = MeditationListView::make();
    const auto item = std::get<SetItem>(
        open->rawDataSections()[static_cast<std::size_t>(rowOf(*open, Kind::setList, 0).section)]
            .items.front());
    open->favouriteTapped(item, *row, *open->dataSections()[0].items.front().session());
    EXPECT_FALSE(view->popView);
    // anonymous is false here, so the missing write is due to the tip being up and not to a wait
    // for a sign-in.
    EXPECT_TRUE(favouriteWrites.empty());
    // A row tap while the tip is up hides it and goes on.
    view->popView = true;
    open->didSelectItem(rowOf(*open, Kind::setList, 0), true);
    EXPECT_FALSE(view->popView);
    EXPECT_EQ(router->opened.size(), 1u);
}

TEST_F(MeditationSetPresenterTest, AHeartTogglesTheRowAndTheAccountAfterSignInWhenAnonymous) {
    anonymous = true;
    auto subject = presenter(testing::meditationCourse(2));
    const auto path = rowOf(*subject, Kind::setList, 1);
    // item refers into the presenter's own sections while model is a copy, so item is good only as
    // long as those sections stay in place. Both come from the same path, since the raw and the
    // shown sections share their indices.
    const auto& item = std::get<SetItem>(subject->rawDataSections()[static_cast<std::size_t>(path.section)]
                                             .items[static_cast<std::size_t>(path.item)]);
    const auto model = *subject->dataSections()[static_cast<std::size_t>(path.section)]
                            .items[static_cast<std::size_t>(path.item)]
                            .session();
    auto row = MeditationListView::make();
    // No collection view fills the row in this test, so it gets its model by hand before the heart
    // is tapped.
    row->configure(model);
    subject->favouriteTapped(item, *row, model);
    EXPECT_TRUE(favouriteWrites.empty()) << "waits for the sign-in";
    ASSERT_TRUE(router->pendingSignIn);
    // anonymous stays true, so the write has to follow from the callback and not from asking again
    // whether the user is signed in.
    router->pendingSignIn();
    ASSERT_EQ(favouriteWrites.size(), 1u);
    EXPECT_EQ(favouriteWrites.front().first.longId, "s2");
    EXPECT_TRUE(favouriteWrites.front().second);
    // The fake updateFavourite only records and leaves the favorites store as it was, so the
    // filled heart must come from the presenter changing the row directly.
    EXPECT_TRUE(row->model()->favourite) << "the heart fills at once";
    EXPECT_EQ(events, std::vector<std::string>{"favorite"});
}

TEST_F(MeditationSetPresenterTest, AnAccountChangeRebuildsBehindTheShownRowsAndResetsOnTheOrderSwitch) {
    auto subject = presenter(testing::meditationCourse(3));
    ASSERT_EQ(view->shown.size(), 1u);
    // With nothing listened the session list is the last section; one listened session moves it up
    // to index 1.
    EXPECT_EQ(view->shown.back().back(), Kind::setList);
    listened->setListenedItemLongIds({"s1"});
    subject->accountDidUpdate();
    EXPECT_EQ(subject->state(), MeditationSetPresenter::State::data);
    // Changing the store and updating the account together lead to one new showSections call, not
    // two.
    ASSERT_EQ(view->shown.size(), 2u);
    EXPECT_EQ(view->shown.back()[1], Kind::setList) << "the sessions now come first";
    EXPECT_EQ(view->scrolls.back(), MeditationSetScroll::jumpToTopAndReload);
    // Nothing has changed since the last update, so the section order is the same and the scroll
    // position must be kept.
    subject->accountDidUpdate();
    EXPECT_EQ(view->scrolls.back(), MeditationSetScroll::keep);
}

TEST_F(MeditationSetPresenterTest, ANarratorRowOpensTheNarratorsPageAndOutOfRangeTapsDoNothing) {
    auto subject = presenter(testing::meditationCourse(4));
    // Sessions 1 and 2 belong to p1, and 3 and 4 to p2, since (3+1)/2 and (4+1)/2 both give 2 in
    // integer division. Four sessions thus make two narrator rows, and row 1 is p2.
    subject->didSelectItem(rowOf(*subject, Kind::dictors, 1), true);
    EXPECT_EQ(router->narrators, std::vector<std::string>{"p2"});
    // IndexPath takes the item first and then the section: a section past the end, an item past
    // the end of section 0, and a negative item. The narrator count stays at one from the valid
    // tap above.
    subject->didSelectItem(foundation::IndexPath(0, 99), true);
    subject->didSelectItem(foundation::IndexPath(99, 0), true);
    subject->didSelectItem(foundation::IndexPath(-1, 0), true);
    EXPECT_TRUE(router->opened.empty());
    EXPECT_EQ(router->narrators.size(), 1u);
}

// The set's download needs an account: an anonymous tap asks the router for a sign-in and the
// download starts once it is done; a tap while the hint bubble is up only closes the bubble; a
// sign-in that ends after the screen has gone starts nothing.
TEST_F(MeditationSetPresenterTest, TheDownloadWaitsForTheSignInAndATipUpOnlyClosesIt) {
    MediaDownloader::Dependencies downloads;
    downloads.baseDirectory = foundation::FileManager::dataRoot() / "Media";
    auto downloader = MediaDownloader::make(std::move(downloads));
    std::vector<MediaDownloadViewModel::Model> made;
    // The factory refers to downloader and made, which are declared before the presenters and so
    // outlive them.
    auto withDownload = [&] {
        MeditationSetPresenter::Dependencies dependencies;
        dependencies.makeDownloadViewModel = [&](MediaDownloadViewModel::Model model) {
            made.push_back(model);
            return MediaDownloadViewModel::make(std::move(model), downloader);
        };
        return dependencies;
    };
    anonymous = true;
    auto subject = presenter(testing::meditationCourse(2), withDownload());
    view->popView = true;
    subject->downloadButtonTapped();
    EXPECT_FALSE(view->popView);
    EXPECT_FALSE(router->pendingSignIn) << "the tap only closed the bubble";

    subject->downloadButtonTapped();
    ASSERT_TRUE(router->pendingSignIn);
    EXPECT_TRUE(events.empty());
    // The callback is taken out before it runs, so the later check of pendingSignIn can only be
    // met by a new request from the second presenter.
    std::exchange(router->pendingSignIn, nullptr)();
    EXPECT_EQ(events, std::vector<std::string>{"download"});
    ASSERT_EQ(made.size(), 1u);
    // The download is keyed by the card's documentId, "course-900", and not by its number 900.
    EXPECT_EQ(std::get<MediaDownloadViewModel::Album>(made.front()).setId, "course-900");

    events.clear();
    auto closing = presenter(testing::meditationCourse(2), withDownload());
    closing->downloadButtonTapped();
    ASSERT_TRUE(router->pendingSignIn);
    // The router still holds the sign-in callback when the test lets go of the presenter, so
    // running it next shows that a finished sign-in does nothing for a closed screen.
    closing.reset();
    std::exchange(router->pendingSignIn, nullptr)();
    EXPECT_TRUE(events.empty());
    subject.reset();
    // The condition is never met, so the main loop runs for the full 50 ms and queued work can
    // finish while the locals it may refer to still exist.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace zova

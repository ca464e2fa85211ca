/*
 * Builds the small world the intents service is tested in: card makers, a usual catalogue, and
 * fakes for navigation and account updates. The service gets its collaborators through the
 * dependencies made here, and most of them write into lists on the fixture that the tests then
 * compare. Queued work runs only when a test settles the main queue, and the parked mood check-in
 * work only when a test calls it. After set-up the catalogue is filled but no load has been
 * announced, so a test that wants requests opened must send the updater's notice itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../AppShell/Base/ShellTestSupport.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/Intents/IntentsService.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"

namespace zova::intentstest {

using AppDomain::Card;
using AppDomain::CardType;
using SessionType = SessionDestinationModel::SessionType;

// The title repeats the document id, so a card can be recognised by either. A card without a long
// id cannot be found as the first item of a course or a sound set.
inline Card card(std::string documentId, CardType type, std::optional<std::string> longId = std::nullopt) {
    Card card;
    card.documentId = std::move(documentId);
    card.title = card.documentId;
    card.type = type;
    card.itemLongId = std::move(longId);
    return card;
}

inline Card course(std::string documentId, std::string longId, std::vector<AppDomain::CourseItem> items) {
    auto made = card(std::move(documentId), CardType::course, std::move(longId));
    made.content = AppDomain::Content::course(std::move(items));
    return made;
}

inline AppDomain::CourseItem courseSession(std::string longId) {
    AppDomain::CourseSession session;
    session.itemLongId = std::move(longId);
    return AppDomain::CourseItem::session(std::move(session));
}

// The set itself gets no long id; only its items carry one. Their order matters, since the first
// item decides which card a set opens.
inline Card soundSet(std::string documentId, std::vector<std::string> itemLongIds) {
    auto made = card(std::move(documentId), CardType::soundSet);
    std::vector<AppDomain::SoundSetItem> items;
    // Taken by reference because the ids are moved out of the by-value parameter.
    for (auto& id : itemLongIds) {
        AppDomain::SoundSetItem item;
        item.itemLongId = std::move(id);
        items.push_back(std::move(item));
    }
    made.content = AppDomain::Content::soundSet(std::move(items));
    return made;
}

// The catalogue's usual cards: three stories, a sound, a sound set whose first sound is that
// sound, the white-noise card, and a course (today's practice) whose first session is a card.
inline std::vector<Card> usualCatalogue() {
    // Long ids link the cards. "rain-long" belongs to the sound and is also the set's first item,
    // so the set leads to "rain"; "breath-long" leads from the course to "breath-session" in the
    // same way. "wind-long" has no card of its own.
    return {card("story-a", CardType::bedtimeStory), card("story-b", CardType::bedtimeStory),
            card("story-c", CardType::bedtimeStory), card("rain", CardType::sound, "rain-long"),
            soundSet("forest-set", {"rain-long", "wind-long"}),
            // Kept out of the soundscapes here, so their draw counts only the two above.
            card(std::string(ContentStore::fixedCardDocumentId), CardType::music, "white-long"),
            course("calm-course", "calm-course-long", {courseSession("breath-long")}),
            card("breath-session", CardType::session, "breath-long")};
}

struct FakeNavigation final : INavigationService {
    std::vector<std::shared_ptr<ui::UIViewController>> screens;
    int restores = 0;
    std::vector<MetricsFrom> moodTrackers;
    void add(const std::shared_ptr<INavigationServiceDelegate>&) override {}
    std::vector<std::shared_ptr<ui::UIViewController>> selectedScreens() const override { return screens; }
    // The continuation is queued rather than called, so nothing opens inside the request itself
    // and a test has to settle first. The count goes up before queuing, so it already includes
    // this restore when the card opens.
    void restoreNavigation(std::function<void()> then) override {
        ++restores;
        foundation::DispatchQueue::main()->async(std::move(then));
    }
    void openMoodTracker(MetricsFrom from) override { moodTrackers.push_back(from); }
};

struct FakeUpdater final : IUserAccountUpdater {
    // Held weakly, so registering here does not keep a service alive after a test lets it go.
    std::vector<std::weak_ptr<UserAccountUpdaterDelegate>> delegates;
    void addDelegate(const std::shared_ptr<UserAccountUpdaterDelegate>& delegate) override {
        delegates.push_back(delegate);
    }
    // Plays the end of a load, with an error for a failed one. Delegates that are already gone are
    // skipped.
    void dataLoaded(std::optional<foundation::Error> error = std::nullopt) {
        for (auto& held : delegates)
            if (auto delegate = held.lock()) delegate->appDataSourceDidUpdate(error);
    }
};

struct Opening {
    std::string documentId;
    std::optional<std::string> itemLongId;
    MetricsFrom from;
    // Used just to compare identity with a screen the test holds; it owns nothing.
    ui::UIViewController* screen;
    // The number of restores at the moment of opening, which lets a test tell whether the restore
    // came first.
    int restoresBefore;
};

// The intents service over a catalogue of the test's own, a fake navigation service and
// updater, and a recorded card opening.
struct IntentsTest : ::testing::Test, shelltest::AppFixture {
    // Initialisers run in the order of declaration: the settings must come before the daily store,
    // and both before the content store that is built from them.
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<DailySessionStore> daily = std::make_shared<DailySessionStore>(settings);
    std::shared_ptr<ContentStore> store = std::make_shared<ContentStore>(
        ContentStore::Dependencies{std::make_shared<NewContentStore>(settings),
                                   daily,
                                   std::make_shared<RecommendationsStore>(settings),
                                   std::make_shared<FavoritesStore>(),
                                   std::make_shared<RecentContentStore>(),
                                   std::make_shared<NewContentService>(settings),
                                   {},
                                   {},
                                   {}});
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    std::shared_ptr<FakeUpdater> updater = std::make_shared<FakeUpdater>();
    // Starts as the fixture's window. Tests point it elsewhere or set it to null to change what
    // the service finds.
    std::shared_ptr<ui::UIWindow> keyWindow = window;
    std::vector<Opening> openings;
    std::vector<std::size_t> drawCounts;
    std::size_t nextDraw = 0;
    bool openingSucceeds = true;
    std::vector<std::function<void()>> childCoordinatorWaits;
    // Declared last, so this reference is dropped first at the end of a test, while the members
    // its callbacks reach through this still exist.
    std::shared_ptr<IntentsService> service;

    // Settings, daily practice and catalogue are in place before the service is made, so a plain
    // test starts with onboarding done, a window, one screen and something to open for each kind.
    void SetUp() override {
        settings->set(true, "doneOnboarding");
        daily->setDailyItemLongId("calm-course-long");
        setCatalogue(usualCatalogue());
        navigation->screens = {ui::UIViewController::make()};
        service = IntentsService::make(dependencies());
    }

    IntentsService::Dependencies dependencies() {
        IntentsService::Dependencies made;
        made.userSettings = settings;
        // Reads the member at each call, so a test can swap the window after the service is made.
        made.keyWindow = [this] { return keyWindow; };
        made.contentStore = store;
        made.userAccountUpdater = updater;
        made.navigationService = navigation;
        // The work is parked, not run. A test calls it by hand to play the moment the first child
        // flow appears.
        made.whenChildCoordinatorExists = [this](std::function<void()> work) {
            childCoordinatorWaits.push_back(std::move(work));
        };
        made.openCard = [this](const Card& card, MetricsFrom from,
                               const std::shared_ptr<ui::UIViewController>& screen) {
            openings.push_back({card.documentId, card.itemLongId, from, screen.get(), navigation->restores});
            return openingSucceeds;
        };
        // Returns nextDraw whatever the count is, so a test has to keep it below the number of
        // cards it expects to be drawn from. The recorded count shows how many candidates there
        // were.
        made.drawIndex = [this](std::size_t count) {
            drawCounts.push_back(count);
            return nextDraw;
        };
        return made;
    }

    // Goes through the store's own apply but does not send the updater's notice, so filling the
    // catalogue does not make the service ready.
    void setCatalogue(std::vector<Card> cards) {
        ContentStore::Loaded loaded;
        loaded.cards = std::move(cards);
        store->apply(std::move(loaded));
    }

    std::vector<std::string> openedIds() const {
        std::vector<std::string> ids;
        for (const auto& opening : openings) ids.push_back(opening.documentId);
        return ids;
    }
};

}  // namespace zova::intentstest

// Which page a tab shows, its sections in order with their card sizes, where a tap goes, and
// the layout of the home screen's collapsing header.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainHeaderCollapse.hpp"
#include "Presentation/UserStories/8.Main/Views/PageCollectionViewModel.hpp"
#include "Presentation/UserStories/8.Main/Views/PageSectionMetrics.hpp"
#include "foundation/RunBlocking.hpp"

using namespace zova;
using namespace zova::catalogue;

namespace {

// Stands in for the real router: every call is appended to a list, so a test can check both how
// many taps came through and what each one carried.
struct RecordingRouter final : IPageCollectionRouter {
    std::vector<std::tuple<std::string, MetricsFrom, int>> cards;
    std::vector<std::int64_t> sections;
    std::vector<int> gifts;
    // A card is kept by its documentId and the presentation as a plain int, so a whole call
    // compares as one tuple. The expand info is left unnamed and is not recorded.
    void openCard(const Card& card, MetricsFrom from, CardPresentation presentation,
                  std::shared_ptr<CardExpandInfo>) override {
        cards.emplace_back(card.documentId, from, static_cast<int>(presentation));
    }
    void openSection(const Section& section) override { sections.push_back(section.id); }
    void openGiftSharing(int source) override { gifts.push_back(source); }
};

// Walks the page's sections in their stored order and keeps the ids of those for which the model
// returns at least one card. A missing page also gives an empty list, so a caller that must tell
// the two apart has to look at page() itself.
std::vector<std::int64_t> shownSectionIds(const PageCollectionViewModel& model) {
    std::vector<std::int64_t> ids;
    const auto page = model.page();
    if (!page) return ids;
    for (const auto& section : page->sections)
        if (!model.cards(section).empty()) ids.push_back(section.id);
    return ids;
}

TEST(PageCollection, EachShippedPageShowsItsSectionsWithCardsInOrder) {
    AppConfiguration::setLanguage(Language::english);
    Stores stores;
    // The fetch is waited for here, up to 20 seconds, because the models below read their pages
    // from this store. The assertion stops the test early, since without loaded content each case
    // would fail for the same reason.
    auto loaded = foundation::runBlocking(stores.content->fetchContent(FetchPolicy::bundleOnly()),
                                          std::chrono::seconds(20));
    ASSERT_TRUE(loaded);
    auto router = std::make_shared<RecordingRouter>();
    // A new user: no recent, favourite or recommended cards and no practice of the day yet, so
    // only the sections with cards of their own (or the fixed SOS list) show.
    const std::vector<std::pair<int, std::vector<std::int64_t>>> cases{
        {0, {4, 5}},
        {1, {401, 402, 403, 404}},
        {2, {301, 302, 303}},
        {3, {201, 202, 204, 205, 206, 207}},
        {4, {501, 502, 503, 504}},
        {5, {601, 602, 603}},
        {6, {701, 702, 703}},
    };
    for (const auto& [tab, ids] : cases) {
        // The tab number alone picks the page here: the context is left at its defaults and no
        // slug is set.
        PageCollectionViewModel model(tab, {}, router, stores.content);
        EXPECT_EQ(shownSectionIds(model), ids) << "tab " << tab;
    }
    // Tab 7 lies past the last tab that has a page of its own, so the model has no page key. A
    // slug could still name a page, as the next test shows, but none is set.
    PageCollectionViewModel none(7, {}, router, stores.content);
    EXPECT_FALSE(none.pageKey.get());
    EXPECT_FALSE(none.page()) << "no key, no slug, no page";
}

TEST(PageCollection, HomeIsBuiltFromTheUsersStoresAndOtherKeysReadStoredPages) {
    Stores stores;
    // The stored home page has the documentId "h" under the key "home", so the documentId of the
    // page that comes back tells whether it was read from the store or built by the model.
    stores.content->apply(
        {{},
         {card("a", CardType::session), card("b", CardType::bedtimeStory)},
         {},
         {page("h", "home", {section(9, {"a"})}), page("s", "sounds", {section(7, {"b"})})}});
    auto router = std::make_shared<RecordingRouter>();
    PageCollectionViewModel home(0, {.tabBarPage = 0, .isHome = true}, router, stores.content);
    EXPECT_EQ(home.page()->documentId, "home") << "the delivered home page is never read";
    // Tab 1 stands for the key "sounds", and the lookup by that key returns the stored page "s".
    PageCollectionViewModel sounds(1, {}, router, stores.content);
    EXPECT_EQ(sounds.page()->documentId, "s");
    // With no key for tab 7 the slug decides, and "s" finds the page with that documentId.
    PageCollectionViewModel bySlug(7, {}, router, stores.content);
    bySlug.slug.set("s");
    EXPECT_EQ(bySlug.page()->documentId, "s");
    // The slug changes on a model that has already resolved a page, so page() must look again and
    // not hold on to the earlier result.
    bySlug.slug.set("missing");
    EXPECT_FALSE(bySlug.page());
}

TEST(PageCollection, ACardTapReachesTheRouterWithTheSourceOfItsSection) {
    using Special = SectionSpecial;
    struct Case {
        // Empty for an ordinary section, whose source then depends on the tab.
        std::optional<Special> special;
        int tab;
        MetricsFrom from;
    };
    // A special section names its own source: recommendations on tab 3 give recommendedSets and
    // not the library source of that tab. Without a special the tab decides, and tab 7, which has
    // no page key, falls back to library just as tab 3 does.
    const std::vector<Case> cases{
        {Special::dailyPractice, 0, MetricsFrom::meditationOfTheDay},
        {Special::recommendations, 3, MetricsFrom::recommendedSets},
        {Special::sos, 0, MetricsFrom::sosMeditationsMain},
        {Special::newlyAdded, 1, MetricsFrom::newSets},
        {Special::favorites, 0, MetricsFrom::favorites},
        {Special::recents, 0, MetricsFrom::recentlyListenedSets},
        {std::nullopt, 0, MetricsFrom::home},
        {std::nullopt, 1, MetricsFrom::music},
        {std::nullopt, 2, MetricsFrom::sleepStory},
        {std::nullopt, 3, MetricsFrom::library},
        {std::nullopt, 4, MetricsFrom::alcohol},
        {std::nullopt, 5, MetricsFrom::smoking},
        {std::nullopt, 6, MetricsFrom::gambling},
        {std::nullopt, 7, MetricsFrom::library},
    };
    for (const auto& each : cases) {
        // A new router for each case keeps the count at exactly one card.
        auto router = std::make_shared<RecordingRouter>();
        // No content store is passed: the source follows from the tab and the tapped section
        // alone.
        PageCollectionViewModel model(each.tab, {}, router, nullptr);
        auto tapped = section(1, {"x"});
        tapped.special = each.special;
        model.openCard(card("x", CardType::session), tapped);
        ASSERT_EQ(router->cards.size(), 1u);
        // The last element is the presentation as an integer, the same for each source and tab.
        EXPECT_EQ(router->cards[0], std::make_tuple(std::string("x"), each.from, 4)) << "tab " << each.tab;
    }
    auto router = std::make_shared<RecordingRouter>();
    PageCollectionViewModel model(0, {}, router, nullptr);
    model.openSection(section(12, {}));
    model.openGiftSharing();
    EXPECT_EQ(router->sections, std::vector<std::int64_t>{12});
    // The caller passes no source for gift sharing; the model supplies this one itself.
    EXPECT_EQ(router->gifts, std::vector<int>{6});
}

TEST(PageCollection, TheContextPacksIntoOneIntegerAndSetsTheTopInset) {
    const PageCollectionContext context{.tabBarPage = 3, .isHome = true, .isGradientOn = true};
    // The page takes the low bits, isHome is bit 8 and isGradientOn is bit 16, so this context
    // packs to 3 + 256 + 65536 = 65795. Moving a field breaks this line even if packing and
    // unpacking still agree with each other.
    EXPECT_EQ(context.packed(), 3u | 1u << 8 | 1u << 16);
    EXPECT_EQ(PageCollectionContext::unpacked(context.packed()), context);
    // A custom inset is returned as it stands, on a phone or a tablet. Without one the page and
    // the device decide: page 8 gets 32 on a phone and 48 on a tablet, while page 2 gets 20 on a
    // phone.
    const std::vector<std::tuple<std::optional<ui::CGFloat>, std::uint8_t, bool, ui::CGFloat>> cases{
        {148, 0, false, 148},         {176, 0, true, 176},         {std::nullopt, 8, false, 32},
        {std::nullopt, 2, false, 20}, {std::nullopt, 8, true, 48},
    };
    for (const auto& [custom, page, pad, inset] : cases)
        EXPECT_EQ(PageCollectionViewModel::topInset(custom, {.tabBarPage = page}, pad), inset) << int(page);
}

TEST(PageSectionMetrics, CardSizesForEachLayoutOnAPhoneAndATablet) {
    struct Case {
        std::optional<std::string> layout;
        ui::CGFloat width;
        bool pad;
        ui::CGSize cover;
        // Zero for the sideways layouts, which have no fixed number of columns.
        int columns;
    };
    // The phone sizes fit side insets of 24 and gaps of 12: 390 - 48 = 342, a grid card is (342 -
    // 12) / 2 = 165, and a small carousel card is (342 - 24) / 2.5 = 127.2. The tablet sizes fit
    // insets of 36 and gaps of 16: 820 - 72 = 748, (748 - 48) / 4 = 175 and (748 - 80) / 5.5.
    // Landscape heights are 9/16 of the width and portrait ones 4/3, to the nearest whole point:
    // 366 gives 206.
    const std::vector<Case> cases{
        {"carousel", 390, false, {220, 220}, 0},
        {"carouselSmall", 390, false, {127.2, 127.2}, 0},
        {"landscapeList", 390, false, {342, 192}, 1},
        {"portraitGrid", 390, false, {165, 220}, 2},
        {"squareGrid", 390, false, {165, 165}, 2},
        {std::nullopt, 390, false, {220, 220}, 0},
        {"unknown", 390, false, {220, 220}, 0},
        {"carousel", 820, true, {200, 200}, 0},
        {"carouselSmall", 820, true, {668 / 5.5, 668 / 5.5}, 0},
        {"landscapeList", 820, true, {366, 206}, 2},
        {"portraitGrid", 820, true, {175, 233}, 4},
        {"squareGrid", 820, true, {175, 175}, 4},
    };
    for (const auto& each : cases) {
        // The layout goes in by name, so the fallback is covered too: a missing or unknown name
        // must end up with the carousel's sizes.
        const auto metrics = PageSectionMetrics::make(sectionLayout(each.layout), each.width, each.pad);
        const auto label = each.layout.value_or("<none>") + " at " + std::to_string(int(each.width));
        // Sizes such as 668 / 5.5 have no exact binary value, hence the small tolerance.
        EXPECT_NEAR(metrics.coverSize.width, each.cover.width, 1e-9) << label;
        EXPECT_NEAR(metrics.coverSize.height, each.cover.height, 1e-9) << label;
        EXPECT_EQ(metrics.columns, each.columns) << label;
    }
    EXPECT_EQ(PageSectionMetrics::make(SectionLayout::squareGrid, 10, false).coverSize.width, 0)
        << "a page narrower than its insets gives empty cards, never negative ones";
}

TEST(MainHeaderCollapse, TheHeaderFollowsTheOffset) {
    const ui::CGSize root{390, 844};
    constexpr ui::CGFloat header = 140;
    constexpr ui::CGFloat inset = 47;
    struct Case {
        ui::CGFloat offset;
        bool pad;
        std::optional<ui::CGFloat> topInset;
        ui::CGFloat height;
        // Empty when the header's alpha is not to be set at all, which differs from an alpha of 0.
        std::optional<ui::CGFloat> alpha;
        ui::CGFloat backgroundY;
    };
    // The height is the resting offset, 148 on a phone and 176 on a tablet, less the current
    // offset: -3 gives 151 and 400 gives -252, so it is not clamped. The fade starts at 148 - 140
    // = 8 and lasts one top inset: at 31.5 it is 1 - 23.5 / 47 = 0.5, and at 55 it reaches 0. A
    // zero, negative or missing inset leaves no distance to fade over, so there is no alpha.
    const std::vector<Case> cases{
        {148, false, inset, 0, 0, -30},
        {176, true, inset, 0, 0, -30},
        {-3, false, inset, 151, 1, 121},
        {-200, false, inset, 348, 1, 318},
        {148 - header + 23.5, false, inset, 116.5, 0.5, 86.5},
        {148 - header + inset, false, inset, 93, 0, 63},
        {400, false, inset, -252, 0, -282},
        {100, false, 0, 48, std::nullopt, 18},
        {100, false, -5, 48, std::nullopt, 18},
        {100, false, std::nullopt, 48, std::nullopt, 18},
    };
    for (const auto& each : cases) {
        const auto collapse = MainHeaderCollapse::at(each.offset, each.pad, header, each.topInset, root);
        EXPECT_DOUBLE_EQ(collapse.headerContainerHeight, each.height) << each.offset;
        // Presence is asserted first, so the alpha is read below only when both sides have one.
        ASSERT_EQ(collapse.headerAlpha.has_value(), each.alpha.has_value()) << each.offset;
        if (each.alpha) {
            EXPECT_NEAR(*collapse.headerAlpha, *each.alpha, 1e-9) << each.offset;
        }
        // The background keeps the root's size and merely moves: its y is the container height
        // less 30, so 151 gives 121. The top strip starts at the same point and must move with it.
        EXPECT_EQ(collapse.backgroundFrame, (ui::CGRect{{0, each.backgroundY}, root})) << each.offset;
        EXPECT_EQ(collapse.backgroundTopFrame, (ui::CGRect{{0, each.backgroundY}, {384, 30}})) << each.offset;
    }
}

}  // namespace

#include "Presentation/UserStories/8.Main/Controller/MainViewController.hpp"
#include "Presentation/UserStories/8.Main/Controller/SectionAssembly.hpp"

namespace {

// "See all": the section's own screen shows its cards in a grid under its title in the bar,
// with no header of its own to open it once more.
TEST(SectionScreen, EveryCardOfTheSectionInAGridUnderItsTitle) {
    AppConfiguration::setLanguage(Language::english);
    Stores stores;
    ASSERT_TRUE(foundation::runBlocking(stores.content->fetchContent(FetchPolicy::bundleOnly()),
                                        std::chrono::seconds(20)));
    auto router = std::make_shared<RecordingRouter>();
    // This model supplies the section to open and later serves as the yardstick for the cards its
    // own screen shows.
    PageCollectionViewModel tab(1, {}, router, stores.content);
    const auto page = tab.page();
    ASSERT_TRUE(page && !page->sections.empty());
    // A reference into page, which therefore has to stay alive until the end of the test.
    const auto& shown = page->sections.front();
    ASSERT_TRUE(shown.title);

    auto navigation = SectionAssembly::build(shown, {router, stores.content, nullptr});
    // The cast gives null if the stack's top screen is of another kind, and the next assertion
    // stops on it.
    auto screen = std::dynamic_pointer_cast<PageCollectionHostingController>(navigation->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title, *shown.title);
    const auto& model = screen->typedRootView()->viewModel;
    const auto own = model->page();
    ASSERT_TRUE(own && own->sections.size() == 1u);
    // The title now stands in the navigation bar, so the copy of the section on this screen must
    // have lost its own.
    EXPECT_FALSE(own->sections.front().title);
    // More than zero columns means a grid, since the sideways layouts report zero.
    EXPECT_GT(PageSectionMetrics::make(sectionLayout(own->sections.front().layout), 390, false).columns, 0);
    // Compares the whole list, so the order of the cards counts as well as their number.
    EXPECT_EQ(model->cards(own->sections.front()), tab.cards(shown));
    // A tap on this screen goes through its own model yet has to reach the router that was handed
    // to the assembly.
    model->openCard(model->cards(own->sections.front()).front(), own->sections.front());
    EXPECT_EQ(router->cards.size(), 1u);

    // Layouts that are already grids keep their name, while the sideways ones and a missing layout
    // become squareGrid.
    const std::vector<std::pair<std::optional<std::string>, std::string>> layouts{
        {std::nullopt, "squareGrid"},
        {"carousel", "squareGrid"},
        {"carouselSmall", "squareGrid"},
        {"portraitGrid", "portraitGrid"},
        {"landscapeList", "landscapeList"}};
    for (const auto& [layout, grid] : layouts) {
        Section section;
        section.layout = layout;
        EXPECT_EQ(SectionAssembly::gridded(section).layout, grid) << layout.value_or("none");
    }
}

}  // namespace

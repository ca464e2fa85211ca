// The meditation set's sections: their order before and after the first session was listened,
// the reset when the order switches, the listen-in-order locks, a set not out yet, the about
// section and the narrators.
#include <gtest/gtest.h>

#include "MeditationSetFixture.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetDataSourceFactory.hpp"

namespace zova {
namespace {

using Kind = MeditationSetSectionData::Kind;
using Availability = MeditationAvailability;

// Holds the three results of one build, with helpers that reduce the sections to what a test
// compares.
struct Built {
    std::vector<MeditationSetSectionData> sections;
    std::vector<MeditationSetRawSectionData> raw;
    bool reset = false;

    std::vector<Kind> kinds() const {
        std::vector<Kind> kinds;
        for (const auto& section : sections) kinds.push_back(section.kind);
        return kinds;
    }
    // Returns a pointer into this object's own sections, valid only while the object lives and the
    // vector is unchanged. A kind that was not built gives nullptr.
    const MeditationSetSectionData* section(Kind kind) const {
        for (const auto& section : sections)
            if (section.kind == kind) return &section;
        return nullptr;
    }
    std::vector<Availability> availabilities() const {
        std::vector<Availability> result;
        // Without a session list the result is empty. Items in that list must hold a session,
        // because the pointer is dereferenced without a check.
        if (const auto* list = section(Kind::setList))
            for (const auto& item : list->items) result.push_back(item.session()->availabilityStatus);
        return result;
    }
};

// The stores are shared with the factory, so a test changes them between two builds and sees the
// effect in the second.
struct MeditationSetFactoryTest : ::testing::Test {
    std::shared_ptr<ListenedContentStore> listened = std::make_shared<ListenedContentStore>();
    std::shared_ptr<FavoritesStore> favorites = std::make_shared<FavoritesStore>();
    // The lookup reads this list through this at call time, so a test may replace it after the
    // factory exists. The list and the stores are declared before the factory because its
    // initialiser uses them.
    std::vector<std::string> knownPeople{"p1", "p2", "p3"};
    MeditationSetDataSourceFactory factory{{
        .listenedContentStore = listened,
        .favoritesStore = favorites,
        .person = [this](const std::string& id) -> std::optional<AppDomain::Person> {
            // An id that is not in the list gives no person, which is how tests produce an unknown
            // narrator.
            if (std::find(knownPeople.begin(), knownPeople.end(), id) == knownPeople.end())
                return std::nullopt;
            return testing::narrator(id);
        },
        .impact = nullptr,
    }};

    // The result is read straight after the call, so this relies on makeSections running its
    // callback before it returns.
    Built build(const AppDomain::Card& card) {
        Built built;
        factory.makeSections(card, Theme::dark, [&built](auto sections, auto raw, bool reset) {
            built = {std::move(sections), std::move(raw), reset};
        });
        return built;
    }
};

// Listening to the first session moves the session list ahead of the description. Listening to s2
// alone does not, and neither does s1 when the first session is a sleep story or a breathing.
TEST_F(MeditationSetFactoryTest, SectionsComeInTheOrderOfWhatIsListened) {
    const struct {
        const char* name;
        std::vector<std::string> listened;
        std::optional<std::string> firstSpecial;
        std::vector<Kind> kinds;
    } cases[] = {
        {"nothing listened",
         {},
         std::nullopt,
         {Kind::playSession, Kind::setDescription, Kind::dictors, Kind::setList}},
        {"first session listened",
         {"s1"},
         std::nullopt,
         {Kind::playSession, Kind::setList, Kind::setDescription, Kind::dictors}},
        {"a later session only",
         {"s2"},
         std::nullopt,
         {Kind::playSession, Kind::setDescription, Kind::dictors, Kind::setList}},
        // A sleep story first keeps the description first even once listened.
        {"sleep story listened",
         {"s1"},
         "sleepStory",
         {Kind::playSession, Kind::setDescription, Kind::dictors, Kind::setList}},
        // A breathing first session has no narrators section.
        {"breathing", {"s1"}, "breathing", {Kind::playSession, Kind::setDescription, Kind::setList}},
    };
    for (const auto& each : cases) {
        listened->setListenedItemLongIds(each.listened);
        // The factory remembers what it showed last, so each case gets a new one. Its lookup knows
        // every id, which keeps the narrators from vanishing for lack of a person.
        MeditationSetDataSourceFactory fresh{
            {listened, favorites,
             [](const std::string& id) { return std::optional<AppDomain::Person>(testing::narrator(id)); }}};
        Built built;
        fresh.makeSections(testing::meditationCourse(4, true, each.firstSpecial), Theme::dark,
                           [&built](auto sections, auto raw, bool reset) {
                               built = {sections, raw, reset};
                           });
        EXPECT_EQ(built.kinds(), each.kinds) << each.name;
        // The raw sections must run parallel to the built ones; equal sizes are asserted first
        // because the loop uses one index for both.
        ASSERT_EQ(built.raw.size(), built.sections.size()) << each.name;
        for (std::size_t i = 0; i < built.sections.size(); ++i)
            EXPECT_EQ(built.raw[i].items.size(), built.sections[i].items.size()) << each.name;
    }
}

// A reset is wanted exactly when the same card changes from the default order to sessions first.
// The first build has nothing to compare with, the second changes the order, and the third repeats
// it.
TEST_F(MeditationSetFactoryTest, SwitchingToSessionsFirstResetsTheScreenOnce) {
    const auto course = testing::meditationCourse(3);
    EXPECT_FALSE(build(course).reset);
    listened->setListenedItemLongIds({"s1"});
    EXPECT_TRUE(build(course).reset);
    EXPECT_FALSE(build(course).reset);

    // Another card's first build never resets, even after this one showed its default order.
    listened->setListenedItemLongIds({});
    build(course);
    listened->setListenedItemLongIds({"s1"});
    auto other = course;
    // Everything but the id stays equal, so the id alone must be what separates the two cards.
    other.documentId = "course-other";
    EXPECT_FALSE(build(other).reset);
}

// A row is open when every row before it has been listened to. With s1 and s2 heard, rows 1 to 3
// are open and 4 and 5 are locked.
TEST_F(MeditationSetFactoryTest, AnOrderedSetLocksEveryRowAfterTheFirstNotListened) {
    const auto A = Availability::available;
    const auto B = Availability::notAvailableBought;
    const struct {
        bool ordered;
        std::vector<std::string> listened;
        std::vector<Availability> rows;
    } cases[] = {
        {true, {}, {A, B, B, B, B}},
        {true, {"s1", "s2"}, {A, A, A, B, B}},
        // A row listened out of order does not open the ones after the first gap.
        {true, {"s1", "s4"}, {A, A, B, B, B}},
        {true, {"s1", "s2", "s3", "s4", "s5"}, {A, A, A, A, A}},
        {false, {}, {A, A, A, A, A}},
    };
    for (const auto& each : cases) {
        listened->setListenedItemLongIds(each.listened);
        EXPECT_EQ(build(testing::meditationCourse(5, each.ordered)).availabilities(), each.rows)
            << each.ordered << " " << each.listened.size();
    }
}

// The first session is marked as listened on purpose: the rows must hide that, while the button,
// although disabled, still takes its continue state from it.
TEST_F(MeditationSetFactoryTest, ASetNotOutYetHasEveryRowAndItsButtonDisabled) {
    listened->setListenedItemLongIds({"s1"});
    auto course = testing::meditationCourse(3);
    course.comingSoon = true;
    const auto built = build(course);
    // The section pointer leads into built, which therefore has to stay alive throughout the loop.
    for (const auto& item : built.section(Kind::setList)->items) {
        EXPECT_FALSE(item.session()->isEnabled);
        EXPECT_FALSE(item.session()->listened);
        EXPECT_EQ(item.session()->availabilityStatus, Availability::notAvailable);
    }
    const auto& button = std::get<PlaySessionsSetListView::ConfigurationModel>(
        built.section(Kind::playSession)->items.front().value);
    EXPECT_FALSE(button.isEnabled);
    EXPECT_EQ(button.state, PlaySessionsSetListView::PlaySessionState::continue_);
}

// Row numbers start at 1 while the index starts at 0, so the favourite s2 sits at index 1 with
// number 2, and the last mark falls on index 2.
TEST_F(MeditationSetFactoryTest, RowsCarryNumbersLengthsHeartsAndTheLastMark) {
    favorites->setFavoriteItemLongIds({"s2"});
    const auto built = build(testing::meditationCourse(3));
    const auto& rows = built.section(Kind::setList)->items;
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i].session();
        EXPECT_EQ(row.number, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(row.isLast, i == 2);
        EXPECT_EQ(row.favourite, i == 1);
        ASSERT_TRUE(row.subtitle);
        // Looks for the digit alone, which leaves the wording around the length free to differ by
        // language.
        EXPECT_NE(row.subtitle->find('5'), std::string::npos) << *row.subtitle;
    }
}

// The section appears only for a description that is present, not empty and different from the
// subtitle. "Six steps" under the subtitle "Six steps" would say the same thing twice; with no
// subtitle, any text will do.
TEST_F(MeditationSetFactoryTest, TheAboutSectionNeedsADescriptionOfItsOwn) {
    const struct {
        std::optional<std::string> description;
        std::optional<std::string> subtitle;
        bool shown;
    } cases[] = {
        {"Learn to sit.", "Six steps", true}, {"Six steps", "Six steps", false},     {"", "Six steps", false},
        {std::nullopt, std::nullopt, false},  {"Learn to sit.", std::nullopt, true},
    };
    for (const auto& each : cases) {
        auto course = testing::meditationCourse(2);
        course.description = each.description;
        course.subtitle = each.subtitle;
        EXPECT_EQ(build(course).section(Kind::setDescription) != nullptr, each.shown)
            << each.description.value_or("(none)");
    }
}

// Six sessions give each known narrator one entry. The person p2 is missing from the lookup and is
// skipped without leaving a gap or an empty entry.
TEST_F(MeditationSetFactoryTest, NarratorsAreListedOnceInTheOrderTheyFirstSpeakAndUnknownOnesLeftOut) {
    knownPeople = {"p1", "p3"};
    const auto built = build(testing::meditationCourse(6));
    const auto* section = built.section(Kind::dictors);
    ASSERT_TRUE(section);
    std::vector<std::string> names;
    for (const auto& item : section->items)
        names.push_back(std::get<DictorDescriptionListView::ConfigurationModel>(item.value).title);
    EXPECT_EQ(names, (std::vector<std::string>{"Narrator p1", "Narrator p3"}));
    // When nobody can be looked up, the whole section is left out instead of being shown empty.
    knownPeople.clear();
    EXPECT_EQ(build(testing::meditationCourse(6)).section(Kind::dictors), nullptr);
}

// Equality here is narrower than comparing every field, and the hash has to agree with it, since
// equal values must hash alike for hashed containers to work.
TEST_F(MeditationSetFactoryTest, ItemsAndSectionsCompareByWhatTheScreenRedraws) {
    using Button = PlaySessionsSetListView::ConfigurationModel;
    const MeditationSetFeedItem start{Button{.title = "A"}};
    const MeditationSetFeedItem startOther{Button{.title = "B"}};
    const MeditationSetFeedItem going{
        Button{.title = "A", .state = PlaySessionsSetListView::PlaySessionState::continue_}};
    // The two buttons differ in title alone and count as equal, whereas a different state makes
    // them unequal.
    EXPECT_EQ(start, startOther);
    EXPECT_EQ(std::hash<MeditationSetFeedItem>{}(start), std::hash<MeditationSetFeedItem>{}(startOther));
    EXPECT_NE(start, going);

    MeditationListCellModel row{.title = "Session 1"};
    // Being enabled and the theme do not take part in a row's comparison, but the heart does, so a
    // changed favourite gives a different item.
    auto dimmed = row;
    dimmed.isEnabled = false;
    dimmed.theme = Theme::system;
    EXPECT_EQ(MeditationSetFeedItem{row}, MeditationSetFeedItem{dimmed});
    dimmed.favourite = true;
    EXPECT_NE(MeditationSetFeedItem{row}, MeditationSetFeedItem{dimmed});

    // One section holds an item and the other none, yet they are equal: items take no part in
    // comparing sections, so a change inside one has to be found by comparing the items
    // themselves.
    const MeditationSetSectionData about{.kind = Kind::setDescription, .title = "About", .items = {start}};
    const MeditationSetSectionData aboutOther{.kind = Kind::setDescription, .title = "About", .items = {}};
    EXPECT_EQ(about, aboutOther);
    EXPECT_EQ(std::hash<MeditationSetSectionData>{}(about),
              std::hash<MeditationSetSectionData>{}(aboutOther));
}

}  // namespace
}  // namespace zova

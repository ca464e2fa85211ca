// The narrator picker's cards and the meaning of its taps and scrolls.
#include <gtest/gtest.h>

#include "Presentation/UserStories/10.MeditationSet/Presenter/DictorsItemsDataSourceFactory.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using Event = DictorsItemsDataSourceFactory::DictorChosenType;

// Only the id and the name are filled in; the remaining fields of the person keep their defaults.
AppDomain::Person narrator(const std::string& id, const std::string& name) {
    AppDomain::Person person;
    person.documentId = id;
    person.name = name;
    return person;
}

// The media id joins narrator and minutes, as in "anna5", so no two recordings in these tests
// share one unless both match.
PlayerAudio recording(const AppDomain::Person& person, std::int64_t minutes) {
    PlayerAudio audio;
    audio.mentor = person;
    audio.length = minutes;
    audio.audio =
        AppDomain::Media{1, person.documentId + std::to_string(minutes), "https://media.zova.test/a.mp3"};
    return audio;
}

const auto anna = narrator("anna", "Anna");
const auto tom = narrator("tom", "Tom");

// Anna comes first and Tom second, which gives them the indexes 0 and 1 used throughout. Tom has 5
// and 15 minutes but no 10, so switching from Anna's 10 minutes cannot find an equal length.
PlayerItem session(MeditationKind kind = MeditationKind::regular()) {
    PlayerItem item;
    item.title = "Calm";
    item.kind = kind;
    item.audios = {recording(anna, 5), recording(anna, 10), recording(tom, 5), recording(tom, 15)};
    return item;
}

// Chosen recordings are noted by length alone. That is enough here, because 15 minutes exists only
// among Tom's recordings.
struct Output : IDictorsItemsDataSourceOutput {
    std::vector<std::size_t> scrolls;
    std::vector<std::string> names;
    std::vector<std::int64_t> chosen;
    int activeTaps = 0;
    void scrollToActiveDictor(std::size_t index) override { scrolls.push_back(index); }
    void showDictorName(const std::string& name) override { names.push_back(name); }
    void didTapActiveDictor(const PlayerAudio&) override { ++activeTaps; }
    void chooseDictorAudio(const PlayerAudio& audio) override { chosen.push_back(audio.length); }
};

// The manual clock holds back work put off to a later turn, so a test can look at the output
// before and after it runs.
struct Fixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<DictorsItemsDataSourceFactory> factory =
        std::make_shared<DictorsItemsDataSourceFactory>();
    std::shared_ptr<Output> output = std::make_shared<Output>();
    Fixture() { factory->output = output; }
};

// The session has four recordings by two people, so a narrated kind must give two cards, not four.
TEST_F(Fixture, OnlyNarratedKindsGetCardsEachNarratorOnce) {
    const std::pair<MeditationKind, bool> kinds[] = {
        {MeditationKind::regular(), true},     {MeditationKind::sleepStory(), true},
        {MeditationKind::tutorial(), true},    {MeditationKind::music(), false},
        {MeditationKind::soundscape(), false}, {MeditationKind::breathing(), false},
        {MeditationKind::timed(600), false},   {MeditationKind::soundscapeMeditation(), false},
    };
    for (const auto& [kind, picker] : kinds) {
        const auto sections = factory->makeSections(PlayerState::default_, session(kind));
        ASSERT_EQ(sections.size(), picker ? 1u : 0u) << kind.rawValue();
        if (!picker) continue;
        ASSERT_EQ(sections[0].items.size(), 2u);
        EXPECT_EQ(sections[0].items[1].dictor.name, "Tom");
        EXPECT_TRUE(sections[0].items[0].bordered);
    }
    // The player's state counts as well as the kind: in the music state even a regular session
    // gets no cards.
    EXPECT_TRUE(factory->makeSections(PlayerState::music, session()).empty());
    auto single = session();
    // With one narrator there is nothing to choose between, so the single card loses its border.
    single.audios = {recording(anna, 5)};
    EXPECT_FALSE(factory->makeSections(PlayerState::default_, single)[0].items[0].bordered);
}

// The current recording is built anew here, and its narrator is still found at index 1.
TEST_F(Fixture, TheFirstDisplayScrollsToTheCurrentNarrator) {
    EXPECT_EQ(factory->handle(Event::initial(), session(), recording(tom, 5)), 1u);
    EXPECT_EQ(output->scrolls, std::vector<std::size_t>{1});
    EXPECT_EQ(output->names, std::vector<std::string>{"Tom"});
    // A narrator who has no recording in the session has no index, so there is nothing to scroll
    // to.
    auto stranger = std::make_shared<DictorsItemsDataSourceFactory>();
    EXPECT_EQ(stranger->handle(Event::initial(), session(), recording(narrator("x", "X"), 5)), std::nullopt);
}

TEST_F(Fixture, ADragEndingOnAnotherNarratorSwitchesToTheirRecordingAtLeastAsLong) {
    const auto current = recording(anna, 10);
    factory->handle(Event::initial(), session(), current);
    // The card in the middle is Tom's while the name passed in is still Anna, so the new name is
    // sent out during the drag, before it ends.
    factory->handle(Event::scrollInProcess(1, "Anna"), session(), current);
    EXPECT_EQ(output->names.back(), "Tom");
    factory->handle(Event::scrollDidEndScrolling(1), session(), current);
    EXPECT_TRUE(output->chosen.empty()) << "the switch waits for a later turn";
    time.runUntilIdle();
    // Anna's recording lasts 10 minutes; Tom's 5 would be shorter, so his 15 is taken.
    EXPECT_EQ(output->chosen, std::vector<std::int64_t>{15});

    // Ending on the same narrator switches nothing.
    factory->handle(Event::scrollInProcess(0, "Anna"), session(), current);
    factory->handle(Event::scrollDidEndScrolling(0), session(), current);
    time.runUntilIdle();
    EXPECT_EQ(output->chosen.size(), 1u);
}

TEST_F(Fixture, ATapScrollsToAnotherNarratorAndReportsTheActiveOne) {
    const auto current = recording(anna, 5);
    // A tap before the initial event is ignored; the same tap after it returns index 1.
    EXPECT_EQ(factory->handle(Event::tap(1), session(), current), std::nullopt)
        << "nothing before the first display";
    factory->handle(Event::initial(), session(), current);
    EXPECT_EQ(factory->handle(Event::tap(1), session(), current), 1u);
    // Anna is the current narrator, so tapping index 0 is reported as a tap on the active card.
    factory->handle(Event::tap(0), session(), current);
    EXPECT_EQ(output->activeTaps, 1);
    // There are two cards, so index 7 is out of range and gives no scroll target.
    EXPECT_EQ(factory->handle(Event::tap(7), session(), current), std::nullopt);
}

}  // namespace
}  // namespace zova

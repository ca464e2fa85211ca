// The profile list's sections: which rows an anonymous and a signed-in user see, the figures,
// the reminder summary, and the equality that decides when the list redraws.
#include <gtest/gtest.h>

#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfileDataSourceFactory.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"

namespace {

using namespace zova;
using Kind = ProfileFeedItem::Kind;
using SectionKind = ProfileSectionData::Kind;

// What the factory asks about the user. It is shared with the factory's callbacks, so changing it
// alters the next list the same factory makes.
struct Account {
    bool anonymous = false;
    bool sharing = false;
};

// The callbacks hold the account by shared pointer, so it lives as long as they do. The language
// is fixed to English because the tests compare English titles.
std::shared_ptr<ProfileDataSourceFactory> factoryFor(std::shared_ptr<Account> account) {
    return ProfileDataSourceFactory::make({
        .isAnonymous = [account] { return account->anonymous; },
        .isSharingAvailable = [account] { return account->sharing; },
        .currentLanguage = [] { return Language::english; },
    });
}

// This and the next two helpers each fill one group of inputs and leave the others at their
// defaults, so lists made from them differ in that group alone.
ProfileInputs named(std::optional<std::string> name) {
    ProfileInputs inputs;
    inputs.name = std::move(name);
    return inputs;
}

ProfileInputs figures(std::int64_t seconds, std::int64_t sessions, std::int64_t days) {
    ProfileInputs inputs;
    inputs.secondsListened = seconds;
    inputs.sessionsCount = sessions;
    inputs.daysInARow = days;
    return inputs;
}

ProfileInputs healthSync(bool on) {
    ProfileInputs inputs;
    inputs.isHealthKitSyncEnabled = on;
    return inputs;
}

// Keeps the order of the items, so comparing the result checks the order of the rows as well as
// their presence.
std::vector<Kind> kindsOf(const ProfileSectionData& section) {
    std::vector<Kind> kinds;
    for (const auto& item : section.items) kinds.push_back(item.kind);
    return kinds;
}

// Returns a reference into the given sections, which must outlive its use; a temporary list lasts
// only to the end of the full expression. The row model is dereferenced unchecked, so ask only for
// kinds that have one. A kind that is absent throws, which fails the test.
const ProfileRowModel& row(const std::vector<ProfileSectionData>& sections, Kind kind) {
    for (const auto& section : sections)
        for (const auto& item : section.items)
            if (item.kind == kind) return *item.rowModel();
    throw std::runtime_error("no row");
}

TEST(ProfileSections, AnonymousAndSignedInUsersSeeTheirOwnRows) {
    struct Case {
        const char* name;
        Account account;
        std::optional<std::string> userName;
        std::string title;
        std::string accountTitle;
        bool accountSubtitle;
        std::vector<Kind> accountGroup;
    };
    // The title falls back to "Profile" for the anonymous user without a name, while a signed-in
    // user whose name is empty keeps an empty title. Only the anonymous account row has a
    // subtitle.
    const std::vector<Case> cases{
        {"anonymous", {true, false}, std::nullopt, "Profile", "Sign up", true, {Kind::account}},
        {"signed in", {false, false}, "Maya", "Maya", "Account", false, {Kind::account}},
        {"signed in with an empty name", {false, false}, "", "", "Account", false, {Kind::account}},
        {"gift sharing",
         {false, true},
         "Maya",
         "Maya",
         "Account",
         false,
         {Kind::account, Kind::shareGuestPass}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto factory = factoryFor(std::make_shared<Account>(test.account));
        const auto sections = factory->makeSections(named(test.userName));
        // Later lines index up to section 5, so a wrong size has to end the test here.
        ASSERT_EQ(sections.size(), 6u);
        const std::vector<SectionKind> order{SectionKind::stats,
                                             SectionKind::zeroDecoratedList,
                                             SectionKind::oneDecoratedList,
                                             SectionKind::twoDecoratedList,
                                             SectionKind::threeDecoratedList,
                                             SectionKind::zeroSimpleList};
        for (std::size_t index = 0; index < order.size(); ++index)
            EXPECT_EQ(sections[index].kind, order[index]);
        EXPECT_EQ(sections[0].title, test.title);
        EXPECT_TRUE(sections[0].showFooter);
        EXPECT_EQ(kindsOf(sections[1]), std::vector<Kind>{Kind::calendar});
        // The guest pass joins the account's section as a second row and opens no section of its
        // own, so the count stays at six with sharing available.
        EXPECT_EQ(kindsOf(sections[2]), test.accountGroup);
        EXPECT_EQ((kindsOf(sections[3])), (std::vector<Kind>{Kind::reminders, Kind::appleHealth,
                                                             Kind::siriShortcuts, Kind::language}));
        EXPECT_EQ(kindsOf(sections[4]), std::vector<Kind>{Kind::writeUs});
        EXPECT_EQ(kindsOf(sections[5]), std::vector<Kind>{Kind::about});
        EXPECT_EQ(row(sections, Kind::account).title, test.accountTitle);
        EXPECT_EQ(row(sections, Kind::account).subtitle.has_value(), test.accountSubtitle);
    }
}

TEST(ProfileSections, FiguresAreWholeMinutesAndZeroBelowOne) {
    struct Case {
        std::int64_t seconds, sessions, days;
        std::vector<std::string> values;
        std::string minutesId;
    };
    // Seconds are divided by 60 and the rest is dropped: 59 gives 0, 125 gives 2 and 90,000,060
    // gives 1,500,001. Negative figures are shown as 0. The identifier keeps the raw seconds, so 0
    // and 59 look alike but remain different items.
    const std::vector<Case> cases{
        {0, 0, 0, {"0", "0", "0"}, "Total minutes_0"},
        {59, 1, 1, {"0", "1", "1"}, "Total minutes_59"},
        {125, 12, 3, {"2", "12", "3"}, "Total minutes_125"},
        {-30, -1, -5, {"0", "0", "0"}, "Total minutes_-30"},
        {90'000'060, 12'345, 400, {"1,500,001", "12,345", "400"}, "Total minutes_90000060"},
    };
    auto factory = factoryFor(std::make_shared<Account>());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.seconds);
        const auto sections = factory->makeSections(figures(test.seconds, test.sessions, test.days));
        const auto& stats = sections[0].items;
        ASSERT_EQ(stats.size(), 3u);
        for (std::size_t index = 0; index < 3; ++index) {
            const auto& title = stats[index].statsModel()->title;
            // The title is the figure, a line break and the label, so the text before the first
            // break is the figure.
            EXPECT_EQ(title.string().substr(0, title.string().find('\n')), test.values[index]);
        }
        EXPECT_EQ(stats[0].statsModel()->id, test.minutesId);
    }
}

// The award cell's title: the figure in heavy 32 points over the label in regular 15, centred,
// with the award picture behind them.
TEST(ProfileSections, StatisticTitlesSetTheFigureOverTheLabel) {
    auto factory = factoryFor(std::make_shared<Account>());
    const auto sections = factory->makeSections(figures(600, 4, 2));
    const auto& model = *sections[0].items[1].statsModel();
    EXPECT_EQ(model.title.string(), "4\nTotal sessions");
    EXPECT_TRUE(model.image.has_value());
    // The first character belongs to the figure and the last to the label, so these two reads
    // sample both styles without knowing where one ends.
    const auto figure = model.title.attributes(0);
    const auto label = model.title.attributes(model.title.length() - 1);
    // The fonts are optional and are dereferenced below, so both have to be present to go on.
    ASSERT_TRUE(figure.font && label.font);
    EXPECT_EQ(figure.font->pointSize(), 32);
    EXPECT_EQ(figure.font->weight(), ui::UIFontWeight::heavy);
    EXPECT_EQ(label.font->pointSize(), 15);
    EXPECT_EQ(label.font->weight(), ui::UIFontWeight::regular);
    // A part that has no paragraph style is judged by the default style, which avoids reading an
    // empty optional.
    for (const auto& part : {figure, label})
        EXPECT_EQ(part.paragraphStyle.value_or(ui::NSParagraphStyle{}).alignment,
                  ui::NSTextAlignment::center);
}

// Every section counts its items in its layout; only the statistics section has the
// statistics layout.
TEST(ProfileSections, LayoutsCountTheirSectionsItems) {
    auto factory = factoryFor(std::make_shared<Account>());
    for (const auto& section : factory->makeSections(figures(0, 0, 0))) {
        SCOPED_TRACE(std::string(zova::ProfileSectionData::rawValue(section.kind)));
        const auto count = static_cast<int>(section.items.size());
        if (section.kind == zova::ProfileSectionData::Kind::stats) {
            // The layout is a variant, and std::get throws on the wrong alternative, so the kind
            // is asserted before the count is read.
            ASSERT_TRUE(std::holds_alternative<zova::ProfileStatsLayout>(section.layout));
            EXPECT_EQ(std::get<zova::ProfileStatsLayout>(section.layout).numberOfItems, count);
        } else {
            ASSERT_TRUE(std::holds_alternative<zova::ProfileListLayout>(section.layout));
            EXPECT_EQ(std::get<zova::ProfileListLayout>(section.layout).numberOfItems, count);
        }
    }
}

TEST(ProfileSections, ReminderSummaryFallsBackToTheAffirmations) {
    // The summary shows a clock time, which depends on time zone and locale. Both are pinned so
    // that the expected text is the same on every machine.
    foundation::TimeZone::setCurrentOverride(foundation::TimeZone::gmt());
    foundation::Locale::setCurrentOverride(foundation::Locale("en_US"));
    // 27,000 seconds, which in GMT is half past seven in the morning of the reference day.
    const foundation::Date halfPastSeven{7 * 3600 + 30 * 60};
    struct Case {
        const char* name;
        MeditationRemindersStatus meditation;
        bool affirmations;
        std::string summary;
    };
    // A time is shown only while the daily reminder is on. Without a time the summary comes from
    // the affirmations, here "On". With the daily reminder off its stored time is ignored, and
    // with the affirmations off too the result is "Off". The time has a narrow no-break space
    // before AM, not an ordinary one.
    const std::vector<Case> cases{
        {"daily reminder at a time", {true, halfPastSeven, std::nullopt}, false, "7:30\u202fAM"},
        {"daily reminder without a time", {true, std::nullopt, std::nullopt}, true, "On"},
        {"all off", {false, halfPastSeven, std::nullopt}, false, "Off"},
    };
    auto factory = factoryFor(std::make_shared<Account>());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ProfileInputs inputs;
        inputs.meditationReminders = test.meditation;
        inputs.affirmationReminders.localAffirmationRemindersIsOn = test.affirmations;
        EXPECT_EQ(row(factory->makeSections(inputs), Kind::reminders).description, test.summary);
    }
    // The overrides are global, so they are lifted again to keep them from reaching the tests that
    // run afterwards.
    foundation::Locale::setCurrentOverride(std::nullopt);
    foundation::TimeZone::setCurrentOverride(std::nullopt);
}

TEST(ProfileSections, EachLanguageIsNamedInItself) {
    const std::vector<std::pair<Language, std::string>> cases{
        {Language::english, "English"},    {Language::german, "Deutsch"},  {Language::japanese, "日本語"},
        {Language::portugal, "Português"}, {Language::russian, "Русский"}, {Language::french, "Français"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(ProfileDataSourceFactory::languageName(language), name);
}

TEST(ProfileSections, EqualityIgnoresOnlyTheSwitchPosition) {
    auto account = std::make_shared<Account>();
    auto factory = factoryFor(account);
    const auto shown = factory->makeSections(healthSync(false));
    // Flipping the switch alone leaves the lists equal, so it does not count as a reason to
    // redraw. The switch already shows its new position.
    EXPECT_EQ(factory->makeSections(healthSync(true)), shown);
    // 120 seconds make two minutes, so a visible figure has changed and the lists must differ.
    EXPECT_NE(factory->makeSections(figures(120, 0, 0)), shown);
    EXPECT_NE(factory->makeSections(named("Maya")), shown);
    // The factory asks about sharing each time it makes sections, so the same factory now adds the
    // guest pass row.
    account->sharing = true;
    // These inputs differ from the ones behind shown by the switch at most, which equality
    // ignores, so the added row accounts for the difference.
    const auto withInvite = factory->makeSections({});
    EXPECT_NE(withInvite, shown);
    // Section 2 is the account's group. Its identifier changes with its rows, so a list that
    // tracks sections by identifier takes it for a different section.
    EXPECT_NE(withInvite[2].identifier(), shown[2].identifier());
}

TEST(ProfileSections, TheSwitchTellsTheOutputWhileItLives) {
    // Keeps the positions in the order they were reported, so a lost or repeated report shows up.
    struct Output final : IProfileDataSourceFactoryOutput {
        std::vector<bool> flips;
        void didSwitchHealthKitSync(bool isOn) override { flips.push_back(isOn); }
    };
    auto factory = factoryFor(std::make_shared<Account>());
    auto output = std::make_shared<Output>();
    factory->output = output;
    const auto sections = factory->makeSections({});
    // Item 1 of section 3 is the health row. The reference points into sections, so that list has
    // to stay alive to the end of the test.
    const auto& health = *sections[3].items[1].switchModel();
    health.onButtonTap(true);
    health.onButtonTap(false);
    EXPECT_EQ(output->flips, (std::vector<bool>{true, false}));
    // This drops the test's only reference to the factory. The row's callback must not keep the
    // factory alive, and a tap after this has to be harmless.
    factory.reset();
    health.onButtonTap(true);
    // The output itself is still alive, so a count that stays at two shows that the tap stopped at
    // the missing factory.
    EXPECT_EQ(output->flips.size(), 2u);
}

// Raw values match exactly, including case, and text that matches none gives no kind instead of a
// default one.
TEST(ProfileSections, KindsReadOnlyTheirRawValues) {
    EXPECT_EQ(ProfileSectionData::kindFrom("twoDecoratedList"), SectionKind::twoDecoratedList);
    EXPECT_EQ(ProfileSectionData::kindFrom("stats"), SectionKind::stats);
    EXPECT_EQ(ProfileSectionData::kindFrom("Stats"), std::nullopt);
    EXPECT_EQ(ProfileSectionData::kindFrom(""), std::nullopt);
}

}  // namespace

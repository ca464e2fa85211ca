// The system's registry of the app's intents: running one by name, an unknown name, the
// published shortcuts and the donations it keeps.
#include <gtest/gtest.h>

#include "intents/AppIntentCenter.hpp"
#include "intents/IntentViews.hpp"

namespace {

using intents::AppIntentCenter;

// Kept outside the intents because the center creates its own instances, which the tests have no
// hold of. `SetUp` resets both, so counts do not carry over between tests.
int performedCount = 0;
std::string lastPerformed;

// With the name as a template argument, each name gives a distinct type that can be registered by
// type alone.
template <const char* Name>
struct CountingIntent final : intents::AppIntent {
    std::string_view persistentIdentifier() const override { return Name; }
    std::string_view titleKey() const override { return Name; }
    intents::IntentResult perform() override {
        ++performedCount;
        lastPerformed = Name;
        return {};
    }
};
// Arrays with static storage, because a string literal cannot be a template argument of pointer
// type.
constexpr char kFirst[] = "FirstIntent";
constexpr char kSecond[] = "SecondIntent";

struct Provider final : intents::AppShortcutsProvider {
    std::vector<intents::AppShortcut> appShortcuts() const override {
        // Lists the second intent first, the reverse of the registration order in `SetUp`, so a
        // test can tell whose order is kept.
        return {{std::make_shared<CountingIntent<kSecond>>(), {{"Do the second with "}}, "second", "moon"},
                {std::make_shared<CountingIntent<kFirst>>(), {{"Do the first with "}}, "first", "waveform"}};
    }
};

struct AppIntentCenterTest : ::testing::Test {
    // One center is shared by the whole process, so whatever a test registers or donates would be
    // seen by the next one without the resets.
    AppIntentCenter& center = AppIntentCenter::shared();
    void SetUp() override {
        // Has to come before the registrations, which it would otherwise wipe out.
        center.reset();
        performedCount = 0;
        lastPerformed.clear();
        center.registerIntent<CountingIntent<kFirst>>();
        center.registerIntent<CountingIntent<kSecond>>();
    }
    void TearDown() override { center.reset(); }
};

TEST_F(AppIntentCenterTest, AKnownNameRunsThatIntentOnceAndAnUnknownOneRunsNothing) {
    EXPECT_EQ(center.identifiers(), (std::vector<std::string>{"FirstIntent", "SecondIntent"}));
    ASSERT_TRUE(center.perform("SecondIntent"));
    EXPECT_EQ(performedCount, 1);
    EXPECT_EQ(lastPerformed, "SecondIntent");

    // Near misses in letter case and trailing space are refused like a foreign name: only an exact
    // match runs an intent.
    for (std::string_view unknown : {"", "secondintent", "SecondIntent ", "ThirdIntent"}) {
        auto result = center.perform(unknown);
        ASSERT_FALSE(result) << unknown;
        EXPECT_EQ(result.error().domain, AppIntentCenter::errorDomain);
        EXPECT_EQ(result.error().code, AppIntentCenter::unknownIntent);
        EXPECT_NE(result.error().localizedDescription.find(std::string(unknown)), std::string::npos);
        EXPECT_FALSE(center.contains(unknown));
    }
    // Still the one run from the known name above.
    EXPECT_EQ(performedCount, 1);
}

TEST_F(AppIntentCenterTest, ARegistrationUnderTheSameNameReplacesTheEarlierOne) {
    int replaced = 0;
    struct Replacement final : intents::AppIntent {
        // A local class cannot use the variables of the function around it, so the factory below
        // hands it the counter by pointer.
        int* counter = nullptr;
        std::string_view persistentIdentifier() const override { return kFirst; }
        std::string_view titleKey() const override { return kFirst; }
        intents::IntentResult perform() override { return ++*counter, intents::IntentResult{}; }
    };
    // The factory refers to the local `replaced`, so it must not be run once this test has
    // returned; the reset in `TearDown` follows right after.
    center.registerIntent("FirstIntent", [&] {
        auto intent = std::make_shared<Replacement>();
        intent->counter = &replaced;
        return intent;
    });
    ASSERT_TRUE(center.perform("FirstIntent"));
    EXPECT_EQ(replaced, 1);
    // The earlier intent under this name would have raised this count, so it was replaced and not
    // run alongside.
    EXPECT_EQ(performedCount, 0);
    EXPECT_EQ(center.identifiers().size(), 2u);
}

TEST_F(AppIntentCenterTest, ShortcutsComeInTheProvidersOrderWithTheirPhrases) {
    EXPECT_TRUE(center.appShortcuts().empty());
    center.setShortcutsProvider(std::make_shared<Provider>());
    const auto shortcuts = center.appShortcuts();
    ASSERT_EQ(shortcuts.size(), 2u);
    EXPECT_EQ(shortcuts[0].intent->persistentIdentifier(), "SecondIntent");
    // The phrase is stored without the app's name, which `text` adds at its end.
    EXPECT_EQ(shortcuts[0].phrases.at(0).text("Zova"), "Do the second with Zova");
    EXPECT_EQ(intents::commandLine(*shortcuts[1].intent), "zova --intent FirstIntent");
}

TEST_F(AppIntentCenterTest, DonationsKeepTheLatestInOrder) {
    CountingIntent<kFirst> first;
    CountingIntent<kSecond> second;
    // Three more than fit, plus the second intent, make four too many: the oldest four go, leaving
    // one place for the second intent and the rest for the first.
    for (std::size_t i = 0; i < AppIntentCenter::maximumDonations + 3; ++i) center.donate(first);
    center.donate(second);
    const auto& donations = center.donations();
    ASSERT_EQ(donations.size(), AppIntentCenter::maximumDonations);
    EXPECT_EQ(donations.back(), "SecondIntent");
    EXPECT_EQ(donations.front(), "FirstIntent");
    EXPECT_EQ(performedCount, 0) << "a donation runs nothing";

    // The list is full here, and a donation by name is still accepted and placed last.
    EXPECT_TRUE(center.donate("FirstIntent"));
    EXPECT_FALSE(center.donate("ThirdIntent")) << "only the app's own intents are donated";
    EXPECT_EQ(center.donations().back(), "FirstIntent");
}

}  // namespace

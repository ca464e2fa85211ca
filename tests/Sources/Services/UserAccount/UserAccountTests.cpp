// The user account record: reading the user document, and the merge its pending changes make.
#include <gtest/gtest.h>

#include "Services/UserAccount/UserAccount.hpp"
#include "cloud/FieldValue.hpp"
#include "cloud/Timestamp.hpp"

using cloud::DocumentData;
using cloud::FieldValue;
using cloud::Value;
using zova::OnboardingQuestionID;
using zova::UserAccount;

namespace {

// Shared starting record for the tests below. Its two filled fields are an id and a language, and
// dictionary() turns neither into a write, so whatever appears in a merge comes from the pending
// fields a test sets.
UserAccount someone() {
    UserAccount account;
    account.authUID = "u1";
    account.lang = "de";  // a fresh record never has one; here it shows that reading replaces it
    return account;
}

}  // namespace

TEST(UserAccountDocument, ReadsEachKeyOfItsTypeAndLeavesTheRestFresh) {
    // The id lists mix two kinds of id in one array. Text that reads whole as a signed 64-bit
    // number becomes a legacy id, so "-3" gives -3 and "+7" gives 7. The empty text and the
    // twenty-digit number, which is too large for 64 bits, stay text beside "abc".
    const DocumentData document = {
        {"listenedIds", Value::Array{"12", "abc", "-3", "+7", "", "99999999999999999999"}},
        {"favouriteIds", Value::Array{"5", "long-id"}},
        {"secondsListened", 3600},
        {"sessionsCount", 4},
        {"lastListenedActivity", cloud::Timestamp(1'767'225'600, 0)},
        {"lastListenedStreak", 3},
        {"onboarding", Value::Map{{"personalGoal", "sleep"}, {"noSuchQuestion", "x"}}},
        {"lang", "fr"},
    };
    const auto account = UserAccount::fromDocument(document, someone());
    // The order of the array survives the split: 12, -3 and 7 keep their relative places although
    // other ids stood between them.
    EXPECT_EQ(account.fetchedListenedLegacyIDs, (std::vector<std::int64_t>{12, -3, 7}));
    EXPECT_EQ(account.fetchedListenedLongIDs, (std::vector<std::string>{"abc", "", "99999999999999999999"}));
    EXPECT_EQ(account.fetchedFavouriteLegacyIDs, std::vector<std::int64_t>{5});
    EXPECT_EQ(account.fetchedFavouriteLongIDs, std::vector<std::string>{"long-id"});
    EXPECT_EQ(account.fetchedListenedSeconds, 3600);
    EXPECT_EQ(account.fetchedSessionsCount, 4);
    EXPECT_EQ(account.fetchedLastListenedActivity, foundation::Date{1'767'225'600});
    EXPECT_EQ(account.fetchedLastListenedStreak, 3);
    // An answer whose key matches no known question is dropped, and the rest of the map is still
    // read.
    EXPECT_EQ(account.fetchedOnboarding,
              (zova::OnboardingAnswers{{OnboardingQuestionID::personalGoal, "sleep"}}));
    EXPECT_EQ(account.lang, "fr");

    // Values of another type keep the fresh ones; a missing language leaves none.
    const DocumentData odd = {{"secondsListened", "3600"},
                              {"lastListenedActivity", 1'767'225'600},
                              {"listenedIds", Value::Array{"1", 2}},
                              {"onboarding", Value::Map{{"personalGoal", 1}}}};
    // One wrong element spoils its whole container: the number 2 in listenedIds also discards the
    // valid "1", and a numeric answer leaves onboarding unset rather than empty. A bare integer is
    // not taken for a timestamp, even when its value would be a plausible date.
    const auto kept = UserAccount::fromDocument(odd, someone());
    EXPECT_EQ(kept.fetchedListenedSeconds, 0);
    EXPECT_FALSE(kept.fetchedLastListenedActivity);
    EXPECT_TRUE(kept.fetchedListenedLegacyIDs.empty());
    EXPECT_FALSE(kept.fetchedOnboarding);
    // The language does not follow the rule for the other fields. The document has no "lang", so
    // the "de" of the passed record is cleared instead of kept.
    EXPECT_FALSE(kept.lang);
}

TEST(UserAccountDocument, PendingChangesBecomeOneTransformPerKey) {
    // An account with nothing pending must give an empty merge, although authUID and lang are set.
    // The language travels through UserAccountLanguage instead, checked further down.
    EXPECT_TRUE(someone().dictionary("app.zovahome").empty());
    // Without an authUID the path still has two segments, with "nil" in the place of the id.
    EXPECT_EQ(UserAccount{}.path(), "users/nil");

    auto change = someone();
    // Both streak changes are pending at once, but a key can hold one value, so the absolute 5
    // wins over the increment by 1. The increment shows up once the absolute value is reset below.
    change.waitingToBeUpdatedLastListenedStreak = 5;
    change.waitingToBeIncrementedLastListenedStreak = 1;
    change.waitingToBeUnionisedListenedIds = std::vector<std::string>{"a"};
    // listenedIds now has a union and a removal waiting. One key cannot carry both transforms in a
    // single write, so the merge takes the union and leaves the removal to
    // pendingRemovalsAfterUnions().
    change.waitingToBeRemovedListenedIds = std::vector<std::string>{"b"};
    change.waitingToBeUnionisedFavouriteIds = std::vector<std::string>{"f"};
    change.waitingToBeIncrementedListenedSeconds = 60;
    change.waitingToBeIncrementedSessionsCount = 1;
    change.waitingToBeUpdatedLastListenedActivity = foundation::Date{100};
    change.waitingToUpdateOnboarding = zova::OnboardingAnswers{{OnboardingQuestionID::age, "30"}};
    // The absent middle value must leave its key out of the merge, not write a null: the expected
    // document has the URL and the ad group id and no third attribution key.
    change.waitingToUpdateGoogleAdsAttribution = zova::GoogleAdsAttribution{"https://ad", std::nullopt, "g1"};
    change.waitingToUpdateOneSignalID = "push-1";
    // The maps are compared whole, so an unexpected extra key fails the test just as a missing one
    // does. That is how the held-back removal is noticed if it slips in here.
    const DocumentData expected = {
        {"lastListenedStreak", 5},
        {"listenedIds", FieldValue::arrayUnion({"a"})},
        {"favouriteIds", FieldValue::arrayUnion({"f"})},
        {"secondsListened", FieldValue::increment(std::int64_t{60})},
        {"sessionsCount", FieldValue::increment(std::int64_t{1})},
        {"lastListenedActivity", cloud::Timestamp(100, 0)},
        {"onboarding", Value::Map{{"age", "30"}}},
        {"googleAdsAttributionUrl", "https://ad"},
        {"googleAdsAdGroupId", "g1"},
        {"oneSignalId", "push-1"},
    };
    EXPECT_EQ(change.dictionary("app.zovahome"), expected);
    // The removal of the list that also has a union pending follows as its own write.
    EXPECT_EQ(change.pendingRemovalsAfterUnions(),
              (DocumentData{{"listenedIds", FieldValue::arrayRemove({"b"})}}));

    // The push id's key follows the bundle identifier.
    for (const auto& bundle :
         {std::optional<std::string>("app.zovahome.zova"), std::optional<std::string>()}) {
        // The first identifier starts with "app.zovahome" but is longer, so a matching prefix does
        // not select "oneSignalId". A missing identifier falls to the same other key.
        const auto other = change.dictionary(bundle);
        EXPECT_FALSE(other.contains("oneSignalId"));
        EXPECT_EQ(other.at("oneSignalIdRussia"), Value("push-1"));
    }
    change.waitingToBeUpdatedLastListenedStreak.reset();
    EXPECT_EQ(change.dictionary({}).at("lastListenedStreak"), Value(FieldValue::increment(std::int64_t{1})));

    const zova::UserAccountLanguage none{"u1", std::nullopt};
    const zova::UserAccountLanguage japanese{"u1", "ja"};
    // No language gives an empty map, so this write does not erase a stored language with a null.
    EXPECT_TRUE(none.dictionary().empty());
    EXPECT_EQ(japanese.dictionary(), (DocumentData{{"lang", "ja"}}));
}

TEST(UserAccountDocument, TheFirstNameIsWhatComesBeforeTheFirstSpace) {
    // The cut is at the first space and nothing is trimmed: " Ann" has nothing before its space
    // and gives an empty name, while a missing name stays missing. The double space in "Ann  Lee
    // Smith" makes no difference, as the cut has already happened.
    const struct {
        std::optional<std::string> name;
        std::optional<std::string> firstName;
    } cases[] = {
        {std::nullopt, std::nullopt}, {"Ann", "Ann"}, {"Ann Lee", "Ann"}, {" Ann", ""}, {"", ""},
        {"Ann  Lee Smith", "Ann"},
    };
    for (const auto& c : cases) {
        UserAccount account;
        account.name = c.name;
        EXPECT_EQ(account.firstName(), c.firstName) << c.name.value_or("(none)");
    }
}

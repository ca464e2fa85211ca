/*
 * Converts between the user document and the account record. Reading starts from `fresh`, which
 * copies the signed-in user's identity, and `fromDocument` lays the stored fields over it, leaving
 * out those of an unexpected type. Writing goes the other way: `dictionary` turns the pending
 * fields that are set into plain values or field transforms, and `pendingRemovalsAfterUnions`
 * supplies the second write needed when a list has both additions and removals. The two must be
 * written in that order, or ids in both lists could end up differently.
 */
#include "Services/UserAccount/UserAccount.hpp"

#include <algorithm>
#include <charconv>

#include "cloud/FieldValue.hpp"
#include "cloud/Timestamp.hpp"
#include "cloud/User.hpp"

namespace zova {

namespace {

// A decimal integer: an optional sign, then digits only, within 64 bits.
std::optional<std::int64_t> legacyID(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        // The sign is taken off here because from_chars does not accept a leading plus; a minus is
        // put back before parsing. So "+42" gives 42 and "-7" gives -7.
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Reached for an empty text and for a lone sign.
    if (digits.empty()) return std::nullopt;
    // Also refuses a second sign: "+-5" has become "-5" by now, which from_chars would accept.
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Parsed with its sign so that the smallest 64-bit number fits.
    const std::string signedText = (negative ? "-" : "") + std::string(digits);
    std::int64_t value = 0;
    const auto [end, error] =
        std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    // Digits beyond the 64-bit range fail here, so "9223372036854775808" is no legacy number and
    // `splitIDs` keeps it as a long text.
    if (error != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
    return value;
}

// Splits an id list into its legacy numbers and its long texts, each in the document's order.
bool splitIDs(const cloud::Value& value, std::vector<std::int64_t>& legacy,
              std::vector<std::string>& longIDs) {
    // Fills local lists first and hands them over only at the end, so a value that is no array, or
    // has one element that is no text, leaves both outputs as they were. For example, ["12",
    // "abc", "7"] gives the numbers 12 and 7 and the text "abc".
    const auto* array = value.arrayValue();
    if (array == nullptr) return false;
    std::vector<std::int64_t> numbers;
    std::vector<std::string> texts;
    for (const auto& element : *array) {
        const auto* text = element.stringValue();
        if (text == nullptr) return false;  // not an array of texts
        if (auto number = legacyID(*text)) {
            numbers.push_back(*number);
        } else {
            texts.push_back(*text);
        }
    }
    legacy = std::move(numbers);
    longIDs = std::move(texts);
    return true;
}

// The pointer refers into `data` and is valid only while that map lives and keeps the entry; null
// means the key is missing.
const cloud::Value* field(const cloud::DocumentData& data, const char* key) {
    auto found = data.find(key);
    return found != data.end() ? &found->second : nullptr;
}

// One answer that is no text rejects the whole map, while a text under an unknown key is only
// skipped. An empty map gives an empty set of answers, which differs from nullopt.
std::optional<OnboardingAnswers> answersOf(const cloud::Value& value) {
    const auto* map = value.mapValue();
    if (map == nullptr) return std::nullopt;
    OnboardingAnswers answers;
    for (const auto& [questionKey, answer] : *map) {
        const auto* text = answer.stringValue();
        if (text == nullptr) return std::nullopt;  // not a map of texts
        if (auto question = onboardingQuestion(questionKey)) answers.emplace(*question, *text);
    }
    return answers;
}

std::vector<cloud::Value> values(const std::vector<std::string>& texts) {
    return std::vector<cloud::Value>(texts.begin(), texts.end());
}

// The inverse of `answersOf`: each question is written under its text key, so changing a key would
// orphan the answers already stored under it.
cloud::Value answersValue(const OnboardingAnswers& answers) {
    cloud::Value::Map map;
    for (const auto& [question, answer] : answers) map.emplace(std::string(key(question)), answer);
    return map;
}

// One transform per field: the union alone, the removal alone, or with both pending the union
// of the ids the removal leaves (the removal itself follows in a second write).
void addListChange(cloud::DocumentData& data, const std::string& key,
                   const std::optional<std::vector<std::string>>& unionised,
                   const std::optional<std::vector<std::string>>& removed) {
    if (unionised && removed) {
        auto kept = *unionised;
        // Ids that are also being removed are left out of the union. With a union of a, b and a
        // removal of b, c, this writes the union of a alone, and the later removal takes out b and
        // c if the stored list has them.
        std::erase_if(kept, [&](const std::string& id) { return std::ranges::count(*removed, id) > 0; });
        data[key] = cloud::FieldValue::arrayUnion(values(kept));
    } else if (unionised) {
        data[key] = cloud::FieldValue::arrayUnion(values(*unionised));
    } else if (removed) {
        data[key] = cloud::FieldValue::arrayRemove(values(*removed));
    }
}

}  // namespace

// Without a user the record keeps its defaults, so `authUID` stays "nil" and `path` gives
// "users/nil". An anonymous user gets an id but no name.
UserAccount UserAccount::fresh(const cloud::User* user) {
    UserAccount account;
    if (user == nullptr) return account;
    account.authUID = user->uid();
    if (!user->isAnonymous()) account.name = user->displayName();
    account.email = user->email();
    account.phoneNumber = user->phoneNumber();
    const auto metadata = user->metadata();
    account.creationDate = metadata.creationDate;
    account.lastSignInDate = metadata.lastSignInDate;
    return account;
}

// Takes the account by value and returns the changed copy. Each key is checked on its own, so one
// malformed field does not stop the others from being read.
UserAccount UserAccount::fromDocument(const cloud::DocumentData& data, UserAccount account) {
    if (const auto* ids = field(data, "favouriteIds"))
        splitIDs(*ids, account.fetchedFavouriteLegacyIDs, account.fetchedFavouriteLongIDs);
    if (const auto* ids = field(data, "listenedIds"))
        splitIDs(*ids, account.fetchedListenedLegacyIDs, account.fetchedListenedLongIDs);
    if (const auto* seconds = field(data, "secondsListened"); seconds && seconds->integerValue())
        account.fetchedListenedSeconds = *seconds->integerValue();
    if (const auto* count = field(data, "sessionsCount"); count && count->integerValue())
        account.fetchedSessionsCount = *count->integerValue();
    if (const auto* last = field(data, "lastListenedActivity"); last && last->timestampValue())
        account.fetchedLastListenedActivity = last->timestampValue()->dateValue();
    if (const auto* streak = field(data, "lastListenedStreak"); streak && streak->integerValue())
        account.fetchedLastListenedStreak = *streak->integerValue();
    if (const auto* onboarding = field(data, "onboarding")) {
        // Answers are assigned only after the whole map has converted; a malformed map keeps what
        // the account had.
        if (auto answers = answersOf(*onboarding)) account.fetchedOnboarding = std::move(*answers);
    }
    const auto* lang = field(data, "lang");
    // Unlike the fields above, the language is assigned in every case, so a missing or non-text
    // value clears one the account already carried.
    account.lang = lang && lang->stringValue() ? std::optional(*lang->stringValue()) : std::nullopt;
    return account;
}

// Only fields that hold a value produce a key, so an account with nothing pending gives an empty
// map and stored fields are not mentioned in the write.
cloud::DocumentData UserAccount::dictionary(const std::optional<std::string>& bundleIdentifier) const {
    using cloud::FieldValue;
    cloud::DocumentData data;
    if (waitingToBeUpdatedLastListenedActivity)
        data["lastListenedActivity"] = cloud::Timestamp(*waitingToBeUpdatedLastListenedActivity);
    // A new streak wins over an increment of the old one.
    if (waitingToBeUpdatedLastListenedStreak) {
        data["lastListenedStreak"] = *waitingToBeUpdatedLastListenedStreak;
    } else if (waitingToBeIncrementedLastListenedStreak) {
        // Used only when no absolute streak is pending: both would go under the same key, which
        // can hold one value.
        data["lastListenedStreak"] = FieldValue::increment(*waitingToBeIncrementedLastListenedStreak);
    }
    addListChange(data, "listenedIds", waitingToBeUnionisedListenedIds, waitingToBeRemovedListenedIds);
    addListChange(data, "favouriteIds", waitingToBeUnionisedFavouriteIds, waitingToBeRemovedFavouriteIds);
    if (waitingToBeIncrementedListenedSeconds)
        data["secondsListened"] = FieldValue::increment(*waitingToBeIncrementedListenedSeconds);
    if (waitingToBeIncrementedSessionsCount)
        data["sessionsCount"] = FieldValue::increment(*waitingToBeIncrementedSessionsCount);
    if (waitingToUpdateOnboarding) data["onboarding"] = answersValue(*waitingToUpdateOnboarding);
    if (const auto& ads = waitingToUpdateGoogleAdsAttribution) {
        // Each attribution part is written by itself, so an absent part adds no key.
        if (ads->googleAdsAttributionUrl) data["googleAdsAttributionUrl"] = *ads->googleAdsAttributionUrl;
        if (ads->googleAdsCampaignId) data["googleAdsCampaignId"] = *ads->googleAdsCampaignId;
        if (ads->googleAdsAdGroupId) data["googleAdsAdGroupId"] = *ads->googleAdsAdGroupId;
    }
    if (waitingToUpdateOneSignalID) {
        const bool home = bundleIdentifier && *bundleIdentifier == "app.zovahome";
        // A missing bundle identifier counts as not being the home app and selects the second key.
        data[home ? "oneSignalId" : "oneSignalIdRussia"] = *waitingToUpdateOneSignalID;
    }
    return data;
}

// Covers just the case in which `addListChange` held a removal back. A removal without a union is
// already in `dictionary`, so repeating it here would be redundant.
cloud::DocumentData UserAccount::pendingRemovalsAfterUnions() const {
    cloud::DocumentData data;
    if (waitingToBeUnionisedListenedIds && waitingToBeRemovedListenedIds)
        data["listenedIds"] = cloud::FieldValue::arrayRemove(values(*waitingToBeRemovedListenedIds));
    if (waitingToBeUnionisedFavouriteIds && waitingToBeRemovedFavouriteIds)
        data["favouriteIds"] = cloud::FieldValue::arrayRemove(values(*waitingToBeRemovedFavouriteIds));
    return data;
}

// An unset language gives an empty map, not a "lang" key with an empty value.
cloud::DocumentData UserAccountLanguage::dictionary() const {
    if (!lang) return {};
    return {{"lang", *lang}};
}

std::optional<std::string> UserAccount::firstName() const {
    if (!name) return std::nullopt;
    // Without a space `find` returns npos, which as a length makes `substr` take the whole name.
    // "Anna Maria" gives "Anna".
    return name->substr(0, name->find(' '));
}

}  // namespace zova

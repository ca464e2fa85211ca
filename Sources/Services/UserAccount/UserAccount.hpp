#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Services/UserAccount/OnboardingQuestionID.hpp"
#include "cloud/Value.hpp"
#include "foundation/Date.hpp"

namespace cloud {
class User;
}

namespace zova {

using OnboardingAnswers = std::map<OnboardingQuestionID, std::string>;

// Where an install came from, as the ad network reports it.
struct GoogleAdsAttribution {
    std::optional<std::string> googleAdsAttributionUrl;
    std::optional<std::string> googleAdsCampaignId;
    std::optional<std::string> googleAdsAdGroupId;
    friend bool operator==(const GoogleAdsAttribution&, const GoogleAdsAttribution&) = default;
};

// The signed-in (or anonymous) user as the app knows it: who the user is, what the user
// document "users/<uid>" last said (the fetched fields, only ever read), and the changes waiting
// to be merged into it (the waitingTo fields, only ever written).
struct UserAccount {
    std::string authUID = "nil";
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phoneNumber;
    std::optional<foundation::Date> creationDate;
    std::optional<foundation::Date> lastSignInDate;
    std::vector<std::int64_t> fetchedListenedLegacyIDs;
    std::vector<std::int64_t> fetchedFavouriteLegacyIDs;
    std::vector<std::string> fetchedListenedLongIDs;
    std::vector<std::string> fetchedFavouriteLongIDs;
    std::int64_t fetchedListenedSeconds = 0;
    std::int64_t fetchedSessionsCount = 0;
    std::optional<foundation::Date> fetchedLastListenedActivity;
    std::optional<std::int64_t> fetchedLastListenedStreak;
    std::optional<OnboardingAnswers> fetchedOnboarding;
    std::optional<std::string> lang;
    std::optional<std::vector<std::string>> waitingToBeUnionisedListenedIds;
    std::optional<std::vector<std::string>> waitingToBeRemovedListenedIds;
    std::optional<std::vector<std::string>> waitingToBeUnionisedFavouriteIds;
    std::optional<std::vector<std::string>> waitingToBeRemovedFavouriteIds;
    std::optional<std::int64_t> waitingToBeIncrementedListenedSeconds;
    std::optional<std::int64_t> waitingToBeIncrementedLastListenedStreak;
    std::optional<std::int64_t> waitingToBeIncrementedSessionsCount;
    std::optional<foundation::Date> waitingToBeUpdatedLastListenedActivity;
    std::optional<std::int64_t> waitingToBeUpdatedLastListenedStreak;
    std::optional<OnboardingAnswers> waitingToUpdateOnboarding;
    std::optional<GoogleAdsAttribution> waitingToUpdateGoogleAdsAttribution;
    std::optional<std::string> waitingToUpdateOneSignalID;

    // A record of `user` (none: nobody signed in) with nothing fetched and nothing pending.
    static UserAccount fresh(const cloud::User* user);
    // `fresh` with what a user document says; keys that are missing or of another type keep
    // the fresh values (a missing "lang" leaves no language).
    static UserAccount fromDocument(const cloud::DocumentData& data, UserAccount fresh);

    std::string path() const { return "users/" + authUID; }
    // What comes before the name's first space: the whole name without one, an empty text for a
    // name that starts with one; nothing without a name.
    std::optional<std::string> firstName() const;
    // The pending changes as a merge into the user document (transforms for the counters and
    // lists, so that several devices add up). The push id's key depends on `bundleIdentifier`.
    // A list with both a pending union and a pending removal holds the union of the ids not
    // also removed here; the removal follows in `pendingRemovalsAfterUnions`, written after it in
    // the same batch, so the list ends as (stored + union) - removal and neither change is lost.
    cloud::DocumentData dictionary(const std::optional<std::string>& bundleIdentifier) const;
    // The removals of the lists that `dictionary` gave a union (empty when there is none).
    cloud::DocumentData pendingRemovalsAfterUnions() const;

    friend bool operator==(const UserAccount&, const UserAccount&) = default;
};

// Only the user's language, written into the same document.
struct UserAccountLanguage {
    std::string authUID = "nil";
    std::optional<std::string> lang;

    std::string path() const { return "users/" + authUID; }
    // What comes before the name's first space: the whole name without one, an empty text for a
    // name that starts with one; nothing without a name.
    std::optional<std::string> firstName() const;
    cloud::DocumentData dictionary() const;
};

}  // namespace zova

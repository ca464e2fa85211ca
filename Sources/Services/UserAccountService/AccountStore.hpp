#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Services/UserAccount/UserAccount.hpp"
#include "foundation/Date.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// The account as screens see it: whether a real account is signed in, the last fetched
// account (each with a subject that carries its current value), the habit day counters and the
// values the profile shows from them: awards, the current streak and the "joined" subtitle.
// Main thread.
class AccountStore {
public:
    enum class HabitKind { alcohol, smoking, gambling, none };

    struct AwardStatsModel {
        std::string id;
        std::string score;
        std::string label;
        friend bool operator==(const AwardStatsModel&, const AwardStatsModel&) = default;
    };

    struct Dependencies {
        // A remote configuration value by key (the day counters' flag).
        std::function<std::optional<std::string>(std::string_view key)> remoteValue;
        // Called on every set of a present account, changed or not (the content stores take
        // its listened and favourite ids).
        std::function<void(const UserAccount&)> accountSet;
    };

    AccountStore() = default;
    explicit AccountStore(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    bool isLoggedIn() const { return isLoggedIn_.value(); }
    // Sets the value and publishes it, also when it did not change.
    void setLoggedIn(bool value) { isLoggedIn_.send(value); }

    std::optional<UserAccount> fetchedUserAccount() const { return fetchedUserAccount_.value(); }
    void setFetchedUserAccount(std::optional<UserAccount> account) {
        if (account && dependencies_.accountSet) dependencies_.accountSet(*account);
        fetchedUserAccount_.send(std::move(account));
    }

    reactive::CurrentValueSubject<bool>& isLoggedInProperty() { return isLoggedIn_; }
    reactive::CurrentValueSubject<std::optional<UserAccount>>& fetchedUserAccountProperty() {
        return fetchedUserAccount_;
    }

    // The last activity of each habit; setting one recomputes its passed days.
    std::optional<foundation::Date> fetchedLastActivity(HabitKind habit) const;
    void setFetchedLastActivity(HabitKind habit, std::optional<foundation::Date> date,
                                foundation::Date now = foundation::Date::now());
    // Whole days from the start of the activity's day to the start of today.
    std::optional<std::int64_t> passedDays(HabitKind habit) const;
    void recalculatePassedDays(foundation::Date now = foundation::Date::now());

    // From the personal-goal answer of the fetched account.
    HabitKind habitKind() const;
    // The day counters' remote flag reads exactly "true".
    bool isDayCountersEnabled() const;

    // The stored streak while the last listening was today or yesterday, else 0 (broken).
    std::int64_t currentStreak(foundation::Date now = foundation::Date::now()) const;
    // Minutes, sessions, streak and, with the day counters, the habit's free days.
    std::vector<AwardStatsModel> awardStats(foundation::Date now = foundation::Date::now()) const;
    // "Joined <month year>" with the day counters on and a known creation date.
    std::optional<std::string> joinedSubtitle() const;

    // Decimal in the app language's locale; the plain digits if that fails.
    static std::string numberText(std::int64_t number);
    static std::string minutesText(std::int64_t seconds);

    // Whether the user may share a gift pass (the gift-sharing service's state).
    bool isGiftSharingAvailable() const { return isGiftSharingAvailable_; }
    // Takes the gift-sharing state's current value, then asks `observe` to tell each later change;
    // changes that arrive after the store is gone are dropped.
    void followGiftSharing(bool current, const std::function<void(std::function<void(bool)>)>& observe) {
        isGiftSharingAvailable_ = current;
        observe([this, alive = std::weak_ptr<bool>(alive_)](bool available) {
            if (alive.lock()) isGiftSharingAvailable_ = available;
        });
    }

private:
    static std::size_t slot(HabitKind habit) { return static_cast<std::size_t>(habit); }

    Dependencies dependencies_;
    reactive::CurrentValueSubject<bool> isLoggedIn_{false};
    reactive::CurrentValueSubject<std::optional<UserAccount>> fetchedUserAccount_{std::nullopt};
    std::optional<foundation::Date> lastActivity_[3];
    std::optional<std::int64_t> passedDays_[3];
    bool isGiftSharingAvailable_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zova

#pragma once

#include <optional>

#include "Services/UserAccount/UserAccount.hpp"
#include "foundation/Date.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// The account as screens see it: whether a real account is signed in and the last fetched
// account, each with a subject that carries its current value.
class AccountStore {
public:
    bool isLoggedIn() const { return isLoggedIn_.value(); }
    // Sets the value and publishes it, also when it did not change.
    void setLoggedIn(bool value) { isLoggedIn_.send(value); }
    std::optional<UserAccount> fetchedUserAccount() const { return fetchedUserAccount_.value(); }
    void setFetchedUserAccount(std::optional<UserAccount> account) {
        fetchedUserAccount_.send(std::move(account));
    }

    reactive::CurrentValueSubject<bool>& isLoggedInProperty() { return isLoggedIn_; }
    reactive::CurrentValueSubject<std::optional<UserAccount>>& fetchedUserAccountProperty() {
        return fetchedUserAccount_;
    }

    // The stored streak while the last listening was today or yesterday, else 0 (broken).
    std::int64_t currentStreak(foundation::Date now = foundation::Date::now()) const;

private:
    reactive::CurrentValueSubject<bool> isLoggedIn_{false};
    reactive::CurrentValueSubject<std::optional<UserAccount>> fetchedUserAccount_{std::nullopt};
};

}  // namespace zova

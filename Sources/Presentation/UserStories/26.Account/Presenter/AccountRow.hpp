#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zova {

// One row of the account screen: the field's label, its value (or a dash drawn as a label when
// missing), the action button's title and, for an e-mail still to be verified, a verify badge.
struct AccountRow {
    enum class Field { name, email, password, phone };
    struct Verify {
        std::string title;
        std::string icon;
        friend bool operator==(const Verify&, const Verify&) = default;
    };

    Field field = Field::name;
    std::string title;
    std::string subtitle;
    bool isEmptyValue = false;
    std::optional<Verify> verify;
    std::string buttonTitle;

    friend bool operator==(const AccountRow&, const AccountRow&) = default;
};

// What the account screen shows of the signed-in user (none for an anonymous one).
struct AccountFields {
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phoneNumber;
    // The user signs in with e-mail and a password (the password row is offered).
    bool hasEmailProvider = false;
    bool needsEmailVerification = false;
};

// The rows for an account, in order: name, e-mail, password (e-mail accounts only), phone. A
// value longer than what a row can show is cut (at a character boundary) and marked with an
// ellipsis; control characters are shown as spaces.
std::vector<AccountRow> makeAccountRows(const AccountFields& account,
                                        const std::function<std::string(const std::string&)>& formatPhone);

}  // namespace zova

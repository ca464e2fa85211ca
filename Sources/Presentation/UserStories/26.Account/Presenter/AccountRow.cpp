#include "Presentation/UserStories/26.Account/Presenter/AccountRow.hpp"

#include "Core/Constants/StringLocalization.hpp"

namespace zova {
namespace {

constexpr std::string_view kMissing = "\u2014";
constexpr std::string_view kHiddenPassword = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";
// A value is shown in at most this many characters; a longer one ends in an ellipsis.
constexpr std::size_t kMaximumShownCharacters = 200;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Control characters become spaces, and a value longer than a row shows is cut short, so a
// pasted essay or a line break in a display name neither floods nor breaks the row.
std::string shown(const std::string& value) {
    std::string text;
    std::size_t characters = 0;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const auto byte = static_cast<unsigned char>(value[index]);
        if (!isContinuation(byte) && ++characters > kMaximumShownCharacters) return text + "\u2026";
        text.push_back(byte < 0x20 || byte == 0x7F ? ' ' : value[index]);
    }
    return text;
}

AccountRow valueRow(AccountRow::Field field, const std::optional<std::string>& value,
                    std::string_view labelKey) {
    const bool missing = !value || value->empty();
    AccountRow row;
    row.field = field;
    row.title = missing ? std::string(kMissing) : shown(*value);
    row.subtitle = localized(labelKey);
    row.isEmptyValue = missing;
    row.buttonTitle = localized(missing ? "base_add" : "base_change");
    return row;
}

}  // namespace

std::vector<AccountRow> makeAccountRows(const AccountFields& account,
                                        const std::function<std::string(const std::string&)>& formatPhone) {
    using Field = AccountRow::Field;
    auto email = valueRow(Field::email, account.email, "login_forms_emailPlaceholder");
    if (account.needsEmailVerification)
        email.verify = AccountRow::Verify{localized("account_verify"), "icon_info_circle"};
    std::vector<AccountRow> rows{valueRow(Field::name, account.name, "login_forms_namePlaceholder"), email};
    if (account.hasEmailProvider) {
        AccountRow password;
        password.field = Field::password;
        password.title = std::string(kHiddenPassword);
        password.subtitle = localized("login_forms_passwordPlaceholder");
        password.buttonTitle = localized("base_change");
        rows.push_back(password);
    }
    auto phone = account.phoneNumber;
    if (phone && !phone->empty() && formatPhone) phone = formatPhone(*phone);
    rows.push_back(valueRow(Field::phone, phone, "auth_phone_field_hint"));
    return rows;
}

}  // namespace zova

/*
 * Checks login texts against a rule for each kind of field and keeps the value and the verdict.
 * `validate` fills that cache, `isAllValid` picks the flags that the presenter's current state
 * needs, and `dataModel` copies the values out for a request. Since the answers come from the
 * cache, a form must go through `validate` after its last edit before they speak for its text. The
 * presenter is reached through the weak `output`; without it the forms count as not valid and
 * errors are dropped.
 */
#include "Presentation/UserStories/13.Login/Presenter/LoginFormsValidator.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/13.Login/Presenter/EmailValidator.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"

namespace zova {
namespace {

// In code points of the trimmed text; it holds for existing passwords as well as new ones.
constexpr std::size_t minimumPassword = 6;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a character counts once
// however many bytes it takes: "é1" is three bytes and gives 2.
std::size_t codePoints(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The key is looked up only for an invalid result; a valid state carries an empty text.
LoginFormState result(bool valid, const char* key) {
    return valid ? LoginFormState{LoginFormState::Kind::valid, {}} : LoginFormState::invalid(localized(key));
}

}  // namespace

std::string trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // A text of blanks only must leave here: `substr` throws when it starts at `npos`.
    if (first == std::string::npos) return {};
    // For " a b " the first kept index is 1 and the last 3, so 3 characters are taken: "a b".
    // Inner blanks stay.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A letter or an apostrophe, then 1 to 25 letters, apostrophes, spaces or hyphens.
bool LoginFormsValidator::isValidName(const std::string& trimmed) {
    std::int32_t index = 0;
    const auto length = static_cast<std::int32_t>(trimmed.size());
    std::size_t count = 0;
    while (index < length) {
        UChar32 c;
        // Reads one code point and moves `index` past it. Ill-formed UTF-8 gives a negative `c`,
        // which rejects the name.
        U8_NEXT(trimmed.data(), index, length, c);
        if (c < 0) return false;
        const bool letter = u_isalpha(c) || c == '\'';
        // A space or hyphen needs a character before it: "Anna-Maria" passes, "-Anna" does not.
        // Digits fail in any position.
        if (!(letter || (count > 0 && (c == ' ' || c == '-')))) return false;
        ++count;
    }
    // Counted in code points, not bytes, so accented letters don't use up the limit faster.
    return count >= 2 && count <= 26;
}

bool LoginFormsValidator::isValidEmail(const std::string& trimmed) {
    // With both options off, the domain needs a dot and non-ASCII characters are refused.
    if (!EmailValidator::validate(trimmed, false, false)) return false;
    // The last "@" is the separator, because a quoted local part may hold one too, as in
    // "a@b"@example.com.
    const auto at = trimmed.rfind('@');
    // This domain is well formed, so the syntax check lets it through; it is refused here by an
    // exact comparison.
    return at == std::string::npos || trimmed.substr(at + 1) != "gmail.con";
}

// Apart from phone numbers, the value is stored even when it fails, so `dataModel` can hold
// invalid text. Check `isAllValid` before using it for a request.
LoginFormState LoginFormsValidator::validate(const std::string& text, LoginContentType type) {
    const auto trimmed = trimmedBlanks(text);
    switch (type) {
        case LoginContentType::name:
            name_ = trimmed;
            isNameValid_ = isValidName(trimmed);
            return result(isNameValid_, "login_popUps_namePop");
        case LoginContentType::emailAddress:
            email_ = trimmed;
            isEmailValid_ = isValidEmail(trimmed);
            return result(isEmailValid_, "login_popUps_emailPop");
        case LoginContentType::phoneNumber:
            return validatePhone(trimmed);
        case LoginContentType::verificationCode:
            // The code is kept untrimmed and only has to be non-empty; a wrong one is reported
            // later through `showCodeError`.
            verificationCode_ = text;
            isCodeValid_ = !text.empty();
            return result(isCodeValid_, "auth_phone_code_error_wrong_code");
        // Both types write the same pair of members, so the last one checked wins. The sign-up and
        // new passwords share the other pair below.
        case LoginContentType::logInPassword:
        case LoginContentType::changePasswordCurrent:
            password_ = trimmed;
            isPasswordValid_ = codePoints(trimmed) >= minimumPassword;
            return result(isPasswordValid_, "login_popUps_passwordPop");
        case LoginContentType::signUpPassword:
        case LoginContentType::changePasswordNew:
            break;
    }
    newPassword_ = trimmed;
    isNewPasswordValid_ = codePoints(trimmed) >= minimumPassword;
    return result(isNewPasswordValid_, "login_popUps_passwordPop");
}

bool LoginFormsValidator::isAllValid() const {
    const auto presenter = output.lock();
    if (!presenter) return false;
    const auto state = presenter->currentLoginState();
    using Kind = LoginState::Kind;
    using Change = LoginChangeType::Kind;
    switch (state.kind) {
        case Kind::start:
        case Kind::logOut:
            return false;
        case Kind::logIn:
            return isEmailValid_ && isPasswordValid_;
        case Kind::signUp:
            return isNameValid_ && isEmailValid_ && isNewPasswordValid_;
        case Kind::logInPhone:
            return isPhoneValid_;
        case Kind::signUpPhone:
            return isNameValid_ && isPhoneValid_;
        case Kind::change:
            break;
    }
    // A change state without a change falls back to a default `LoginChangeType`, which avoids
    // reading an empty optional.
    switch (state.change.value_or(LoginChangeType{}).kind) {
        case Change::name:
            return isNameValid_;
        case Change::email:
        case Change::facebookEmptyEmail:
            return isEmailValid_;
        case Change::phone:
            return isPhoneValid_;
        case Change::emailWithVerification:
            return isPasswordValid_ && isEmailValid_;
        case Change::passwordWithVerification:
            return isPasswordValid_ && isNewPasswordValid_;
        // Deleting the account needs nothing but the password, which the final return checks.
        case Change::deleteAccountWithVerification:
            break;
    }
    return isPasswordValid_;
}

// The phone form's value is the whole number ("+39 06 1234 5678"): empty while nothing is typed;
// a text that is no number keeps the last number read.
LoginFormState LoginFormsValidator::validatePhone(const std::string& value) {
    if (value.empty()) {
        isPhoneValid_ = false;
        return result(false, "auth_phone_error_phone_not_entered");
    }
    // No default region is given, so the text has to bring its own country code, as in "+39 06
    // 1234 5678".
    const auto number = phonenumbers::PhoneNumberUtility::shared().parse(
        value, phonenumbers::PhoneNumberUtility::unknownRegion);
    isPhoneValid_ = number.has_value();
    // After a failed parse `phone_` may still hold an earlier number, so its presence proves
    // nothing; `isPhoneValid_` tells whether the current text is a number.
    if (number) phone_ = PhoneNumber{number->countryCode, number->nationalNumber, number->leadingZeros};
    return result(isPhoneValid_, "auth_phone_error_number_does_not_exist");
}

LoginFormsValidator::LoginDataModel LoginFormsValidator::dataModel() const {
    // An empty name becomes no name at all, while an empty e-mail or password stays an empty
    // string.
    return {name_.empty() ? std::nullopt : std::optional(name_), email_, phone_, password_, newPassword_};
}

// Finds the field for the error from the presenter's current state and hands it back through
// `show`. States with no field chosen here, such as `start` or a name change, show nothing.
void LoginFormsValidator::showWrongPasswordError() {
    const auto presenter = output.lock();
    if (!presenter) return;
    const auto state = presenter->currentLoginState();
    using Kind = LoginState::Kind;
    using Change = LoginChangeType::Kind;
    std::optional<LoginContentType> field;
    if (state.kind == Kind::logIn) field = LoginContentType::logInPassword;
    if (state.kind == Kind::signUp) field = LoginContentType::signUpPassword;
    if (state.kind == Kind::logInPhone || state.kind == Kind::signUpPhone)
        field = LoginContentType::phoneNumber;
    if (state.kind == Kind::change && state.change) {
        const auto change = state.change->kind;
        // These two changes address the password as `logInPassword`; only the password change uses
        // `changePasswordCurrent`. `show` receives this type, so it has to match the form on
        // screen.
        if (change == Change::emailWithVerification || change == Change::deleteAccountWithVerification)
            field = LoginContentType::logInPassword;
        if (change == Change::passwordWithVerification) field = LoginContentType::changePasswordCurrent;
    }
    if (field)
        presenter->show(LoginFormState::invalid(localized("auth_password_error_wrong_password")), *field);
}

void LoginFormsValidator::showCodeError(const std::string& text) {
    // The state has no say here: the error goes to the verification code type whatever the forms
    // show.
    if (auto presenter = output.lock())
        presenter->show(LoginFormState::invalid(text), LoginContentType::verificationCode);
}

}  // namespace zova

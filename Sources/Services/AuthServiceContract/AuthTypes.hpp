#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <optional>
#include <string>

namespace zova {

// How a sign-in was made (start-up sign-ins, anonymous or by custom token, are `anonymous`).
enum class AuthType { emailSignUp, emailLogIn, phoneSignUp, phoneLogIn, facebook, google, anonymous, apple };

// One change of the signed-in account.
struct AccountChange {
    enum class Kind { name, email, password, phone, deleteAccount };
    Kind kind = Kind::name;
    std::optional<std::string> password;  // the current password, when the change carries it
    std::string value;                    // the new name, e-mail, password or phone number

    friend bool operator==(const AccountChange&, const AccountChange&) = default;
};

// A phone number as its country calling code and national number. The national number's
// leading zeros (kept by some countries after the code, as Italy's "+39 06 …") are counted
// apart, since the number itself is an integer. A country code of 0 means the whole
// international number is held in `nationalNumber` (a number whose parts are not told apart).
struct PhoneNumber {
    std::uint32_t countryCode = 0;
    std::uint64_t nationalNumber = 0;
    std::uint8_t leadingZeros = 0;

    // "+", the country code and the national number as decimal digits, without separators.
    std::string e164() const;
    // "+" and 8 to 15 digits, split into the calling code (one to three digits, which no
    // other code begins) and the national number; none for any other text.
    static std::optional<PhoneNumber> fromE164(std::string_view text);
    // How many of the leading digits of an international number are its calling code.
    static std::size_t callingCodeLength(std::string_view digits);
    friend bool operator==(const PhoneNumber&, const PhoneNumber&) = default;
};

// What the phone form holds: the number, the name and e-mail given with it, and whether the user
// signs up rather than in.
struct PhoneAuthModel {
    PhoneNumber phone;
    std::optional<std::string> name;
    std::optional<std::string> email;
    bool isSignUp = false;
    friend bool operator==(const PhoneAuthModel&, const PhoneAuthModel&) = default;
};

}  // namespace zova

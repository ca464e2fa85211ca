/*
 * Converts phone numbers between E.164 text and the three parts of PhoneNumber: calling code,
 * count of leading zeros and national number. The zeros are counted apart because an integer would
 * lose them, so fromE164 followed by e164 gives the same text back.
 */
#include <algorithm>
#include <array>

#include "Services/AuthServiceContract/AuthTypes.hpp"

namespace zova {

namespace {

// The calling codes of two digits; 1 and 7 have one, every other code three. Codes are
// prefix-free, so the first digits of a number tell its code's length.
constexpr std::array<std::string_view, 44> kTwoDigitCodes{
    "20", "27", "30", "31", "32", "33", "34", "36", "39", "40", "41", "43", "44", "45", "46",
    "47", "48", "49", "51", "52", "53", "54", "55", "56", "57", "58", "60", "61", "62", "63",
    "64", "65", "66", "81", "82", "84", "86", "90", "91", "92", "93", "94", "95", "98"};

std::uint64_t decimal(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

}  // namespace

std::size_t PhoneNumber::callingCodeLength(std::string_view digits) {
    if (digits.empty()) return 0;
    if (digits.front() == '1' || digits.front() == '7') return 1;
    // The size check keeps a lone digit from being looked up as a pair; it falls through to 3.
    if (digits.size() >= 2 && std::ranges::find(kTwoDigitCodes, digits.substr(0, 2)) != kTwoDigitCodes.end())
        return 2;
    // This can exceed the number of digits given, so a caller must have enough digits before
    // cutting.
    return 3;
}

std::string PhoneNumber::e164() const {
    return "+" + (countryCode ? std::to_string(countryCode) : std::string()) +
           std::string(leadingZeros, '0') + std::to_string(nationalNumber);
}

std::optional<PhoneNumber> PhoneNumber::fromE164(std::string_view text) {
    // The plus sign and 8 to 15 digits, which decimal() can hold in 64 bits without overflow.
    if (text.size() < 9 || text.size() > 16 || text.front() != '+') return std::nullopt;
    const auto digits = text.substr(1);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // No calling code begins with 0.
    if (digits.front() == '0') return std::nullopt;
    const auto code = callingCodeLength(digits);
    const auto national = digits.substr(code);
    // For "+390612345678" the code is 39, the national part "0612345678", zeros 1 and the number
    // 612345678. If the national part is all zeros, the last one stays as the number itself:
    // "00000" gives 4 zeros and the number 0.
    const auto zeros = std::min(national.find_first_not_of('0'), national.size() - 1);
    return PhoneNumber{static_cast<std::uint32_t>(decimal(digits.substr(0, code))), decimal(national),
                       static_cast<std::uint8_t>(zeros)};
}

}  // namespace zova

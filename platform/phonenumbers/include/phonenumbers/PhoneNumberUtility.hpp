#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phonenumbers/PhoneNumber.hpp"

namespace phonenumbers {

enum class ParseError { empty, tooLong, invalidCountryCode, notANumber, tooShort, invalid };

// How a number is written out.
enum class NumberFormat { e164, international, national };

// The phone-number library: calling codes of regions, parsing (bounded: a text longer than
// `maximumInputLength` is refused before any work), validity, formats, the region list and
// example numbers. Region codes are two capital letters; "ZZ" stands for no region, so only a
// text that starts with a plus parses there. Stateless; safe from any thread.
class PhoneNumberUtility {
public:
    static constexpr std::size_t maximumInputLength = 250;
    static constexpr std::string_view unknownRegion = "ZZ";

    static const PhoneNumberUtility& shared();

    // None for a region the library does not know.
    std::optional<std::uint32_t> callingCode(std::string_view region) const;
    // Every region the library has data for, sorted by code.
    std::vector<std::string> allRegions() const;
    // The text read as a number dialled from `region` (a leading "+" makes it international).
    // `invalid` when it parses but no region's plan has such a number.
    std::expected<PhoneNumber, ParseError> parse(std::string_view text, std::string_view region) const;
    bool isValid(const PhoneNumber& number) const;
    // The region the number belongs to; "ZZ" when none.
    std::string region(const PhoneNumber& number) const;
    std::string format(const PhoneNumber& number, NumberFormat format) const;
    // A typical mobile number of the region.
    std::optional<PhoneNumber> exampleNumber(std::string_view region) const;
    // The region of the user's locale when the library knows it, else "US".
    std::string defaultRegion() const;

    // A plus kept only as the first sign, and the digits of any script as ASCII digits; every
    // other character (letters, spaces, punctuation, controls) is dropped. At most
    // `maximumDigits` digits are kept.
    static std::string dialableCharacters(std::string_view text, std::size_t maximumDigits);
};

}  // namespace phonenumbers

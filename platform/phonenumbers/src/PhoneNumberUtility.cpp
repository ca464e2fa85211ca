/*
 * Wraps libphonenumber's single shared instance behind this library's own value types. Calls reach
 * it through `detail::library()`, and numbers cross the border through `fromLibrary` and
 * `toLibrary`, which must stay inverse about leading zeros or a parsed number would change when
 * formatted or validated. Region codes from callers are checked for shape first, and library
 * errors are folded into the smaller `ParseError`. `dialableCharacters` needs no number plan, only
 * ICU's character data.
 */
#include "phonenumbers/PhoneNumberUtility.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include "LibraryNumbers.hpp"

namespace phonenumbers {
namespace detail {

// The logger belongs to the shared instance, so it is replaced once, before the first caller gets
// the reference; `call_once` makes concurrent first callers wait for that.
const lib::PhoneNumberUtil& library() {
    static std::once_flag once;
    // The library takes ownership of its logger.
    std::call_once(once, [] {
        lib::PhoneNumberUtil::GetInstance()->SetLogger(std::make_unique<lib::NullLogger>().release());
    });
    return *lib::PhoneNumberUtil::GetInstance();
}

PhoneNumber fromLibrary(const lib::PhoneNumber& number) {
    PhoneNumber result;
    result.countryCode = static_cast<std::uint32_t>(number.country_code());
    result.nationalNumber = number.national_number();
    // The flag says whether there are zeros and the count says how many; `max` keeps a flagged
    // number from ending up with none.
    if (number.italian_leading_zero())
        result.leadingZeros = static_cast<std::uint8_t>(std::max(1, number.number_of_leading_zeros()));
    return result;
}

lib::PhoneNumber toLibrary(const PhoneNumber& number) {
    lib::PhoneNumber result;
    result.set_country_code(static_cast<int>(number.countryCode));
    result.set_national_number(number.nationalNumber);
    if (number.leadingZeros > 0) {
        result.set_italian_leading_zero(true);
        // The library's count defaults to 1, so a single zero needs just the flag.
        if (number.leadingZeros > 1) result.set_number_of_leading_zeros(number.leadingZeros);
    }
    return result;
}

}  // namespace detail

namespace {

namespace lib = detail::lib;

ParseError parseError(lib::PhoneNumberUtil::ErrorType error) {
    switch (error) {
        // Also the result for a text without a plus when the region is "ZZ", since nothing then
        // tells the calling code.
        case lib::PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR:
            return ParseError::invalidCountryCode;
        case lib::PhoneNumberUtil::TOO_SHORT_AFTER_IDD:
        case lib::PhoneNumberUtil::TOO_SHORT_NSN:
            return ParseError::tooShort;
        case lib::PhoneNumberUtil::TOO_LONG_NSN:
            return ParseError::tooLong;
        default:
            return ParseError::notANumber;
    }
}

bool isRegionCode(std::string_view region) {
    return region.size() == 2 &&
           std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The region of a locale name such as "it_IT.UTF-8".
std::optional<std::string> localeRegion(const char* name) {
    if (!name) return std::nullopt;
    const std::string_view text(name);
    const auto underscore = text.find('_');
    // Two characters must follow the underscore: in "it_IT.UTF-8" it is at 2 and 2 + 3 fits,
    // giving "IT"; "en_U" is too short and "C" has no underscore. For "es_419" the "41" fails the
    // letter check below.
    if (underscore == std::string_view::npos || underscore + 3 > text.size()) return std::nullopt;
    auto region = std::string(text.substr(underscore + 1, 2));
    return isRegionCode(region) ? std::optional(region) : std::nullopt;
}

}  // namespace

const PhoneNumberUtility& PhoneNumberUtility::shared() {
    static const PhoneNumberUtility utility;
    return utility;
}

std::optional<std::uint32_t> PhoneNumberUtility::callingCode(std::string_view region) const {
    if (!isRegionCode(region)) return std::nullopt;
    const int code = detail::library().GetCountryCodeForRegion(std::string(region));
    // The library answers 0 for a region it does not know.
    if (code <= 0) return std::nullopt;
    return static_cast<std::uint32_t>(code);
}

std::vector<std::string> PhoneNumberUtility::allRegions() const {
    // The ordered set is what sorts the returned list.
    std::set<std::string> regions;
    detail::library().GetSupportedRegions(&regions);
    return {regions.begin(), regions.end()};
}

std::expected<PhoneNumber, ParseError> PhoneNumberUtility::parse(std::string_view text,
                                                                 std::string_view region) const {
    if (text.empty()) return std::unexpected(ParseError::empty);
    if (text.size() > maximumInputLength) return std::unexpected(ParseError::tooLong);
    // A malformed region, such as "it" in small letters, is treated as no region, so international
    // text still parses.
    const std::string regionCode = isRegionCode(region) ? std::string(region) : std::string(unknownRegion);
    lib::PhoneNumber number;
    const auto error = detail::library().Parse(std::string(text), regionCode, &number);
    if (error != lib::PhoneNumberUtil::NO_PARSING_ERROR) return std::unexpected(parseError(error));
    // `Parse` accepts anything shaped like a number; this checks it against the numbering plans.
    if (!detail::library().IsValidNumber(number)) return std::unexpected(ParseError::invalid);
    return detail::fromLibrary(number);
}

bool PhoneNumberUtility::isValid(const PhoneNumber& number) const {
    return detail::library().IsValidNumber(detail::toLibrary(number));
}

std::string PhoneNumberUtility::region(const PhoneNumber& number) const {
    std::string region;
    detail::library().GetRegionCodeForNumber(detail::toLibrary(number), &region);
    return region.empty() ? std::string(unknownRegion) : region;
}

std::string PhoneNumberUtility::format(const PhoneNumber& number, NumberFormat format) const {
    const auto libraryFormat = format == NumberFormat::e164            ? lib::PhoneNumberUtil::E164
                               : format == NumberFormat::international ? lib::PhoneNumberUtil::INTERNATIONAL
                                                                       : lib::PhoneNumberUtil::NATIONAL;
    std::string text;
    detail::library().Format(detail::toLibrary(number), libraryFormat, &text);
    return text;
}

std::optional<PhoneNumber> PhoneNumberUtility::exampleNumber(std::string_view region) const {
    if (!isRegionCode(region)) return std::nullopt;
    lib::PhoneNumber number;
    if (!detail::library().GetExampleNumberForType(std::string(region), lib::PhoneNumberUtil::MOBILE,
                                                   &number))
        return std::nullopt;
    return detail::fromLibrary(number);
}

std::string PhoneNumberUtility::defaultRegion() const {
    // Follows the locale precedence of POSIX, but a variable without a known region is passed
    // over: with LC_ALL=C and LANG=it_IT.UTF-8 the result is "IT".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto region = localeRegion(std::getenv(variable)); region && callingCode(*region)) return *region;
    return "US";
}

// Decodes the text as UTF-8, one code point at a time. The plus does not count towards
// `maximumDigits`, so the result may be one character longer than that. "(+39) 06" gives "+3906",
// while "5+5" gives "55".
std::string PhoneNumberUtility::dialableCharacters(std::string_view text, std::size_t maximumDigits) {
    std::string result;
    std::size_t digits = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // ICU indexes with 32-bit signed integers, so a longer text is cut there.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    for (std::int32_t index = 0; index < length && digits < maximumDigits;) {
        UChar32 character = 0;
        U8_NEXT(bytes, index, length, character);
        // Tests what was kept, not the position, so a plus after dropped characters still counts
        // as first.
        if (character == '+' && result.empty()) {
            result.push_back('+');
            continue;
        }
        // `U8_NEXT` yields a negative value for malformed bytes and has already moved `index` past
        // them, so skipping cannot stall the loop.
        if (character < 0 || u_charType(character) != U_DECIMAL_DIGIT_NUMBER) continue;
        result.push_back(static_cast<char>('0' + u_charDigitValue(character)));
        ++digits;
    }
    return result;
}

}  // namespace phonenumbers

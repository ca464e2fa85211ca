#include "Presentation/UserStories/13.Login/Presenter/CountryList.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "foundation/Locale.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"

namespace zova {
namespace {

// A calling code given to no country (international premium-rate service).
constexpr std::string_view droppedDialCode = "+979";
constexpr char32_t regionalIndicatorOffset = 127397;

std::string lowered(std::string_view text) {
    std::string result;
    for (const char c : text) result.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    return result;
}

void appendUtf8(std::string& text, UChar32 character) {
    char buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool error = false;
    U8_APPEND(reinterpret_cast<std::uint8_t*>(buffer), length, U8_MAX_LENGTH, character, error);
    if (!error) text.append(buffer, static_cast<std::size_t>(length));
}

// The first character of a name, upper-cased.
std::string initial(const std::string& name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    std::int32_t index = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, index, static_cast<std::int32_t>(name.size()), character);
    std::string key;
    if (character >= 0) appendUtf8(key, u_toupper(character));
    return key;
}

}  // namespace

std::string dialCode(const std::string& region) {
    return "+" + std::to_string(phonenumbers::PhoneNumberUtility::shared().callingCode(region).value_or(1));
}

CountryInfo countryInfo(const std::string& region) { return {region, {}, dialCode(region)}; }

std::string emojiFlag(std::string_view region) {
    std::string flag;
    for (const char c : region) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        appendUtf8(flag, static_cast<UChar32>(regionalIndicatorOffset + static_cast<char32_t>(upper)));
    }
    return flag;
}

CountryList::CountryList(std::string_view language) {
    const foundation::Locale locale{std::string(language)};
    for (const auto& region : phonenumbers::PhoneNumberUtility::shared().allRegions()) {
        CountryInfo country{region, locale.localizedStringForRegionCode(region).value_or(""),
                            dialCode(region)};
        if (country.name == "Åland Islands") country.name = "Aland Islands";
        if (country.dialCode != droppedDialCode) allCountries_.push_back(std::move(country));
    }
    std::stable_sort(
        allCountries_.begin(), allCountries_.end(),
        [](const CountryInfo& a, const CountryInfo& b) { return lowered(a.name) < lowered(b.name); });
    countries_ = allCountries_;
    regroup();
}

const std::vector<CountryInfo>& CountryList::rows(const std::string& section) const {
    static const std::vector<CountryInfo> none;
    const auto found = countriesBySection_.find(section);
    return found == countriesBySection_.end() ? none : found->second;
}

void CountryList::filter(std::string_view query) {
    countries_.clear();
    for (const auto& country : allCountries_)
        if (query.empty() || country.name.find(query) != std::string::npos ||
            country.dialCode.find(query) != std::string::npos)
            countries_.push_back(country);
    regroup();
}

void CountryList::regroup() {
    sections_.clear();
    countriesBySection_.clear();
    for (const auto& country : countries_) {
        if (country.name.empty()) continue;
        const auto key = initial(country.name);
        auto& rows = countriesBySection_[key];
        if (rows.empty()) sections_.push_back(key);
        rows.push_back(country);
    }
}

}  // namespace zova

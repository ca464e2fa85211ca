/*
 * Formats a partial number by replaying its dialable characters one by one through
 * libphonenumber's as-you-type formatter. Each `format` call starts over from the whole text, so
 * only the default region carries over between calls. The same call then settles `currentRegion_`,
 * by a full parse or, failing that, by the calling code alone.
 */
#include "phonenumbers/AsYouTypeFormatter.hpp"

#include <phonenumbers/asyoutypeformatter.h>

#include "LibraryNumbers.hpp"
#include "phonenumbers/PhoneNumberUtility.hpp"

namespace phonenumbers {
namespace {

// More digits than any plan uses; what lies beyond is not formatted.
constexpr std::size_t maximumFormattedDigits = 20;

}  // namespace

struct AsYouTypeFormatter::State {
    std::unique_ptr<detail::lib::AsYouTypeFormatter> formatter;
};

AsYouTypeFormatter::AsYouTypeFormatter(std::string region)
    : state_(std::make_unique<State>()), defaultRegion_(std::move(region)), currentRegion_(defaultRegion_) {}

AsYouTypeFormatter::~AsYouTypeFormatter() = default;
AsYouTypeFormatter::AsYouTypeFormatter(AsYouTypeFormatter&&) noexcept = default;
AsYouTypeFormatter& AsYouTypeFormatter::operator=(AsYouTypeFormatter&&) noexcept = default;

void AsYouTypeFormatter::setDefaultRegion(std::string region) {
    defaultRegion_ = std::move(region);
    currentRegion_ = defaultRegion_;
}

std::string AsYouTypeFormatter::format(std::string_view text) {
    const auto dialable = PhoneNumberUtility::dialableCharacters(text, maximumFormattedDigits);
    // `InputDigit` accumulates digits, so the full text needs a new formatter; `reset` frees the
    // previous one.
    state_->formatter.reset(detail::library().GetAsYouTypeFormatter(defaultRegion_));
    std::string result;
    // Each call overwrites `result` with the number so far, so the last one leaves the complete
    // text.
    for (const char character : dialable)
        state_->formatter->InputDigit(static_cast<char32_t>(character), &result);
    currentRegion_ = defaultRegion_;
    if (!dialable.empty() && dialable.front() == '+') {
        // The calling code typed after the plus names the region.
        const auto& utility = PhoneNumberUtility::shared();
        if (auto number = utility.parse(dialable, PhoneNumberUtility::unknownRegion)) {
            currentRegion_ = utility.region(*number);
        } else {
            std::string region;
            // Calling codes have one to three digits and none is a prefix of another, so the first
            // known one is right: for "+3906", 3 names no region and 39 gives "IT". A lone plus
            // skips the loop and keeps the default region.
            for (std::size_t length = 1; length <= 3 && length < dialable.size(); ++length) {
                detail::library().GetRegionCodeForCountryCode(std::stoi(dialable.substr(1, length)), &region);
                if (region != PhoneNumberUtility::unknownRegion) break;
            }
            if (!region.empty() && region != PhoneNumberUtility::unknownRegion) currentRegion_ = region;
        }
    }
    return result;
}

}  // namespace phonenumbers

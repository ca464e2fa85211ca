#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace phonenumbers {

// Formats a number while it is typed, for one region: `format` gives the partial number as the
// region writes it ("06 1234", "(201) 555-01"). A text that starts with a plus is formatted
// internationally and its calling code picks the region (`currentRegion`).
class AsYouTypeFormatter {
public:
    explicit AsYouTypeFormatter(std::string region);
    ~AsYouTypeFormatter();
    AsYouTypeFormatter(AsYouTypeFormatter&&) noexcept;
    AsYouTypeFormatter& operator=(AsYouTypeFormatter&&) noexcept;

    // The dialable characters of `text` (see `PhoneNumberUtility::dialableCharacters`), formatted.
    std::string format(std::string_view text);
    // The region the typed calling code names, else the region the formatter was made for.
    const std::string& currentRegion() const { return currentRegion_; }
    const std::string& defaultRegion() const { return defaultRegion_; }
    void setDefaultRegion(std::string region);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string defaultRegion_;
    std::string currentRegion_;
};

}  // namespace phonenumbers

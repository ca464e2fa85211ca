#pragma once

#include <string>

namespace zova {

// One country of a phone number: its region code ("IT"), its name in the app's language (may
// be empty) and its dialling code ("+39"; "+1" for a region without one). The field and the
// picker show the region's flag by its code.
struct CountryInfo {
    std::string region;
    std::string name;
    std::string dialCode;
    friend bool operator==(const CountryInfo&, const CountryInfo&) = default;
};

// "+" and the region's calling code; "+1" when the phone library has none.
std::string dialCode(const std::string& region);
CountryInfo countryInfo(const std::string& region);

}  // namespace zova

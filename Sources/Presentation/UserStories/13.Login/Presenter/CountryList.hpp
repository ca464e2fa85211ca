#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Presentation/UserStories/13.Login/Presenter/CountryInfo.hpp"

namespace zova {

// The countries of the country picker: every region of the phone library with its name in one
// language, sorted by the lower-cased name (plain character order, so accented and non-Latin
// initials come after "Z"), searched by name or dialling code and grouped by initial.
class CountryList {
public:
    // `language`: the app's language ("en", "ja", "pt-BR" …).
    explicit CountryList(std::string_view language);

    const std::vector<CountryInfo>& allCountries() const { return allCountries_; }
    const std::vector<CountryInfo>& countries() const { return countries_; }
    // Section keys in display order, and the rows of each.
    const std::vector<std::string>& sections() const { return sections_; }
    const std::vector<CountryInfo>& rows(const std::string& section) const;

    // Case-sensitive substring of the name or the dialling code; empty shows every country.
    void filter(std::string_view query);

private:
    std::vector<CountryInfo> allCountries_;
    std::vector<CountryInfo> countries_;
    std::vector<std::string> sections_;
    std::map<std::string, std::vector<CountryInfo>> countriesBySection_;

    void regroup();
};

// The emoji flag of a region code: each letter as its regional-indicator symbol.
std::string emojiFlag(std::string_view region);

}  // namespace zova

#pragma once

#include <string>
#include <vector>

#include "Core/Settings/Language.hpp"

namespace zova {

// One card of the language screen: the language named in itself, named in the app's current
// language under it, and whether it is the app's language.
struct LanguageItem {
    std::string title;
    std::string subtitle;
    bool isSelected = false;
    // The language's code ("pt-BR").
    std::string identifier;
    friend bool operator==(const LanguageItem&, const LanguageItem&) = default;
};

// English first, then the others by their own names in lower case.
std::vector<Language> languagesForDisplay();

// The cards in display order, named for `current`.
std::vector<LanguageItem> makeLanguageItems(Language current);

}  // namespace zova

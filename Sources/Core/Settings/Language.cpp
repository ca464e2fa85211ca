/*
 * Maps languages to their text codes and back, with the switch in `rawValue` as the one table that
 * both directions use.
 */
#include "Core/Settings/Language.hpp"

namespace zova {

std::string_view rawValue(Language language) {
    switch (language) {
        case Language::english:
            return "en";
        case Language::dutch:
            return "nl";
        case Language::german:
            return "de";
        case Language::italian:
            return "it";
        case Language::russian:
            return "ru";
        case Language::spanish:
            return "es";
        case Language::french:
            return "fr";
        case Language::japanese:
            return "ja";
        case Language::portugal:
            return "pt-BR";
    }
    // Reached only by a value outside the cases above, which then counts as English.
    return "en";
}

std::string_view code(Language language) {
    return language == Language::portugal ? "pt" : rawValue(language);
}

std::optional<Language> languageFromRawValue(std::string_view text) {
    for (const Language language : allLanguages) {
        // The match is exact, case included: "pt-BR" is found, while "pt", the result of `code`,
        // is not.
        if (rawValue(language) == text) return language;
    }
    return std::nullopt;
}

}  // namespace zova

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// A locale, named by an identifier: either the underscore form ("de_DE", "en_US_POSIX",
// "de_US") or a BCP-47 language tag ("pt-BR", "zh-Hant-TW"). Both name the same locale data
// (ICU's); the identifier is kept as given, and two locales are equal when their identifiers are.
class Locale {
public:
    enum class LanguageDirection { unknown, leftToRight, rightToLeft, topToBottom, bottomToTop };

    // The "POSIX" English locale, whose formats never change with user settings.
    Locale();
    explicit Locale(std::string identifier);

    static Locale posix() { return Locale("en_US_POSIX"); }

    const std::string& identifier() const { return identifier_; }
    // "pt" for "pt-BR", "en" for "en_US_POSIX"; absent for the root locale.
    std::optional<std::string> languageCode() const;
    // Upper-case region ("BR"); absent when the identifier has none.
    std::optional<std::string> regionCode() const;
    // Title-case script ("Hant"); absent when the identifier has none.
    std::optional<std::string> scriptCode() const;
    // The BCP-47 form of the identifier ("pt-BR", "en-US-u-va-posix").
    std::string languageTag() const;

    // Display names in this locale's language; absent when ICU knows no name for the code.
    std::optional<std::string> localizedStringForIdentifier(std::string_view identifier) const;
    std::optional<std::string> localizedStringForLanguageCode(std::string_view languageCode) const;
    std::optional<std::string> localizedStringForRegionCode(std::string_view regionCode) const;

    // Direction in which lines of the language run ("ar" → rightToLeft).
    static LanguageDirection characterDirection(std::string_view languageCode);

    // The user's formatting locale: the override if one is set, else the environment
    // (LC_ALL, then LC_MESSAGES, then LANG; "C" and "POSIX" mean "en"), read on every call.
    static Locale current();
    // The same as `current()`: there is no notification of settings changes to follow here.
    static Locale autoupdatingCurrent() { return current(); }
    // The user's languages in order of preference as BCP-47 tags ("de-DE", "fr"): the override
    // if one is set, else LANGUAGE (a colon-separated list, used only when the messages locale
    // is not "C"), else the messages locale; ["en"] when nothing says otherwise. Never empty.
    static std::vector<std::string> preferredLanguages();

    // Replace what the environment says (tests, and the app's own language setting).
    // `std::nullopt` goes back to the environment.
    static void setCurrentOverride(std::optional<Locale> locale);
    static void setPreferredLanguagesOverride(std::optional<std::vector<std::string>> languages);

    // Converts an environment locale name ("de_DE.UTF-8@euro", "C") to an identifier ("de_DE", "en").
    static std::string identifierFromPosixName(std::string_view name);

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string identifier_;
};

}  // namespace foundation

template <>
struct std::hash<foundation::Locale> {
    std::size_t operator()(const foundation::Locale& locale) const noexcept {
        return std::hash<std::string>{}(locale.identifier());
    }
};

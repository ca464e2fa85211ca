#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Settings/Language.hpp"
#include "foundation/Locale.hpp"

namespace zova {

// What is decided once for the whole app: whether the build runs against the store's test
// environment, and above all the interface language: which of the nine is current, how a
// choice is applied at run time, how it is shared with the widget, and the order languages are
// offered in. No instance state; every value is read when asked.
struct AppConfiguration {
    AppConfiguration() = delete;

    using Language = zova::Language;

    // What `currentLanguage` decides from, so the rules can be checked on their own.
    struct LanguageInputs {
        std::optional<std::string> customLanguage;        // "CustomLanguage"
        std::vector<std::string> preferredLocalizations;  // the main bundle's
        std::vector<std::string> appleLanguages;          // "AppleLanguages"
        std::optional<std::string> regionCode;            // the current locale's region
    };

    // The chosen language if it is one of ours; else the main bundle's first preferred
    // localisation (or, with none, the first preferred language cut to two letters) if that is
    // one; else decided by region.
    static Language currentLanguage();
    static Language resolveLanguage(const LanguageInputs& inputs);

    // Makes `language` current: stores it as the first preferred language (keeping the previous
    // first one's language second) and as the chosen language, and from then on answers every
    // text lookup of the main bundle from that language's folder; its formatting locale becomes
    // the current locale (`applyFormattingLocale`).
    static void setLanguage(Language language);

    // Makes the current language's formatting locale (`locale`) the platform's current locale,
    // so that what formats with the current locale, the time pickers among them, speaks the
    // app's language rather than the system's. Run at launch and by `setLanguage`.
    static void applyFormattingLocale();

    // Writes the current language under "SharedLanguage" in the app-group suite and asks the
    // widgets to reload when it changed (or was never written, or the suite cannot be opened).
    static void syncWidgetLanguage();

    // Stops the process when a test-environment build carries another bundle identifier.
    static void verifyScheme();
    // True when the main bundle's store receipt exists and is the sandbox one. Computed once.
    static bool isSandboxReceipt();

    // The formatting locale of `language`: its raw value, with "_" and the device's region when
    // the current locale has one ("de_US", "pt-BR_US").
    static foundation::Locale locale(Language language);

    // The device's preferred languages that the app supports, in order, without repeats
    // ("pt-BR" never matches this way: only the first two letters are compared).
    static std::vector<Language> preferredLanguages();
    // English first, then the others by their own name for themselves, lower-cased.
    static std::vector<Language> allLanguagesSorted();
    // `preferredLanguages`, then every other language of `allLanguagesSorted`.
    static std::vector<Language> languagesForChoice();
};

}  // namespace zova

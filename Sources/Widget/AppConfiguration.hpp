#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Settings/Language.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova::widget {

// What the widget's language rule looks at, in the order it looks.
struct LanguageInputs {
    // "SharedLanguage" of the app-group suite: the app's choice.
    std::optional<std::string> sharedLanguage = std::nullopt;
    // The device's side: "CustomLanguage" of the widget's own suite, the bundle's preferred
    // localisations, the "AppleLanguages" list, and the current locale's region.
    std::optional<std::string> customLanguage = std::nullopt;
    std::vector<std::string> preferredLocalizations = {};
    std::vector<std::string> appleLanguages = {};
    std::optional<std::string> regionCode = std::nullopt;
};

// The text lookup of one language, resolved once, for reading many keys in a row (the
// affirmation lists): the language's table answers alone; without one, the bundle's default
// table, then the English one.
class LocalizedStrings {
public:
    LocalizedStrings(std::shared_ptr<foundation::Bundle> languageTable,
                     std::shared_ptr<foundation::Bundle> bundle,
                     std::shared_ptr<foundation::Bundle> englishTable)
        : languageTable_(std::move(languageTable)),
          bundle_(std::move(bundle)),
          englishTable_(std::move(englishTable)) {}

    std::string operator()(std::string_view key) const;

private:
    std::shared_ptr<foundation::Bundle> languageTable_;
    std::shared_ptr<foundation::Bundle> bundle_;
    std::shared_ptr<foundation::Bundle> englishTable_;
};

// The widget's language and texts. The app and the widget run apart, so the widget follows the
// language the app publishes in the shared suite; before the app has published one (or when it
// is not one of the nine), it follows the device as the app would. Texts come from the table of
// that language first; a key the table lacks comes back as the key itself.
class AppConfiguration {
public:
    struct Dependencies {
        // The extension's bundle, with one "<code>.lproj" folder per language.
        std::shared_ptr<foundation::Bundle> bundle;
        // Absent when the suite could not be opened: the shared language is then skipped.
        std::shared_ptr<foundation::UserDefaults> sharedDefaults;
        std::shared_ptr<foundation::UserDefaults> standardDefaults;
        std::function<std::optional<std::string>()> regionCode;
    };

    static std::shared_ptr<AppConfiguration> make(Dependencies dependencies);
    explicit AppConfiguration(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    // Evaluated afresh on every call.
    Language currentLanguage() const;
    std::string localized(std::string_view key) const { return strings()(key); }
    // The lookup of the current language.
    LocalizedStrings strings() const;

    static Language resolveLanguage(const LanguageInputs& inputs);

private:
    LanguageInputs inputs() const;

    Dependencies dependencies_;
};

}  // namespace zova::widget

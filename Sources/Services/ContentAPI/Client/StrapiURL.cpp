/*
 * Builds endpoint addresses by joining text and parsing the result; the methods without arguments
 * supply the path and the current app language.
 */
#include "Services/ContentAPI/Client/StrapiURL.hpp"

#include <string>

#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentAPI/Client/ContentAPISettings.hpp"
#include "foundation/FatalError.hpp"

namespace zova {

foundation::URL StrapiURL::make(std::string_view path, Language language) {
    // The language code must come last because the path ends in "locale=": the cards path with
    // code de gives "/api/cards?locale=de" after the base.
    std::string text = ContentAPISettings::baseURL();
    text += path;
    text += code(language);
    // When the text doesn't parse, the default host replaces the configured base, while path and
    // language stay the same.
    if (auto url = foundation::URL::make(text)) return *std::move(url);
    // Only a content API host setting that is no host at all gets here.
    if (auto fallback = foundation::URL::make("https://" + std::string(ContentAPISettings::kDefaultHost) +
                                              std::string(path) + std::string(code(language)))) {
        return *std::move(fallback);
    }
    foundation::fatalError("StrapiURL: the built-in content API address is invalid");
}

foundation::URL StrapiURL::cards() { return make(cardsPath, AppConfiguration::currentLanguage()); }
foundation::URL StrapiURL::dailyPractices() {
    return make(dailyPracticesPath, AppConfiguration::currentLanguage());
}
foundation::URL StrapiURL::pages() { return make(pagesPath, AppConfiguration::currentLanguage()); }
foundation::URL StrapiURL::people() { return make(peoplePath, AppConfiguration::currentLanguage()); }

}  // namespace zova

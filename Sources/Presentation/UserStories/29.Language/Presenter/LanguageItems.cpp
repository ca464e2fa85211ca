/*
 * Builds the contents of the language cards from the list of known languages. The languages are
 * first put in display order, then each is named twice, by its own locale and by the locale of the
 * current language, and both names are shortened. Nothing is kept between calls, so the presenter
 * can run it on a background queue.
 */
#include "Presentation/UserStories/29.Language/Presenter/LanguageItems.hpp"

#include <algorithm>

#include "foundation/Locale.hpp"
#include "foundation/TextCase.hpp"

namespace zova {
namespace {

// Asks a language's locale for the name of that same locale; a locale that has no name for itself
// gives an empty string, which sorts first among the others.
std::string ownName(Language language) {
    const foundation::Locale locale{std::string(rawValue(language))};
    return locale.localizedStringForIdentifier(locale.identifier()).value_or("");
}

// The name capitalised and cut before the first "(" or, failing that, the first full-width
// "（" when `fullWidth` allows (what follows is the region, which the card does not need).
std::string shortened(const std::string& name, const foundation::Locale& locale, bool fullWidth) {
    auto text = foundation::capitalized(name, locale);
    auto cut = text.find('(');
    // A byte index, like the one above: it points at the first byte of the bracket, so the cut
    // never splits a character.
    if (cut == std::string::npos && fullWidth) cut = text.find("\uFF08");
    return cut == std::string::npos ? text : text.substr(0, cut);
}

std::string lowercased(const std::string& text) { return foundation::lowercased(text); }

}  // namespace

std::vector<Language> languagesForDisplay() {
    std::vector<Language> others;
    for (const auto language : allLanguages)
        if (language != Language::english) others.push_back(language);
    // Plain string comparison, byte by byte and not by a locale's collation: in UTF-8 a Cyrillic
    // name comes after every name that starts with a plain Latin letter.
    std::ranges::sort(others, [](Language lhs, Language rhs) {
        return lowercased(ownName(lhs)) < lowercased(ownName(rhs));
    });
    others.insert(others.begin(), Language::english);
    return others;
}

std::vector<LanguageItem> makeLanguageItems(Language current) {
    const foundation::Locale currentLocale{std::string(rawValue(current))};
    std::vector<LanguageItem> items;
    for (const auto language : languagesForDisplay()) {
        const foundation::Locale locale{std::string(rawValue(language))};
        LanguageItem item;
        // Without the full-width cut a title such as "中文（简体）" stays whole, while the subtitle
        // below would lose the part from the bracket on.
        item.title = shortened(ownName(language), locale, false);
        item.subtitle =
            shortened(currentLocale.localizedStringForIdentifier(locale.identifier()).value_or(""),
                      currentLocale, true);
        item.isSelected = language == current;
        // The presenter turns this text back into a Language when the card is tapped; one it
        // cannot turn back makes the tap do nothing.
        item.identifier = locale.identifier();
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace zova

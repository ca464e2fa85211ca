/*
 * Resolves text keys through a chain: the installed lookup or else the main bundle, then the
 * English table, then the key itself. The installed lookup is shared state behind a mutex, and a
 * sentinel default tells a missing entry from an empty one. The count forms and the per-language
 * form go straight to the bundles, so an installed lookup does not affect them.
 */
#include "Core/Constants/StringLocalization.hpp"

#include <memory>
#include <mutex>

#include "Core/Settings/AppConfiguration.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/StringFormat.hpp"

namespace zova {
namespace {

constexpr std::string_view kLocalizableTable = "Localizable";
// What a lookup answers for a missing key, so it can be told from a real entry; no shipped
// text contains control characters.
constexpr std::string_view kMissing = "\x1f\x1fmissing\x1f\x1f";

std::shared_ptr<foundation::Bundle> languageBundle(std::string_view folder) {
    const auto main = foundation::Bundle::main();
    const auto path = main->path(folder, "lproj");
    return path ? foundation::Bundle::atPath(*path) : nullptr;
}

// The English table is read once and kept, like the main bundle's own tables.
const std::shared_ptr<foundation::Bundle>& englishBundle() {
    // Initialized once, thread-safely; a null result from a missing folder is kept too.
    static const std::shared_ptr<foundation::Bundle> bundle = languageBundle("en");
    return bundle;
}

std::mutex& lookupMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<const TextLookup>& installedLookup() {
    static std::shared_ptr<const TextLookup> lookup;
    return lookup;
}

std::string currentLanguageText(std::string_view key) {
    // The pointer is copied under the lock and called after it is released. The copy keeps the
    // function alive if another thread replaces it meanwhile, and a lookup may itself call
    // setTextLookup without deadlocking.
    std::shared_ptr<const TextLookup> lookup;
    {
        std::lock_guard lock(lookupMutex());
        lookup = installedLookup();
    }
    if (lookup && *lookup) return (*lookup)(key, kMissing);
    return foundation::Bundle::main()->localizedString(key, kMissing);
}

}  // namespace

void setTextLookup(TextLookup lookup) {
    // An empty function is stored as a null pointer, which sends later lookups to the main bundle.
    auto installed = lookup ? std::make_shared<const TextLookup>(std::move(lookup)) : nullptr;
    std::lock_guard lock(lookupMutex());
    installedLookup() = std::move(installed);
}

std::string localized(std::string_view key) {
    std::string text = currentLanguageText(key);
    if (!text.empty() && text != kMissing) return text;
    if (const auto& english = englishBundle()) {
        std::string fallback = english->localizedString(key, kMissing, kLocalizableTable);
        // Only the sentinel gives the key here; an entry that is empty in English too is returned
        // empty.
        return fallback == kMissing ? std::string(key) : fallback;
    }
    // Reached only without an English table: a missing key gives its own name, an empty entry
    // stays empty.
    return text == kMissing ? std::string(key) : text;
}

std::string localized(std::string_view key, std::int64_t count) {
    const auto format = foundation::Bundle::main()->localizedFormat(key);
    const auto locale = AppConfiguration::locale(AppConfiguration::currentLanguage());
    return foundation::localizedStringWithFormat(locale, format, count);
}

std::string localized(std::string_view key, std::int64_t count, std::string_view text) {
    const auto format = foundation::Bundle::main()->localizedFormat(key);
    const auto locale = AppConfiguration::locale(AppConfiguration::currentLanguage());
    return foundation::localizedStringWithFormat(locale, format, count, text);
}

std::string localizedFor(std::string_view key, Language language) {
    // The language's raw value serves as the ".lproj" folder name, so the two must match.
    if (const auto bundle = languageBundle(rawValue(language)))
        return bundle->localizedString(key, {}, kLocalizableTable);
    return foundation::Bundle::main()->localizedString(key);
}

}  // namespace zova

/*
 * Looks up plural categories and decimal separators in ICU and caches them under the identifier as
 * the caller spelled it. Both lookups turn that identifier into an ICU locale through icuLocale,
 * which falls back to the root locale. Each cache has its own mutex, so the two do not wait for
 * each other.
 */
#include "IcuLocaleData.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <map>
#include <memory>
#include <mutex>

namespace foundation::storage {
namespace {

icu::Locale icuLocale(std::string_view identifier) {
    UErrorCode status = U_ZERO_ERROR;
    std::string tag(identifier);
    // Language tags use hyphens, so "de_DE" is looked up as "de-DE".
    for (char& c : tag)
        if (c == '_') c = '-';
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
    return locale;
}

}  // namespace

std::string icuPluralCategory(std::string_view languageTag, double count) {
    // Never destroyed: texts may be formatted on worker threads while the process exits.
    static auto* mutex = new std::mutex();
    static auto* rulesByTag = new std::map<std::string, std::shared_ptr<icu::PluralRules>, std::less<>>();
    auto& cache = *rulesByTag;
    std::shared_ptr<icu::PluralRules> rules;
    {
        std::lock_guard lock(*mutex);
        auto found = cache.find(languageTag);
        if (found == cache.end()) {
            UErrorCode status = U_ZERO_ERROR;
            std::shared_ptr<icu::PluralRules> made(
                icu::PluralRules::forLocale(icuLocale(languageTag), status));
            // The null pointer is cached as well, so a tag that failed is not tried again and
            // keeps yielding "other".
            if (U_FAILURE(status)) made.reset();
            found = cache.emplace(std::string(languageTag), std::move(made)).first;
        }
        // The shared copy lets select() run outside the lock, so formatting threads wait only for
        // the lookup.
        rules = found->second;
    }
    if (!rules) return "other";
    std::string category;
    rules->select(count).toUTF8String(category);
    return category.empty() ? "other" : category;
}

std::string icuDecimalSeparator(std::string_view localeIdentifier) {
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> cache;
    std::lock_guard lock(mutex);
    if (auto found = cache.find(localeIdentifier); found != cache.end()) return found->second;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icuLocale(localeIdentifier), status);
    std::string separator = ".";
    if (U_SUCCESS(status)) {
        // toUTF8String appends, so the default "." must go first; otherwise a comma locale would
        // give ".,".
        separator.clear();
        symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(separator);
        if (separator.empty()) separator = ".";
    }
    cache.emplace(std::string(localeIdentifier), separator);
    return separator;
}

}  // namespace foundation::storage

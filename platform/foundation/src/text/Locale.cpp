#include "foundation/Locale.hpp"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <unicode/uloc.h>

#include "IcuSupport.hpp"

namespace foundation {

namespace {

struct Overrides {
    std::mutex mutex;
    std::optional<Locale> current;
    std::optional<std::vector<std::string>> preferredLanguages;
};

Overrides& overrides() {
    static Overrides instance;
    return instance;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The locale name that decides messages, in POSIX order; empty when none is set.
std::string messagesLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = environment(name);
        if (!value.empty()) return value;
    }
    return {};
}

bool isPosixLocaleName(std::string_view name) {
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

std::string languageTagFromIdentifier(std::string_view identifier) {
    return Locale(std::string(identifier)).languageTag();
}

std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

namespace detail {

icu::Locale icuLocale(const Locale& locale) {
    const std::string& identifier = locale.identifier();
    if (identifier.find('-') != std::string::npos && identifier.find('_') == std::string::npos) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale tagged = icu::Locale::forLanguageTag(identifier, status);
        if (U_SUCCESS(status) && !tagged.isBogus()) return tagged;
    }
    icu::Locale plain = icu::Locale::createCanonical(identifier.c_str());
    return plain.isBogus() ? icu::Locale::getRoot() : plain;
}

}  // namespace detail

Locale::Locale() : identifier_("en_US_POSIX") {}

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {}

std::optional<std::string> Locale::languageCode() const {
    return nonEmpty(detail::icuLocale(*this).getLanguage());
}

std::optional<std::string> Locale::regionCode() const {
    return nonEmpty(detail::icuLocale(*this).getCountry());
}

std::optional<std::string> Locale::scriptCode() const {
    return nonEmpty(detail::icuLocale(*this).getScript());
}

std::string Locale::languageTag() const {
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = detail::icuLocale(*this).toLanguageTag<std::string>(status);
    return U_SUCCESS(status) ? tag : identifier_;
}

std::optional<std::string> Locale::localizedStringForIdentifier(std::string_view identifier) const {
    const icu::Locale subject = detail::icuLocale(Locale(std::string(identifier)));
    if (subject.isBogus() || std::string_view(subject.getLanguage()).empty()) return std::nullopt;
    icu::UnicodeString name;
    subject.getDisplayName(detail::icuLocale(*this), name);
    return nonEmpty(detail::fromIcu(name));
}

std::optional<std::string> Locale::localizedStringForLanguageCode(std::string_view languageCode) const {
    const icu::Locale subject(std::string(languageCode).c_str());
    if (subject.isBogus() || std::string_view(subject.getLanguage()).empty()) return std::nullopt;
    icu::UnicodeString name;
    subject.getDisplayLanguage(detail::icuLocale(*this), name);
    // ICU echoes the code itself when it has no name for it.
    const std::string text = detail::fromIcu(name);
    if (text.empty() || text == subject.getLanguage()) return std::nullopt;
    return text;
}

std::optional<std::string> Locale::localizedStringForRegionCode(std::string_view regionCode) const {
    const icu::Locale subject("und", std::string(regionCode).c_str());
    if (subject.isBogus() || std::string_view(subject.getCountry()).empty()) return std::nullopt;
    icu::UnicodeString name;
    subject.getDisplayCountry(detail::icuLocale(*this), name);
    const std::string text = detail::fromIcu(name);
    if (text.empty() || text == subject.getCountry()) return std::nullopt;
    return text;
}

Locale::LanguageDirection Locale::characterDirection(std::string_view languageCode) {
    const icu::Locale subject(std::string(languageCode).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const ULayoutType layout = uloc_getCharacterOrientation(subject.getName(), &status);
    if (U_FAILURE(status)) return LanguageDirection::unknown;
    switch (layout) {
        case ULOC_LAYOUT_LTR:
            return LanguageDirection::leftToRight;
        case ULOC_LAYOUT_RTL:
            return LanguageDirection::rightToLeft;
        case ULOC_LAYOUT_TTB:
            return LanguageDirection::topToBottom;
        case ULOC_LAYOUT_BTT:
            return LanguageDirection::bottomToTop;
        default:
            return LanguageDirection::unknown;
    }
}

std::string Locale::identifierFromPosixName(std::string_view name) {
    if (isPosixLocaleName(name)) return "en";
    return std::string(name.substr(0, name.find_first_of(".@")));
}

Locale Locale::current() {
    {
        Overrides& state = overrides();
        std::lock_guard lock(state.mutex);
        if (state.current) return *state.current;
    }
    return Locale(identifierFromPosixName(messagesLocaleName()));
}

std::vector<std::string> Locale::preferredLanguages() {
    {
        Overrides& state = overrides();
        std::lock_guard lock(state.mutex);
        if (state.preferredLanguages && !state.preferredLanguages->empty()) return *state.preferredLanguages;
    }
    const std::string messages = messagesLocaleName();
    std::vector<std::string> languages;
    // As gettext does: LANGUAGE lists fallbacks only when a real messages locale is chosen.
    if (!isPosixLocaleName(messages)) {
        const std::string list = environment("LANGUAGE");
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            const std::string_view entry(list.data() + start, end - start);
            if (!entry.empty() && !isPosixLocaleName(entry)) {
                std::string tag = languageTagFromIdentifier(identifierFromPosixName(entry));
                if (std::find(languages.begin(), languages.end(), tag) == languages.end())
                    languages.push_back(tag);
            }
            start = end + 1;
        }
    }
    if (languages.empty()) languages.push_back(languageTagFromIdentifier(identifierFromPosixName(messages)));
    return languages;
}

void Locale::setCurrentOverride(std::optional<Locale> locale) {
    Overrides& state = overrides();
    std::lock_guard lock(state.mutex);
    state.current = std::move(locale);
}

void Locale::setPreferredLanguagesOverride(std::optional<std::vector<std::string>> languages) {
    Overrides& state = overrides();
    std::lock_guard lock(state.mutex);
    state.preferredLanguages = std::move(languages);
}

}  // namespace foundation

#include "Core/Settings/AppConfiguration.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/PropertyList.hpp"
#include "foundation/TextCase.hpp"
#include "foundation/UnicodeText.hpp"
#include "foundation/UserDefaults.hpp"
#include "widgets/WidgetCenter.hpp"

namespace zova {
namespace {

using Key = UserSettingsKey;

constexpr std::string_view productionBundleIdentifier = "app.zovahome.zova";

// The first two characters as a person counts them, never half of one ("日本語" gives "日本").
std::string firstTwoCharacters(std::string_view text) {
    return std::string(foundation::prefixGraphemes(text, 2));
}

// The formatting locale the app last made current, and the device's region it was made with.
struct AppliedLocale {
    std::optional<foundation::Locale> locale;
    std::optional<std::string> deviceRegion;
};

AppliedLocale& appliedLocale() {
    static AppliedLocale applied;
    return applied;
}

std::mutex& appliedLocaleMutex() {
    static std::mutex mutex;
    return mutex;
}

// The device's region: the current locale's, unless the current locale is the app's own
// formatting locale (whose region may be its language's, "pt-BR"), then the one it was made with.
std::optional<std::string> deviceRegion() {
    const auto current = foundation::Locale::current();
    std::lock_guard lock(appliedLocaleMutex());
    const auto& applied = appliedLocale();
    if (applied.locale && *applied.locale == current) return applied.deviceRegion;
    return current.regionCode();
}

bool contains(const std::vector<std::string_view>& regions, std::string_view region) {
    return std::find(regions.begin(), regions.end(), region) != regions.end();
}

Language languageForRegion(const std::optional<std::string>& region) {
    static const std::vector<std::string_view> russianRegions{"RU", "BY", "UA", "KZ", "UZ", "KG",
                                                              "TM", "TJ", "MD", "GE", "AZ", "AM"};
    if (!region) return Language::english;
    if (contains(russianRegions, *region)) return Language::russian;
    if (*region == "IT") return Language::italian;
    return Language::english;
}

std::shared_ptr<foundation::UserDefaults> appGroupDefaults() {
    // Opened once per process; null when the platform refuses the suite.
    static const std::shared_ptr<foundation::UserDefaults> suite =
        foundation::UserDefaults::suite(std::string(Key::appGroupSuiteName));
    return suite;
}

// The bundle of one resource folder of the main bundle, made once per folder so its tables are
// read once. Every text looked up asks for it: a folder found is remembered by the main
// bundle's place and the folder's name, so later lookups do not search the disk again.
std::shared_ptr<foundation::Bundle> languageFolderBundle(const std::string& folder) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<foundation::Bundle>> found;
    const auto main = foundation::Bundle::main();
    auto key = std::pair{main->resourcePath().string(), folder};
    {
        std::lock_guard lock(mutex);
        if (const auto known = found.find(key); known != found.end()) return known->second;
    }
    const auto path = main->path(folder, "lproj");
    if (!path) return nullptr;
    auto bundle = foundation::Bundle::atPath(*path);
    if (!bundle) return nullptr;
    std::lock_guard lock(mutex);
    return found.try_emplace(std::move(key), std::move(bundle)).first->second;
}

// The language override: the folder of the first preferred language, else of its first two
// letters, else "Base"; with none of them, the main bundle answers as it would anyway.
std::shared_ptr<foundation::Bundle> overriddenLanguageBundle() {
    const auto languages = foundation::UserDefaults::standard()->stringArray(Key::appleLanguages);
    if (languages && !languages->empty()) {
        const std::string& first = languages->front();
        if (auto bundle = languageFolderBundle(first)) return bundle;
        if (auto bundle = languageFolderBundle(firstTwoCharacters(first))) return bundle;
    }
    return languageFolderBundle("Base");
}

}  // namespace

Language AppConfiguration::resolveLanguage(const LanguageInputs& inputs) {
    std::optional<std::string> text = inputs.customLanguage;
    if (text && !languageFromRawValue(*text)) text.reset();
    if (!text) {
        if (!inputs.preferredLocalizations.empty())
            text = inputs.preferredLocalizations.front();
        else if (!inputs.appleLanguages.empty())
            text = firstTwoCharacters(inputs.appleLanguages.front());
    }
    if (text) {
        if (const auto language = languageFromRawValue(*text)) return *language;
    }
    return languageForRegion(inputs.regionCode);
}

Language AppConfiguration::currentLanguage() {
    const auto defaults = foundation::UserDefaults::standard();
    LanguageInputs inputs;
    inputs.customLanguage = defaults->string(Key::customLanguage);
    if (!inputs.customLanguage || !languageFromRawValue(*inputs.customLanguage)) {
        inputs.preferredLocalizations = foundation::Bundle::main()->preferredLocalizations();
        if (inputs.preferredLocalizations.empty()) {
            inputs.appleLanguages =
                defaults->stringArray(Key::appleLanguages).value_or(std::vector<std::string>{});
        }
        inputs.regionCode = deviceRegion();
    }
    return resolveLanguage(inputs);
}

void AppConfiguration::setLanguage(Language language) {
    const auto defaults = foundation::UserDefaults::standard();
    foundation::PropertyList::Array languages{std::string(rawValue(language))};
    if (const auto previous = defaults->stringArray(Key::appleLanguages); previous && !previous->empty()) {
        languages.emplace_back(firstTwoCharacters(previous->front()));
    }
    defaults->set(Key::appleLanguages, std::move(languages));
    defaults->set(Key::customLanguage, std::string(rawValue(language)));

    static std::once_flag overrideInstalled;
    std::call_once(overrideInstalled,
                   [] { foundation::Bundle::setMainBundleLocalizationOverride(overriddenLanguageBundle); });
    applyFormattingLocale();
}

void AppConfiguration::applyFormattingLocale() {
    const auto region = deviceRegion();
    const auto formatting = locale(currentLanguage());
    std::lock_guard lock(appliedLocaleMutex());
    appliedLocale() = {formatting, region};
    foundation::Locale::setCurrentOverride(formatting);
}

void AppConfiguration::syncWidgetLanguage() {
    const auto suite = appGroupDefaults();
    if (!suite) {
        widgets::WidgetCenter::shared().reloadAllTimelines();
        return;
    }
    const auto previous = suite->string(Key::sharedLanguage);
    const std::string current(rawValue(currentLanguage()));
    suite->set(Key::sharedLanguage, current);
    if (previous && *previous == current) return;
    widgets::WidgetCenter::shared().reloadAllTimelines();
}

bool AppConfiguration::isSandboxReceipt() {
    static const bool sandbox = [] {
        const std::filesystem::path receipt = foundation::Bundle::main()->appStoreReceiptPath();
        std::error_code error;
        return receipt.filename() == "sandboxReceipt" && std::filesystem::exists(receipt, error);
    }();
    return sandbox;
}

void AppConfiguration::verifyScheme() {
    if (!isSandboxReceipt()) return;
    const auto identifier = foundation::Bundle::main()->bundleIdentifier();
    if (!identifier || *identifier != productionBundleIdentifier)
        foundation::fatalError("Check configuration for current scheme");
}

foundation::Locale AppConfiguration::locale(Language language) {
    std::string identifier(rawValue(language));
    if (const auto region = deviceRegion()) identifier += "_" + *region;
    return foundation::Locale(std::move(identifier));
}

std::vector<Language> AppConfiguration::preferredLanguages() {
    std::vector<Language> languages;
    for (const auto& entry : foundation::Locale::preferredLanguages()) {
        const auto language = languageFromRawValue(firstTwoCharacters(entry));
        if (language && std::find(languages.begin(), languages.end(), *language) == languages.end()) {
            languages.push_back(*language);
        }
    }
    return languages;
}

std::vector<Language> AppConfiguration::allLanguagesSorted() {
    struct Named {
        Language language;
        std::optional<std::string> name;
    };
    std::vector<Named> others;
    for (const Language language : allLanguages) {
        if (language == Language::english) continue;
        const std::string raw(rawValue(language));
        auto name = foundation::Locale(raw).localizedStringForIdentifier(raw);
        if (name) name = foundation::lowercased(*name);
        others.push_back({language, std::move(name)});
    }
    // An insertion sort: a pair whose names are not both known keeps its order, which is no
    // strict ordering, so the standard sorts cannot be given it.
    for (std::size_t i = 1; i < others.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const auto& before = others[j - 1].name;
            const auto& after = others[j].name;
            if (!before || !after || !(*after < *before)) break;
            std::swap(others[j - 1], others[j]);
        }
    }
    std::vector<Language> sorted{Language::english};
    for (const auto& named : others) sorted.push_back(named.language);
    return sorted;
}

std::vector<Language> AppConfiguration::languagesForChoice() {
    auto choices = preferredLanguages();
    for (const Language language : allLanguagesSorted()) {
        if (std::find(choices.begin(), choices.end(), language) == choices.end()) choices.push_back(language);
    }
    return choices;
}

}  // namespace zova

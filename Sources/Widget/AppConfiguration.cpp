/*
 * Decides the widget's language and looks up texts in it. inputs() gathers the sources,
 * resolveLanguage() ranks them, and strings() opens the matching table for LocalizedStrings to
 * read. No language is cached, so a choice the app publishes takes effect at the next call, while
 * a LocalizedStrings already handed out keeps its tables.
 */
#include "Widget/AppConfiguration.hpp"

#include <algorithm>
#include <array>

#include "Widget/SharedSuiteKey.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova::widget {
namespace {

constexpr std::string_view kTable = "Localizable";
constexpr std::string_view kFolderType = "lproj";
constexpr std::string_view kFallbackFolder = "en";

constexpr std::array<std::string_view, 12> kRussianRegions{"RU", "BY", "UA", "KZ", "UZ", "KG",
                                                           "TM", "TJ", "MD", "GE", "AZ", "AM"};

// The last resort always yields a language: KZ gives Russian, IT Italian, and FR or an absent
// region English.
Language languageForRegion(const std::optional<std::string>& region) {
    if (!region) return Language::english;
    if (std::find(kRussianRegions.begin(), kRussianRegions.end(), *region) != kRussianRegions.end())
        return Language::russian;
    if (*region == "IT") return Language::italian;
    return Language::english;
}

// The device's candidate code: its own custom language, else the bundle's first preferred
// localisation, else the first two characters of the first system language.
std::optional<std::string> deviceCandidate(const LanguageInputs& inputs) {
    if (inputs.customLanguage) return inputs.customLanguage;
    if (!inputs.preferredLocalizations.empty()) return inputs.preferredLocalizations.front();
    // Only the language part is wanted, so pt-BR becomes pt.
    if (!inputs.appleLanguages.empty())
        return std::string(foundation::prefixGraphemes(inputs.appleLanguages.front(), 2));
    return std::nullopt;
}

std::string tableString(const foundation::Bundle& bundle, std::string_view key) {
    return bundle.localizedString(key, "", kTable);
}

}  // namespace

std::shared_ptr<AppConfiguration> AppConfiguration::make(Dependencies dependencies) {
    return std::make_shared<AppConfiguration>(std::move(dependencies));
}

Language AppConfiguration::resolveLanguage(const LanguageInputs& inputs) {
    if (inputs.sharedLanguage) {
        if (const auto language = languageFromRawValue(*inputs.sharedLanguage)) return *language;
    }
    // Only one device candidate is tried. An unrecognised custom language goes straight to the
    // region, even if the bundle's preferred localisations hold a known code.
    if (const auto candidate = deviceCandidate(inputs)) {
        if (const auto language = languageFromRawValue(*candidate)) return *language;
    }
    return languageForRegion(inputs.regionCode);
}

LanguageInputs AppConfiguration::inputs() const {
    LanguageInputs inputs;
    if (dependencies_.sharedDefaults)
        inputs.sharedLanguage = dependencies_.sharedDefaults->string(SharedSuiteKey::sharedLanguage);
    // A recognised shared language settles the matter in resolveLanguage(), so the device's
    // sources aren't read at all. An unrecognised one falls through to them.
    if (inputs.sharedLanguage && languageFromRawValue(*inputs.sharedLanguage)) return inputs;
    inputs.customLanguage = dependencies_.standardDefaults->string(SharedSuiteKey::customLanguage);
    // Each source is read only when the one before it is empty, in the same order as
    // deviceCandidate(); a change of order there has to be made here too.
    if (!inputs.customLanguage) {
        inputs.preferredLocalizations = dependencies_.bundle->preferredLocalizations();
        if (inputs.preferredLocalizations.empty()) {
            inputs.appleLanguages =
                dependencies_.standardDefaults->stringArray(SharedSuiteKey::appleLanguages)
                    .value_or(std::vector<std::string>{});
        }
    }
    if (dependencies_.regionCode) inputs.regionCode = dependencies_.regionCode();
    return inputs;
}

Language AppConfiguration::currentLanguage() const { return resolveLanguage(inputs()); }

std::string LocalizedStrings::operator()(std::string_view key) const {
    // Once the language has a table, this returns its answer even for a missing key; the default
    // and English tables are not consulted.
    if (languageTable_) return tableString(*languageTable_, key);
    if (auto text = bundle_->localizedString(key, "", {}); !text.empty()) return text;
    if (englishTable_) return tableString(*englishTable_, key);
    return {};
}

LocalizedStrings AppConfiguration::strings() const {
    const auto& bundle = dependencies_.bundle;
    auto table = [&bundle](std::string_view code) -> std::shared_ptr<foundation::Bundle> {
        const auto folder = bundle->path(code, kFolderType);
        return folder ? foundation::Bundle::atPath(*folder) : nullptr;
    };
    auto languageTable = table(rawValue(currentLanguage()));
    // The English table is opened only when the language has no folder, the one case in which the
    // lookup can reach it. This test must come before languageTable is moved from below.
    auto englishTable = languageTable ? nullptr : table(kFallbackFolder);
    return LocalizedStrings(std::move(languageTable), bundle, std::move(englishTable));
}

}  // namespace zova::widget

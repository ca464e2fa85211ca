#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalizedFormat.hpp"
#include "foundation/PropertyList.hpp"
#include "foundation/URL.hpp"

namespace foundation {

// A folder of resources: the app's own (`main()`) or any folder (`atPath`, e.g. "en.lproj").
//
// Layout of a bundle folder:
//   Info.json                       the info dictionary (a JSON object; "CFBundleIdentifier",
//                                   "CFBundleShortVersionString", "CFBundleDevelopmentRegion" …)
//   <lang>.lproj/<Table>.strings    localised texts, the platform's strings format:
//                                   "key" = "value"; with /* */ and // comments, escapes
//                                   \" \\ \n \t \r \uXXXX \UXXXX; UTF-8 (or UTF-16 with a BOM)
//   <lang>.lproj/<Table>.stringsdict.json   plural entries, JSON:
//       {"day_plural": {"one": "%d day", "other": "%d days"},
//        "progress": {"format": "%#@done@ of %#@total@",
//                     "done": {"one": "%d session", "other": "%d sessions"},
//                     "total": {"other": "%d"}}}
//     A short entry (forms only) counts the first argument ("%#@value@").
//   <lang> is a language tag: en, nl, de, it, ru, es, fr, ja, pt-BR (so "pt-BR.lproj").
// Tables are read once per bundle and kept; a table that cannot be read or parsed is reported
// on stderr and in `loadErrors()`, and the entries read before the fault are kept.
class Bundle {
public:
    // The app's resources: $ZOVA_RESOURCES when set; else "resources" beside the executable,
    // or "../share/zova/resources" from it; else the source tree's resources folder.
    static std::shared_ptr<Bundle> main();
    // Nothing when `path` is not a folder. The same instance for the same folder.
    static std::shared_ptr<Bundle> atPath(const std::filesystem::path& path);

    const std::filesystem::path& bundlePath() const { return path_; }
    const std::filesystem::path& resourcePath() const { return path_; }

    const PropertyList::Dictionary& infoDictionary() const;
    std::optional<PropertyList> object(std::string_view infoDictionaryKey) const;
    std::optional<std::string> bundleIdentifier() const;
    // Where a store receipt would be: "<bundle>/StoreKit/receipt" (a production install).
    std::filesystem::path appStoreReceiptPath() const { return path_ / "StoreKit" / "receipt"; }

    // The resource "<name>.<ext>" in `subdirectory`, looked up in the bundle folder, then in the
    // folders of `preferredLocalizations()`. Names that could leave the bundle (absolute, with
    // "..", or through a link that points outside) are refused. Folders count ("en", "lproj").
    std::optional<std::filesystem::path> path(std::string_view name, std::string_view ext = {},
                                              std::string_view subdirectory = {}) const;
    std::optional<URL> url(std::string_view name, std::string_view ext = {},
                           std::string_view subdirectory = {}) const {
        auto found = path(name, ext, subdirectory);
        if (!found) return std::nullopt;
        return URL::fileURL(*found);
    }

    // Languages with a "<lang>.lproj" folder, sorted.
    std::vector<std::string> localizations() const;
    // "CFBundleDevelopmentRegion" of the info dictionary, "en" when absent.
    std::string developmentLocalization() const;
    // The localisation to use: the first of the user's languages ("AppleLanguages" of the
    // standard user defaults, else the system's) that the bundle has, exactly or by its
    // language alone ("de-AT" → "de"); else the development localisation. Empty when the
    // bundle has no localisations.
    std::vector<std::string> preferredLocalizations() const;

    // The text for `key` in table `table` ("Localizable" when empty): from the preferred
    // localisation, then the bundle folder's own table (a "<lang>.lproj" bundle), then the
    // development localisation. Missing everywhere: `value` when not empty, else the key.
    // A plural entry answers with its "other" forms.
    std::string localizedString(std::string_view key, std::string_view value = {},
                                std::string_view table = {}) const;
    // The same from `language`'s table first, then the development localisation.
    std::string localizedString(std::string_view key, std::string_view value, std::string_view table,
                                std::string_view language) const;
    // The entry as a format for `localizedStringWithFormat`, with its plural variants; from
    // `language` when given, else as `localizedString` looks. Missing: the key as format.
    LocalizedFormat localizedFormat(std::string_view key, std::string_view table = {},
                                    std::optional<std::string_view> language = std::nullopt) const;

    // Faults met while reading tables and the info dictionary, one readable line each.
    std::vector<std::string> loadErrors() const;

    // Makes every string lookup on the main bundle answer from the bundle the resolver gives
    // (when it gives one); lookups on other bundles are unchanged. An empty resolver undoes it.
    using LocalizationOverride = std::function<std::shared_ptr<Bundle>()>;
    static void setMainBundleLocalizationOverride(LocalizationOverride resolver);

    struct State;
    Bundle(std::filesystem::path path, std::shared_ptr<State> state);  // through `main()` / `atPath`
    ~Bundle();

private:
    std::filesystem::path path_;
    std::shared_ptr<State> state_;
};

}  // namespace foundation

#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"

namespace vendors {

// Over-the-air strings. A table per project and locale is "downloaded" from the source folder
// (the setting "OTAStringsSource", default "ota-strings" beside the back-end database):
// "<source>/<project id>/<locale>.json", a JSON object of key to text, copied into
// "<Application Support>/ota-strings/<project id>/<locale>.json". The texts are data: a
// downloaded text replaces the shipped one only when both have the same conversion
// specifications ("%@", "%d", "%1$@" … in the same order), so a download can never make a
// format out of a plain text or change what a format reads; otherwise the shipped text stays.
// Lookups go through `localizedString`, which falls back to the main bundle. The access token
// is a secret: kept in memory, never written or logged.
class Lokalise {
public:
    static constexpr const char* kSourceKey = "OTAStringsSource";
    static constexpr std::size_t kMaximumTableSize = 4 * 1024 * 1024;

    static std::shared_ptr<Lokalise> shared();

    void setProjectID(std::string projectID, std::string token);
    int localizationType = 0;
    // Marks the main bundle's lookups as going through this service (the app's text lookup
    // calls `localizedString`).
    void swizzleMainBundle();
    bool isMainBundleSwizzled() const;

    // Makes `locale` current and downloads its table; the completion (main queue) has the error
    // of a failed download, after which the last good table stays in use.
    void setLocalizationLocale(
        std::string locale, bool makeDefault,
        foundation::CompletionHandler<void(std::optional<foundation::Error>)> completion = {});
    void checkForUpdates(
        foundation::CompletionHandler<void(std::optional<foundation::Error>)> completion = {});
    std::string localizationLocale() const;

    // The text for `key`: the downloaded one when allowed (above), else the main bundle's.
    std::string localizedString(std::string_view key, std::string_view value = {},
                                std::string_view table = {}) const;

    // Where a downloaded table lives.
    std::filesystem::path tableFile(std::string_view locale) const;
    static std::filesystem::path sourceFolder();

    // True when `candidate` may stand in for `shipped`: the same conversion specifications in
    // the same order.
    static bool sameConversions(std::string_view shipped, std::string_view candidate);

private:
    std::optional<foundation::Error> download();
    void loadTable();

    mutable std::mutex mutex_;
    std::string projectID_;
    std::string token_;
    std::string locale_ = "en";
    bool swizzled_ = false;
    std::map<std::string, std::string, std::less<>> table_;
};

}  // namespace vendors

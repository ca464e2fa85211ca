/*
 * Replaces shipped strings with ones from a published table, without letting a bad table break
 * formatted text. Choosing a project loads the table stored for it; choosing a locale does the
 * same and then fetches a fresh copy. A fetch reads the source folder, filters the table, writes
 * it to application support and reloads it from there. Lookups use the table in memory and fall
 * back to the bundle's string. One mutex guards the project, locale and table, and is not held
 * during file work.
 */
#include "vendors/Lokalise.hpp"

#include <nlohmann/json.hpp>

#include "cloud/BackendConfiguration.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"
#include "vendors/VendorSettings.hpp"

namespace vendors {

namespace {

constexpr const char* kDomain = "vendors.otastrings";

foundation::Error stringsError(long code, std::string description) {
    return foundation::Error{kDomain, code, std::move(description), {}};
}

// A project id or locale names a folder or file: plain names only.
bool plainName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden names. Slashes fail the
    // character check below, so an accepted name stays a single path component.
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (unsigned char c : name) {
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

// The conversion specifications of a printf-style format, "%%" excluded, each as written.
std::vector<std::string> conversions(std::string_view text) {
    // "%d of %s, 100%%" gives "%d" and "%s". A stray percent counts too: "50% off" gives "% o",
    // because a space is a valid flag.
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() &&
               std::string_view("0123456789$#-+ .'lhqLzjt*").find(text[end]) != std::string_view::npos)
            ++end;
        // Takes in the conversion letter that ended the scan. A text that stops short, such as
        // "%5", has none and is kept as it is.
        if (end < text.size()) ++end;
        found.emplace_back(text.substr(i, end - i));
        // The loop's own increment then lands on the first character after the conversion.
        i = end - 1;
    }
    return found;
}

// Moves the handler out of the caller's variable, so it can be completed only once. An empty
// handler is allowed and drops the error.
void complete(foundation::CompletionHandler<void(std::optional<foundation::Error>)>& completion,
              std::optional<foundation::Error> error) {
    if (!completion) return;
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), error = std::move(error)]() mutable {
            completion(std::move(error));
        });
}

}  // namespace

std::shared_ptr<Lokalise> Lokalise::shared() {
    static foundation::ForgettableInstance<Lokalise> instance([] { return std::make_shared<Lokalise>(); });
    return instance.get();
}

// Unless the setting names another folder, tables are read from ota-strings beside the default
// backend database.
std::filesystem::path Lokalise::sourceFolder() {
    auto fallback =
        (cloud::BackendConfiguration::defaultDatabasePath().parent_path() / "ota-strings").string();
    return setting(kSourceKey, fallback);
}

void Lokalise::setProjectID(std::string projectID, std::string token) {
    {
        std::lock_guard lock(mutex_);
        projectID_ = std::move(projectID);
        token_ = std::move(token);
    }
    loadTable();
}

// Only sets the flag that isMainBundleSwizzled reports; localizedString does not consult it.
void Lokalise::swizzleMainBundle() {
    std::lock_guard lock(mutex_);
    swizzled_ = true;
}

bool Lokalise::isMainBundleSwizzled() const {
    std::lock_guard lock(mutex_);
    return swizzled_;
}

std::string Lokalise::localizationLocale() const {
    std::lock_guard lock(mutex_);
    return locale_;
}

// Takes mutex_ itself, so callers must release it first; loadTable and download copy the locale
// out for that reason.
std::filesystem::path Lokalise::tableFile(std::string_view locale) const {
    std::lock_guard lock(mutex_);
    return foundation::FileManager::defaultManager().url(
               foundation::SearchPathDirectory::applicationSupportDirectory) /
           "ota-strings" / projectID_ / (std::string(locale) + ".json");
}

void Lokalise::setLocalizationLocale(
    std::string locale, bool,
    foundation::CompletionHandler<void(std::optional<foundation::Error>)> completion) {
    if (!plainName(locale)) {
        complete(completion, stringsError(2, "The locale is not a plain name."));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        locale_ = std::move(locale);
    }
    // Puts the stored table for the new locale into use first, so it serves even if the update
    // that follows fails.
    loadTable();
    checkForUpdates(std::move(completion));
}

void Lokalise::checkForUpdates(
    foundation::CompletionHandler<void(std::optional<foundation::Error>)> completion) {
    auto error = download();
    // After a failed download the table in memory is left as it was.
    if (!error) loadTable();
    complete(completion, std::move(error));
}

// Does its work on the calling thread and returns an error, or nullopt on success. Nothing is
// written until the published table has been read, parsed and filtered, so a bad one leaves the
// stored copy alone.
std::optional<foundation::Error> Lokalise::download() {
    std::string project;
    std::string locale;
    {
        std::lock_guard lock(mutex_);
        project = projectID_;
        locale = locale_;
    }
    if (!plainName(project)) return stringsError(1, "No valid project id is set.");
    if (cloud::BackendConfiguration::isServerOffline())
        return stringsError(14, "The strings server is not reachable.");
    auto& files = foundation::FileManager::defaultManager();
    const auto source = sourceFolder() / project / (locale + ".json");
    auto attributes = files.attributesOfItem(source);
    if (!attributes) return stringsError(5, "No table is published for this locale.");
    // Checked ahead of the read so that an oversized table gets its own error; the read below is
    // still capped at the same size.
    if (attributes->size > kMaximumTableSize) return stringsError(3, "The published table is too large.");
    auto data = files.contents(source, kMaximumTableSize);
    if (!data) return stringsError(5, data.error().localizedDescription);
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // rejects.
    auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    if (!json.is_object()) return stringsError(3, "The published table is not a JSON object.");
    nlohmann::json clean = nlohmann::json::object();
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) clean[key] = value;
    }
    const auto target = tableFile(locale);
    (void)files.createDirectory(target.parent_path(), true);
    // The result of creating the folder is ignored above because a missing folder makes this write
    // fail, and that is reported.
    if (auto written = files.write(foundation::dataFromString(clean.dump()), target); !written) {
        return stringsError(4, written.error().localizedDescription);
    }
    return std::nullopt;
}

void Lokalise::loadTable() {
    // Starts empty and replaces the old table even if no file can be read, so strings of the
    // previous locale or project never linger.
    std::map<std::string, std::string, std::less<>> table;
    std::string locale;
    {
        std::lock_guard lock(mutex_);
        locale = locale_;
    }
    if (auto data =
            foundation::FileManager::defaultManager().contents(tableFile(locale), kMaximumTableSize)) {
        auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
        if (json.is_object()) {
            for (const auto& [key, value] : json.items()) {
                if (value.is_string()) table[key] = value.get<std::string>();
            }
        }
    }
    std::lock_guard lock(mutex_);
    table_ = std::move(table);
}

// The order counts as well: "%d %s" does not match "%s %d", since the arguments are passed in the
// order the shipped string expects.
bool Lokalise::sameConversions(std::string_view shipped, std::string_view candidate) {
    return conversions(shipped) == conversions(candidate);
}

std::string Lokalise::localizedString(std::string_view key, std::string_view value,
                                      std::string_view table) const {
    auto shipped = foundation::Bundle::main()->localizedString(key, value, table);
    std::lock_guard lock(mutex_);
    auto found = table_.find(key);
    // A replacement whose conversions differ would make the formatter read the wrong arguments, so
    // the shipped string is kept instead.
    if (found == table_.end() || !sameConversions(shipped, found->second)) return shipped;
    return found->second;
}

}  // namespace vendors

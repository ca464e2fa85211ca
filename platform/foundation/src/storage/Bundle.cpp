/*
 * Finds resource files, settings and localized texts in a folder laid out as a bundle, with files
 * at its root or in "<language>.lproj" folders. A text lookup picks a language, walks a short
 * chain of folders and takes the first entry it finds, falling back to the key. Info.json, the
 * list of languages and the string tables are read on first use and then kept in State, so later
 * changes on disk go unnoticed. The mutex in State is not recursive, so methods that use one
 * another lock it in turn, never nested. The main bundle can pass its text lookups to another
 * bundle through a process-wide resolver.
 */
#include "foundation/Bundle.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "FileErrors.hpp"
#include "FileIO.hpp"
#include "StringsTable.hpp"
#include "foundation/CocoaError.hpp"
#include "foundation/Locale.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/UserDefaults.hpp"

namespace foundation {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaultTable = "Localizable";

// Follows the link the kernel keeps to the running program, so the result does not depend on the
// current directory. Gives an empty path when the link cannot be read.
fs::path executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

// Tries the environment variable first, then the folders around the executable, then a fixed
// fallback that is returned without checking that it exists.
fs::path mainBundlePath() {
    if (const char* resources = std::getenv("ZOVA_RESOURCES"); resources != nullptr && *resources != '\0') {
        std::error_code error;
        // A relative value is resolved now, so a later change of the current directory does not
        // move the bundle.
        return fs::absolute(resources, error);
    }
    const fs::path folder = executableFolder();
    if (!folder.empty()) {
        for (const fs::path& candidate :
             {folder / "resources", folder / ".." / "share" / "zova" / "resources"}) {
            std::error_code error;
            if (fs::is_directory(candidate, error)) return fs::weakly_canonical(candidate, error);
        }
    }
#ifdef ZOVA_SOURCE_RESOURCES
    return fs::path(ZOVA_SOURCE_RESOURCES);
#else
    return folder / "resources";
#endif
}

// Converts recursively. The parser stores 3 as unsigned and -3 as a signed integer, so both cases
// are needed to bring whole numbers to the one signed type.
std::optional<PropertyList> propertyListFromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return PropertyList(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return PropertyList(json.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return PropertyList(static_cast<std::int64_t>(json.get<std::uint64_t>()));
        case nlohmann::json::value_t::number_float:
            return PropertyList(json.get<double>());
        case nlohmann::json::value_t::string:
            return PropertyList(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            PropertyList::Array array;
            for (const auto& element : json)
                if (auto value = propertyListFromJson(element)) array.push_back(std::move(*value));
            return PropertyList(std::move(array));
        }
        case nlohmann::json::value_t::object: {
            PropertyList::Dictionary dictionary;
            for (const auto& [key, element] : json.items())
                if (auto value = propertyListFromJson(element)) dictionary.emplace(key, std::move(*value));
            return PropertyList(std::move(dictionary));
        }
        // Null has no counterpart here. The containers above leave such elements out, so [1, null,
        // 2] becomes an array of two and a key with a null value is absent.
        default:
            return std::nullopt;
    }
}

// "pt_BR" and "pt-br" name the same language.
std::string normalizedTag(std::string_view tag) {
    std::string result(tag);
    // Characters are replaced one for one, so a position in the result is also valid in the
    // original tag; preferredLocalizations relies on this when it cuts a tag at its dash.
    for (char& c : result)
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// A relative path that stays inside its folder: no root, no "." or ".." components.
bool staysInside(const fs::path& relative) {
    // An absolute path has to be refused here because joining it to the bundle folder with "/"
    // would replace that folder.
    if (relative.empty() || relative.has_root_path()) return false;
    for (const auto& component : relative) {
        if (component == ".." || component == ".") return false;
    }
    return true;
}

// Shared by the whole process; the mutex guards only the resolver itself and is not held while the
// resolver runs.
struct LocalizationOverrideSlot {
    std::mutex mutex;
    Bundle::LocalizationOverride resolver;
};

// Never destroyed: texts may be looked up on worker threads while the process exits.
LocalizationOverrideSlot& localizationOverride() {
    static auto* slot = new LocalizationOverrideSlot();
    return *slot;
}

}  // namespace

// What a bundle has loaded so far. The fields are mutable because const lookups fill them, and the
// mutex must be held for all of them except isMain, which is set before the state is shared.
struct Bundle::State {
    bool isMain = false;
    mutable std::mutex mutex;
    // No value means not read yet; an empty dictionary means that Info.json was read, or tried,
    // and gave nothing. The same distinction holds for the localizations below.
    mutable std::optional<PropertyList::Dictionary> info;
    mutable std::optional<std::vector<std::string>> localizations;
    // Keyed by folder and table name, as in "de.lproj/Localizable", or "/Localizable" for the
    // bundle folder. Tables that were not found are kept too.
    mutable std::map<std::string, std::shared_ptr<const storage::StringsTable>, std::less<>> tables;
    mutable std::vector<std::string> errors;

    // The caller holds the mutex, since this appends to errors.
    void report(std::string line) const {
        fmt::print(stderr, "Bundle: {}\n", line);
        errors.push_back(std::move(line));
    }
};

Bundle::Bundle(fs::path path, std::shared_ptr<State> state)
    : path_(std::move(path)), state_(std::move(state)) {}
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::main() {
    // Never destroyed: tasks on the detached thread pool may still ask for it while the
    // process exits, after function-local statics have been torn down.
    static auto* bundle = new ForgettableInstance<Bundle>([] {
        auto state = std::make_shared<State>();
        state->isMain = true;
        return std::make_shared<Bundle>(mainBundlePath(), std::move(state));
    });
    return bundle->get();
}

std::shared_ptr<Bundle> Bundle::atPath(const fs::path& path) {
    std::error_code error;
    if (!fs::is_directory(path, error)) return nullptr;
    // Normalizing lets "a/../b" and "b" share one instance. Links are not resolved, so a folder
    // reached through a link counts as another bundle.
    const fs::path absolute = fs::absolute(path, error).lexically_normal();
    // One instance per folder, as the platform keeps them, so its tables are read only once.
    // Never destroyed: worker threads may look texts up while the process exits.
    static auto* mutex = new std::mutex();
    static auto* bundlesByPath = [] {
        auto* made = new std::map<fs::path, std::shared_ptr<Bundle>>();
        ProcessState::onForget([made] {
            // Declared before the lock, so the bundles are released after the mutex is unlocked
            // and their destruction cannot block or re-enter this map.
            std::map<fs::path, std::shared_ptr<Bundle>> forgotten;
            std::lock_guard lock(*mutex);
            forgotten.swap(*made);
        });
        return made;
    }();
    auto& bundles = *bundlesByPath;
    std::lock_guard lock(*mutex);
    auto& bundle = bundles[absolute];
    if (!bundle) bundle = std::make_shared<Bundle>(absolute, std::make_shared<State>());
    return bundle;
}

// The reference stays valid after the lock is released because the dictionary is filled once and
// not changed again for as long as the state lives.
const PropertyList::Dictionary& Bundle::infoDictionary() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->info) {
        // Set before reading, so a missing or broken file leaves an empty dictionary and is
        // neither read nor reported again.
        state_->info.emplace();
        const fs::path file = path_ / "Info.json";
        if (auto data = storage::readWholeFile(file)) {
            // With exceptions turned off, a syntax error gives a discarded value, which is not an
            // object and so ends in the report below.
            const auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
            auto value = json.is_object() ? propertyListFromJson(json) : std::nullopt;
            if (value && value->dictionaryIf() != nullptr) {
                state_->info = std::move(*value->dictionaryIf());
            } else {
                state_->report(fmt::format("{}: not a JSON object", file.string()));
            }
        } else if (data.error().code != CocoaError::fileReadNoSuchFile) {
            state_->report(fmt::format("{}: {}", file.string(), data.error().localizedDescription));
        }
    }
    return *state_->info;
}

std::optional<PropertyList> Bundle::object(std::string_view key) const {
    const auto& info = infoDictionary();
    if (auto found = info.find(key); found != info.end()) return found->second;
    return std::nullopt;
}

std::optional<std::string> Bundle::bundleIdentifier() const {
    auto value = object("CFBundleIdentifier");
    return value ? value->asString() : std::nullopt;
}

// Looks in the bundle folder first and then in the folder of the preferred language, so an
// unlocalized file wins over a localized one of the same name.
std::optional<fs::path> Bundle::path(std::string_view name, std::string_view ext,
                                     std::string_view subdirectory) const {
    if (name.empty()) return std::nullopt;
    // Accepts both "png" and ".png"; without this the second would look for "name..png".
    if (ext.starts_with('.')) ext.remove_prefix(1);
    fs::path relative = subdirectory.empty() ? fs::path() : fs::path(subdirectory);
    // An absolute name would replace the subdirectory in this join; the check below then refuses
    // it for its root.
    relative /= ext.empty() ? std::string(name) : std::string(name) + "." + std::string(ext);
    if (!staysInside(relative) || (!subdirectory.empty() && !staysInside(fs::path(subdirectory))))
        return std::nullopt;

    std::vector<fs::path> candidates{path_ / relative};
    for (const auto& language : preferredLocalizations())
        candidates.push_back(path_ / (language + ".lproj") / relative);
    std::error_code error;
    const fs::path root = fs::weakly_canonical(path_, error);
    for (const auto& candidate : candidates) {
        if (!fs::exists(candidate, error)) continue;
        // A link inside the bundle must not lead out of it.
        const fs::path resolved = fs::weakly_canonical(candidate, error);
        if (error) continue;
        // Compares whole components, not characters: with the root /app/res, /app/res/x passes
        // while /app/res-old/x differs at the second one. Both ends are given because the resolved
        // path may be shorter than the root.
        auto [rootEnd, resolvedIt] =
            std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
        if (rootEnd == root.end()) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Bundle::localizations() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->localizations) {
        std::vector<std::string> found;
        std::error_code error;
        // The increment overwrites the error, so an entry whose type cannot be read is skipped
        // without ending the walk. A folder that cannot be opened gives an empty list.
        for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
            const fs::path& entry = it->path();
            if (entry.extension() == ".lproj" && it->is_directory(error))
                found.push_back(entry.stem().string());
        }
        // Directory order is unspecified; sorting makes the result the same on each run.
        std::sort(found.begin(), found.end());
        state_->localizations = std::move(found);
    }
    return *state_->localizations;
}

std::string Bundle::developmentLocalization() const {
    auto value = object("CFBundleDevelopmentRegion");
    auto text = value ? value->asString() : std::nullopt;
    // The value becomes part of a folder name, so anything but a plain file name is replaced by
    // "en".
    return text && storage::isPlainFileName(*text) ? *text : "en";
}

// Gives at most one language, spelled as its folder is. The user's languages are tried in order,
// each exactly and then by its part before the first dash: with "de" and "en" available, "de-AT"
// gives "de" even if "en" comes next in the list. If none fits, the development language is used
// when its folder exists.
std::vector<std::string> Bundle::preferredLocalizations() const {
    const auto available = localizations();
    if (available.empty()) return {};
    std::vector<std::string> wanted;
    if (auto stored = UserDefaults::standard()->stringArray("AppleLanguages"); stored && !stored->empty()) {
        wanted = std::move(*stored);
    } else {
        wanted = Locale::preferredLanguages();
    }
    auto match = [&](std::string_view tag) -> std::optional<std::string> {
        const std::string normal = normalizedTag(tag);
        for (const auto& language : available)
            if (language != "Base" && normalizedTag(language) == normal) return language;
        return std::nullopt;
    };
    for (const auto& tag : wanted) {
        if (auto exact = match(tag)) return {*exact};
        const auto dash = normalizedTag(tag).find('-');
        if (dash != std::string::npos) {
            if (auto language = match(std::string_view(tag).substr(0, dash))) return {*language};
        }
    }
    const std::string development = developmentLocalization();
    if (std::find(available.begin(), available.end(), development) != available.end()) return {development};
    return {};
}

namespace {

// The folders a lookup goes through, in order, without repeats ("" is the bundle folder).
std::vector<std::string> lookupFolders(std::vector<std::string> languages, const std::string& development,
                                       bool rootFirst) {
    std::vector<std::string> folders;
    auto add = [&](std::string folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    };
    if (rootFirst) add("");
    // A language may come straight from a caller, so names that could lead to another folder are
    // skipped. For "de" with development language "en" the order is "de.lproj", "", "en.lproj";
    // for "en" it is "en.lproj", "".
    for (auto& language : languages)
        if (storage::isPlainFileName(language)) add(language + ".lproj");
    if (!rootFirst) add("");
    add(development + ".lproj");
    return folders;
}

}  // namespace

// Reads and keeps one table of one folder.
static std::shared_ptr<const storage::StringsTable> loadTable(const fs::path& bundlePath,
                                                              const Bundle::State& state,
                                                              const std::string& folder,
                                                              std::string_view table);

// An empty language in the result means that the key was not found; localizedString depends on
// this.
LocalizedFormat Bundle::localizedFormat(std::string_view key, std::string_view table,
                                        std::optional<std::string_view> language) const {
    if (state_->isMain) {
        LocalizationOverride resolver;
        {
            std::lock_guard lock(localizationOverride().mutex);
            // Copied so that the resolver runs without the lock and may itself look up texts or
            // set another resolver without a deadlock.
            resolver = localizationOverride().resolver;
        }
        if (resolver) {
            // A resolver that gives this same bundle must fall through to the normal lookup, or
            // the call would recurse without end.
            if (auto other = resolver(); other && other.get() != this)
                return other->localizedFormat(key, table, language);
        }
    }
    if (table.empty()) table = kDefaultTable;
    if (!storage::isPlainFileName(table)) return LocalizedFormat{std::string(key), {}, {}};
    const std::vector<std::string> languages =
        language ? std::vector<std::string>{std::string(*language)} : preferredLocalizations();
    for (const auto& folder : lookupFolders(languages, developmentLocalization(), false)) {
        auto strings = loadTable(path_, *state_, folder, table);
        // The language whose plural rules apply: the folder's, or for a "<lang>.lproj" bundle its own.
        std::string folderLanguage = folder.empty() ? (path_.extension() == ".lproj" ? path_.stem().string()
                                                       : languages.empty() ? developmentLocalization()
                                                                           : languages.front())
                                                    : folder.substr(0, folder.size() - 6);
        // Within one folder a plain string wins over a plural entry, but the folder order counts
        // first: a plural in "de.lproj" is taken before a plain string in the bundle folder.
        if (auto found = strings->strings.find(key); found != strings->strings.end())
            return LocalizedFormat{found->second, {}, folderLanguage};
        if (auto found = strings->plurals.find(key); found != strings->plurals.end()) {
            // Copied because the cached table is shared between threads and must not be changed;
            // only the copy gets the language.
            LocalizedFormat format = found->second;
            format.language = folderLanguage;
            return format;
        }
    }
    return LocalizedFormat{std::string(key), {}, {}};
}

std::string Bundle::localizedString(std::string_view key, std::string_view value,
                                    std::string_view table) const {
    return localizedString(key, value, table, {});
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view table,
                                    std::string_view language) const {
    LocalizedFormat format =
        language.empty() ? localizedFormat(key, table) : localizedFormat(key, table, language);
    // Nothing was found, so the caller's default text is used, or the key if there is none.
    if (format.language.empty()) return value.empty() ? std::string(key) : std::string(value);
    return format.variables.empty() ? std::move(format.format) : storage::pluralEntryText(format);
}

std::vector<std::string> Bundle::loadErrors() const {
    // Called for its effect, so that problems with Info.json are in the list, and before locking
    // because it takes the same mutex. Errors of string tables appear only once a lookup has
    // loaded those tables.
    infoDictionary();
    std::lock_guard lock(state_->mutex);
    return state_->errors;
}

// Takes effect with the next lookup on the main bundle; an empty resolver ends the redirection.
void Bundle::setMainBundleLocalizationOverride(LocalizationOverride resolver) {
    std::lock_guard lock(localizationOverride().mutex);
    localizationOverride().resolver = std::move(resolver);
}

static std::shared_ptr<const storage::StringsTable> loadTable(const fs::path& bundlePath,
                                                              const Bundle::State& state,
                                                              const std::string& folder,
                                                              std::string_view table) {
    const std::string cacheKey = folder + "/" + std::string(table);
    // Held while the files are read, so two threads asking for the same table do not both load it.
    // The caller must not hold it already.
    std::lock_guard lock(state.mutex);
    if (auto found = state.tables.find(cacheKey); found != state.tables.end()) return found->second;
    auto loaded = std::make_shared<storage::StringsTable>();
    const fs::path base = folder.empty() ? bundlePath : bundlePath / folder;
    const std::string name(table);
    auto read = [&](const fs::path& file, auto parse) {
        auto data = storage::readWholeFile(file);
        if (!data) {
            // Most lookups pass folders that lack one of the two files, so a missing file is no
            // error.
            if (data.error().code != CocoaError::fileReadNoSuchFile)
                loaded->errors.push_back(
                    fmt::format("{}: {}", file.string(), data.error().localizedDescription));
            return;
        }
        loaded->found = true;
        parse(*data, file.string(), *loaded);
    };
    // Both files fill the same table object, whose strings and plurals are searched separately.
    read(base / (name + ".strings"), storage::parseStringsFile);
    read(base / (name + ".stringsdict.json"), storage::parsePluralFile);
    for (const auto& line : loaded->errors) state.report(line);
    // Stored even when neither file exists, which spares later lookups the disk access. From here
    // on the table is only read, so callers may use it without the lock.
    state.tables.emplace(cacheKey, loaded);
    return loaded;
}

}  // namespace foundation

/*
 * Serves key-value settings from memory, kept in step with a property-list file that other
 * processes may also change, or with no file at all. A read looks for a newer file, then searches
 * the stored values and after them the registered defaults. A write goes into both the visible
 * values and a list of pending changes, which is merged into the file at once and kept for a later
 * attempt if that fails. The typed getters all go through the same lookup and differ only in how
 * they convert what it finds. One mutex per store guards this state.
 */
#include "foundation/UserDefaults.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "FileErrors.hpp"
#include "SuiteFile.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/ProcessState.hpp"

namespace foundation {
namespace fs = std::filesystem;

namespace {

// Names the standard store's file when the main bundle has no identifier or one that cannot serve
// as a file name.
constexpr std::string_view kFallbackIdentifier = "zova";

std::string standardSuiteName() {
    auto identifier = Bundle::main()->bundleIdentifier();
    if (identifier && storage::isPlainFileName(*identifier)) return *identifier;
    return std::string(kFallbackIdentifier);
}

// Container "/data" and name "group.a" give "/data/Library/Preferences/group.a.plist".
fs::path preferencesFile(const fs::path& container, std::string_view name) {
    return container / "Library" / "Preferences" / (std::string(name) + ".plist");
}

std::string lowercased(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Drops the fraction toward zero (-2.7 gives -2) and clamps what does not fit, so 1e19 gives the
// largest integer. Converting NaN or an out-of-range double directly would be undefined. The upper
// test is ">=" because 2^63 is exact as a double but one more than the largest int64.
std::int64_t truncatedInteger(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// The number a text stands for, read as the platform does: leading space, then a number.
std::optional<double> numberInText(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // No digits were consumed, so the text is no number. Trailing text is accepted: "12abc" gives
    // 12.
    if (end == begin) return std::nullopt;
    return value;
}

}  // namespace

struct UserDefaults::State {
    // Guards the members below. SuiteFile does no locking between threads itself, so calls on it
    // also need this mutex held.
    mutable std::mutex mutex;
    // Absent for a store kept only in memory.
    mutable std::optional<storage::SuiteFile> file;
    // What readers see: the file's contents with the changes not yet written laid over them.
    mutable PropertyList::Dictionary values;
    // Changes that have not reached the file (a failed write is retried on the next one).
    storage::SuiteChanges pending;
    // Fallback values, consulted only when a key has no stored value. They live in memory and are
    // not written to the file.
    PropertyList::Dictionary registered;
    fs::path path;

    // The caller holds the mutex. When the file has changed, the values are rebuilt from it and
    // the pending changes laid on top again; without that step a set or removal whose write failed
    // would vanish from view on the next reload.
    void refreshLocked() const {
        if (!file || !file->refresh()) return;
        values = file->contents();
        for (const auto& [key, value] : pending) {
            if (value) {
                values.insert_or_assign(key, *value);
            } else if (auto found = values.find(key); found != values.end()) {
                values.erase(found);
            }
        }
    }

    // The caller holds the mutex. True means nothing is left to write, which includes a store
    // without a file. On failure the pending changes stay for the next flush; on success the
    // values are taken from the merged file, so keys written by other processes show up too.
    bool flushLocked() {
        if (!file || pending.empty()) return true;
        if (!file->commit(pending)) return false;
        pending.clear();
        values = file->contents();
        return true;
    }

    // Returns a copy, so the caller can use the value after the mutex is released.
    std::optional<PropertyList> lookup(std::string_view key) const {
        std::lock_guard lock(mutex);
        refreshLocked();
        if (auto found = values.find(key); found != values.end()) return found->second;
        if (auto found = registered.find(key); found != registered.end()) return found->second;
        return std::nullopt;
    }
};

UserDefaults::UserDefaults(std::shared_ptr<State> state) : state_(std::move(state)) {}
UserDefaults::~UserDefaults() = default;

// Without a file, refreshing and flushing return immediately, and what is set lives only as long
// as the store.
std::shared_ptr<UserDefaults> UserDefaults::makeInMemory() {
    return std::make_shared<UserDefaults>(std::make_shared<State>());
}

std::shared_ptr<UserDefaults> UserDefaults::makePersistent(fs::path file) {
    auto state = std::make_shared<State>();
    // The path is copied before the next line moves it away. Nothing is read here; the first
    // lookup or change loads the file.
    state->path = file;
    state->file.emplace(std::move(file));
    return std::make_shared<UserDefaults>(std::move(state));
}

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    // Never destroyed: tasks on the detached thread pool may still ask for it while the
    // process exits, after function-local statics have been torn down.
    static auto* defaults = new ForgettableInstance<UserDefaults>(
        [] { return makePersistent(preferencesFile(FileManager::dataRoot(), standardSuiteName())); });
    return defaults->get();
}

// Hands out one shared store per name, so callers in this process share its mutex and pending
// changes. Returns null for a name that is not a plain file name, for the global domain and for
// the standard store's own name, which would otherwise get a second store on the same file.
std::shared_ptr<UserDefaults> UserDefaults::suite(const std::string& name) {
    if (!storage::isPlainFileName(name) || name == "NSGlobalDomain" || name == standardSuiteName())
        return nullptr;
    // Never destroyed, like the standard suite: worker threads may ask for one during exit.
    static auto* mutex = new std::mutex();
    static auto* suitesByName = [] {
        auto* made = new std::unordered_map<std::string, std::shared_ptr<UserDefaults>>();
        // Forgetting empties the map but does not destroy it. Stores that callers still hold live
        // on, while the next request for the name makes a new one.
        ProcessState::onForget([made] {
            std::lock_guard lock(*mutex);
            made->clear();
        });
        return made;
    }();
    auto& suites = *suitesByName;
    std::lock_guard lock(*mutex);
    if (auto found = suites.find(name); found != suites.end()) return found->second;
    fs::path file;
    if (name.starts_with("group.")) {
        auto container = FileManager::defaultManager().containerURL(name);
        // Nothing is cached on this path, so a later call asks for the container again.
        if (!container) return nullptr;
        file = preferencesFile(*container, name);
    } else {
        file = preferencesFile(FileManager::dataRoot(), name);
    }
    auto defaults = makePersistent(std::move(file));
    suites.emplace(name, defaults);
    return defaults;
}

std::optional<PropertyList> UserDefaults::object(std::string_view key) const { return state_->lookup(key); }

// The value is visible to readers even if the write fails, since it then stays in the pending
// changes. The store must be owned by a shared_ptr, as the factories here ensure, because the
// notification carries shared_from_this().
void UserDefaults::set(std::string_view key, PropertyList value) {
    {
        std::lock_guard lock(state_->mutex);
        state_->refreshLocked();
        state_->values.insert_or_assign(std::string(key), value);
        state_->pending.insert_or_assign(std::string(key), std::move(value));
        state_->flushLocked();
    }
    // Posted after the inner scope has released the mutex: an observer that reads this store in
    // the same call would otherwise lock a non-recursive mutex twice.
    NotificationCenter::defaultCenter()->post(didChangeNotification, shared_from_this());
}

void UserDefaults::removeObject(std::string_view key) {
    {
        std::lock_guard lock(state_->mutex);
        state_->refreshLocked();
        if (auto found = state_->values.find(key); found != state_->values.end()) state_->values.erase(found);
        // An empty optional is kept as a pending removal, so the commit erases the key from the
        // file. A registered default for the key becomes visible again.
        state_->pending.insert_or_assign(std::string(key), std::nullopt);
        state_->flushLocked();
    }
    NotificationCenter::defaultCenter()->post(didChangeNotification, shared_from_this());
}

bool UserDefaults::boolean(std::string_view key) const {
    auto value = object(key);
    if (!value) return false;
    if (auto flag = value->asBool()) return *flag;
    if (auto integer = value->asInteger()) return *integer != 0;
    if (auto real = value->asReal()) return *real != 0;
    if (const std::string* text = value->stringIf()) {
        const std::string lower = lowercased(*text);
        // Other texts count as true only when they begin with a nonzero number: "YES" and "2" are
        // true, "no" and "0" are false.
        if (lower == "yes" || lower == "true") return true;
        auto number = numberInText(*text);
        return number && *number != 0;
    }
    return false;
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    auto value = object(key);
    if (!value) return 0;
    if (auto integer = value->asInteger()) return *integer;
    if (auto real = value->asReal()) return truncatedInteger(*real);
    if (auto flag = value->asBool()) return *flag ? 1 : 0;
    if (const std::string* text = value->stringIf()) {
        const char* begin = text->c_str();
        char* end = nullptr;
        errno = 0;
        // Text is read as whole decimal digits, so "3.9" gives 3 and "1e3" gives 1, where real()
        // gives 1000. strtoll clamps values that are out of range.
        const long long parsed = std::strtoll(begin, &end, 10);
        return end == begin ? 0 : static_cast<std::int64_t>(parsed);
    }
    return 0;
}

double UserDefaults::real(std::string_view key) const {
    auto value = object(key);
    if (!value) return 0;
    if (auto real = value->asReal()) return *real;
    if (auto integer = value->asInteger()) return static_cast<double>(*integer);
    if (auto flag = value->asBool()) return *flag ? 1 : 0;
    if (const std::string* text = value->stringIf()) return numberInText(*text).value_or(0);
    return 0;
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    auto value = object(key);
    return value ? value->asString() : std::nullopt;
}

std::optional<Data> UserDefaults::data(std::string_view key) const {
    auto value = object(key);
    return value ? value->asData() : std::nullopt;
}

std::optional<Date> UserDefaults::date(std::string_view key) const {
    auto value = object(key);
    return value ? value->asDate() : std::nullopt;
}

std::optional<PropertyList::Array> UserDefaults::array(std::string_view key) const {
    auto value = object(key);
    return value ? value->asArray() : std::nullopt;
}

std::optional<PropertyList::Dictionary> UserDefaults::dictionary(std::string_view key) const {
    auto value = object(key);
    return value ? value->asDictionary() : std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const {
    auto value = object(key);
    const PropertyList::Array* array = value ? value->arrayIf() : nullptr;
    if (array == nullptr) return std::nullopt;
    std::vector<std::string> strings;
    for (const auto& element : *array) {
        const std::string* text = element.stringIf();
        // One element that is not a string makes the whole result absent; an empty array gives an
        // empty list.
        if (text == nullptr) return std::nullopt;
        strings.push_back(*text);
    }
    return strings;
}

// Adds to earlier registrations, the later value winning for a repeated key. It writes no file and
// posts no notification.
void UserDefaults::registerDefaults(const PropertyList::Dictionary& defaults) {
    std::lock_guard lock(state_->mutex);
    for (const auto& [key, value] : defaults) state_->registered.insert_or_assign(key, value);
}

PropertyList::Dictionary UserDefaults::dictionaryRepresentation() const {
    std::lock_guard lock(state_->mutex);
    state_->refreshLocked();
    PropertyList::Dictionary all = state_->registered;
    // Stored values go over the registered ones, the same precedence as in lookup.
    for (const auto& [key, value] : state_->values) all.insert_or_assign(key, value);
    return all;
}

bool UserDefaults::synchronize() {
    std::lock_guard lock(state_->mutex);
    // The result tells only whether pending changes were written; the refresh after it picks up
    // changes from other processes.
    const bool written = state_->flushLocked();
    state_->refreshLocked();
    return written;
}

// Empty for an in-memory store. No lock is needed, since the path is set before the store is
// handed out and not changed here afterwards.
const fs::path& UserDefaults::filePath() const { return state_->path; }

}  // namespace foundation

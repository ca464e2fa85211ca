/*
 * Stores string items by key in one JSON file per service. Each operation loads the whole file; a
 * change rewrites it through SecureFile. Changes hold the object's mutex and a file lock from load
 * to store, while reads take the mutex alone. The standard keychain is shared, and is replaced
 * when the data root changes.
 */
#include "cloud/Keychain.hpp"

#include <map>

#include <nlohmann/json.hpp>

#include "cloud/SecureFile.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

namespace {

using Items = std::map<std::string, std::string, std::less<>>;

foundation::Error keychainError(Keychain::ErrorCode code, std::string description) {
    return foundation::Error{Keychain::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

// A damaged file is an error, not an empty keychain: treating it as empty would let the
// next write throw every item away.
std::expected<Items, foundation::Error> load(const std::filesystem::path& file) {
    auto contents = SecureFile::read(file);
    if (!contents) return std::unexpected(contents.error());
    Items items;
    // No file yet, or one of zero length, is a keychain without items.
    if (!*contents || (*contents)->empty()) return items;
    // Parsing without exceptions: broken text gives a value that is not an object, so the check
    // below catches it too.
    auto json = nlohmann::json::parse(**contents, nullptr, false);
    if (!json.is_object() || !json.contains("items") || !json["items"].is_object()) {
        return std::unexpected(
            keychainError(Keychain::ErrorCode::unreadable, "The keychain file is damaged."));
    }
    for (const auto& [key, value] : json["items"].items()) {
        if (value.is_string()) items.emplace(key, value.get<std::string>());
    }
    return items;
}

std::expected<void, foundation::Error> store(const std::filesystem::path& file, const Items& items) {
    // The items start as an explicit empty object, so a keychain whose last key was removed is
    // written as {} and not as null, which load would reject as damaged.
    nlohmann::json json = {{"version", 1}, {"items", nlohmann::json::object()}};
    for (const auto& [key, value] : items) json["items"][key] = value;
    auto written = SecureFile::write(file, json.dump());
    if (!written)
        return std::unexpected(
            keychainError(Keychain::ErrorCode::unwritable, written.error().localizedDescription));
    return {};
}

}  // namespace

std::filesystem::path Keychain::defaultFile(std::string_view service) {
    return foundation::FileManager::defaultManager().url(foundation::SearchPathDirectory::libraryDirectory) /
           "Keychains" / (std::string(service) + ".keychain.json");
}

std::shared_ptr<Keychain> Keychain::standard() {
    static std::mutex mutex;
    static std::shared_ptr<Keychain> shared;
    static std::filesystem::path sharedRoot;
    static std::once_flag forgettable;
    // Added once per process, ahead of the lock below because the hook takes the same mutex. After
    // a reset the next call builds a new keychain; holders of the old one keep it.
    std::call_once(forgettable, [] {
        foundation::ProcessState::onForget([] {
            std::lock_guard lock(mutex);
            shared.reset();
        });
    });
    std::lock_guard lock(mutex);
    // The data root is read from the environment on every call; follow it, so each test
    // (and `zova --home`) gets the keychain of its own root.
    const auto root = foundation::FileManager::dataRoot();
    if (!shared || sharedRoot != root) {
        auto service = foundation::Bundle::main()->bundleIdentifier().value_or("app.zovahome.zova");
        shared = make(defaultFile(service));
        sharedRoot = root;
    }
    return shared;
}

std::shared_ptr<Keychain> Keychain::make(std::filesystem::path file) {
    return std::make_shared<Keychain>(std::move(file));
}

// The mutex orders threads that share this object, the file lock orders other processes and other
// Keychain objects on the same file. Both span load and store; without that, two writers could
// start from the same items and the later one would drop the other's change.
std::expected<void, foundation::Error> Keychain::set(std::string_view value, std::string_view key) {
    std::lock_guard lock(mutex_);
    SecureFileLock fileLock(file_);
    auto items = load(file_);
    if (!items) return std::unexpected(items.error());
    (*items)[std::string(key)] = std::string(value);
    return store(file_, *items);
}

// Needs no file lock: SecureFile::write swaps the file in by rename, so a reader gets the old or
// the new contents whole. An absent key gives an empty optional, not an error.
std::expected<std::optional<std::string>, foundation::Error> Keychain::string(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto items = load(file_);
    if (!items) return std::unexpected(items.error());
    if (auto found = items->find(key); found != items->end())
        return std::optional<std::string>{found->second};
    return std::optional<std::string>{};
}

std::expected<void, foundation::Error> Keychain::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    SecureFileLock fileLock(file_);
    auto items = load(file_);
    if (!items) return std::unexpected(items.error());
    auto found = items->find(key);
    // Removing an absent key succeeds and leaves the file unwritten.
    if (found == items->end()) return {};
    items->erase(found);
    return store(file_, *items);
}

std::expected<std::vector<std::string>, foundation::Error> Keychain::allKeys() const {
    std::lock_guard lock(mutex_);
    auto items = load(file_);
    if (!items) return std::unexpected(items.error());
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out sorted.
    for (const auto& entry : *items) keys.push_back(entry.first);
    return keys;
}

}  // namespace cloud

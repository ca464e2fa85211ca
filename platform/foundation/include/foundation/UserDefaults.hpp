#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/PropertyList.hpp"

namespace foundation {

// The platform's settings store: property-list values by key, in named suites.
//
// Each persistent suite is one XML property-list file:
//   standard suite            <data root>/Library/Preferences/<bundle identifier>.plist
//   suite "group.<…>"         <app-group container of that id>/Library/Preferences/<name>.plist
//   any other suite name      <data root>/Library/Preferences/<name>.plist
// (see FileManager for where the data root and the app-group containers are). Every change is
// written at once (temporary file, fsync, rename) under an advisory lock on "<file>.lock", after
// re-reading the file, so two processes sharing a suite (the app and its widget) keep each
// other's keys. A read notices a file another process replaced and reloads it. A file that
// cannot be parsed reads as empty and is moved aside as "<file>.corrupt-<unix seconds>".
//
// Reads fall back to the registered defaults, then to the platform's answer for an absent key.
// All members are safe to call from any thread. Every change posts `didChangeNotification` on
// the default notification centre, on the thread that made it, with this object as its object.
class UserDefaults final : public std::enable_shared_from_this<UserDefaults> {
public:
    static constexpr std::string_view didChangeNotification = "NSUserDefaultsDidChangeNotification";

    // The app's own suite. One instance per process.
    static std::shared_ptr<UserDefaults> standard();
    // The suite of that name; the same instance for the same name. Null, as the platform's
    // failing initialiser, for a name that cannot name a suite: empty, "NSGlobalDomain", the
    // bundle identifier (that is `standard()`), or not a plain file name (a "/", "..", a
    // leading ".", a control character).
    static std::shared_ptr<UserDefaults> suite(const std::string& name);
    // A store kept only in memory: nothing read or written on disk (tests, previews).
    static std::shared_ptr<UserDefaults> makeInMemory();
    // A store persisted in `file` (instances are not shared; the cross-process rules hold).
    static std::shared_ptr<UserDefaults> makePersistent(std::filesystem::path file);

    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The stored value, else the registered default, else nothing.
    std::optional<PropertyList> object(std::string_view key) const;
    void set(std::string_view key, PropertyList value);
    void removeObject(std::string_view key);

    // Typed reads. A stored value of another type reads as the default, except the platform's
    // numeric conversions: `boolean` of an integer or real is "non-zero", of a string "true",
    // "yes" (any case) or a non-zero number; `integer` of a real truncates, of a bool is 0/1,
    // of a numeric string is its value; `real` likewise.
    bool boolean(std::string_view key) const;          // false when absent
    std::int64_t integer(std::string_view key) const;  // 0 when absent
    double real(std::string_view key) const;           // 0 when absent
    std::optional<std::string> string(std::string_view key) const;
    std::optional<Data> data(std::string_view key) const;
    std::optional<Date> date(std::string_view key) const;
    std::optional<PropertyList::Array> array(std::string_view key) const;
    std::optional<PropertyList::Dictionary> dictionary(std::string_view key) const;
    // An array whose members are all strings; nothing otherwise.
    std::optional<std::vector<std::string>> stringArray(std::string_view key) const;

    // Values read when a key has no stored value. Never persisted; replaces same-named entries.
    void registerDefaults(const PropertyList::Dictionary& defaults);
    // Registered defaults overlaid with every stored value.
    PropertyList::Dictionary dictionaryRepresentation() const;

    // Re-reads the file when another process changed it and makes sure every change of this
    // process is on disk. False when the store could not be written or read.
    bool synchronize();

    // Where the suite is kept; empty for an in-memory store.
    const std::filesystem::path& filePath() const;

    struct State;
    explicit UserDefaults(std::shared_ptr<State> state);  // through the factories above

private:
    std::shared_ptr<State> state_;
};

}  // namespace foundation

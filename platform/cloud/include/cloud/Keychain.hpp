#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"

namespace cloud {

// Small secrets and flags of this user, by key, in one file readable only by the user:
// "<data root>/Library/Keychains/<service>.keychain.json" (folder 0700, file 0600). Every
// call reads the file afresh and every change rewrites it whole under a lock, so two
// processes of the user see each other's items. Values are never logged or printed.
class Keychain {
public:
    static constexpr const char* kErrorDomain = "cloud.keychain";
    enum class ErrorCode { unreadable = 1, unwritable = 2 };

    // The app's keychain (service: the main bundle identifier, else "app.zovahome.zova").
    static std::shared_ptr<Keychain> standard();
    // A keychain kept in `file`.
    static std::shared_ptr<Keychain> make(std::filesystem::path file);
    static std::filesystem::path defaultFile(std::string_view service);

    std::expected<void, foundation::Error> set(std::string_view value, std::string_view key);
    // The item, or nothing when there is none.
    std::expected<std::optional<std::string>, foundation::Error> string(std::string_view key) const;
    // Removing a missing item is not an error.
    std::expected<void, foundation::Error> remove(std::string_view key);
    std::expected<std::vector<std::string>, foundation::Error> allKeys() const;

    const std::filesystem::path& file() const { return file_; }

    explicit Keychain(std::filesystem::path file) : file_(std::move(file)) {}

private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
};

}  // namespace cloud

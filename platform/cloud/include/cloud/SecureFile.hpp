#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Error.hpp"

namespace cloud {

// Files that hold secrets (keychain items, installation tokens): readable and writable only by
// the user. A write goes to a temporary file made with mode 0600 in the same folder (itself
// made 0700 when missing), is flushed and renamed over the target, so readers see the old
// contents or the new ones and the secret is never readable by others, not even for a moment.
struct SecureFile {
    static std::expected<void, foundation::Error> write(const std::filesystem::path& file,
                                                        std::string_view contents);
    // The whole file; nothing when it does not exist; an error when it cannot be read.
    static std::expected<std::optional<std::string>, foundation::Error> read(
        const std::filesystem::path& file);
    // `count` bytes from the system's secure random source, as base64url text without padding.
    static std::string randomToken(std::size_t count);
    // Lower-case hex SHA-256 of `text`: what is kept where only a token's identity is needed.
    static std::string sha256Hex(std::string_view text);
};

// Holds an exclusive advisory lock on "<file>.lock" while it lives, so two processes updating
// one secret file do not lose each other's change.
class SecureFileLock {
public:
    explicit SecureFileLock(const std::filesystem::path& file);
    ~SecureFileLock();
    SecureFileLock(const SecureFileLock&) = delete;
    SecureFileLock& operator=(const SecureFileLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace cloud

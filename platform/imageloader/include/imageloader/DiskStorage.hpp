#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"

namespace imageloader {

// Downloaded image bytes as files in one folder. A file is named by the SHA-256 of the key
// (the full address) plus the address's extension when it is a known image type, so no key can
// name a file outside the folder. Files older than the expiration are gone for readers and
// removed; reading one restarts its time. A file that is not a regular file or is larger than
// `kMaximumFileBytes` reads as nothing. Times are read from the shared clock. Blocking: call it
// off the main thread.
class DiskStorage {
public:
    static constexpr foundation::TimeInterval kDefaultExpiration = 7 * 24 * 3600;
    // Far beyond any picture the app shows (a 20-megapixel photo is a few megabytes).
    static constexpr std::size_t kMaximumFileBytes = std::size_t{64} << 20;

    explicit DiskStorage(std::filesystem::path folder,
                         foundation::TimeInterval expiration = kDefaultExpiration)
        : folder_(std::move(folder)), expiration_(expiration) {}

    const std::filesystem::path& folder() const { return folder_; }
    foundation::TimeInterval expiration() const { return expiration_; }

    // Written whole (to a temporary file renamed into place); false when it could not be.
    bool store(const foundation::Data& data, std::string_view key, std::string_view pathExtension);
    std::optional<foundation::Data> value(std::string_view key, std::string_view pathExtension);
    bool isCached(std::string_view key, std::string_view pathExtension) const;
    void remove(std::string_view key, std::string_view pathExtension);
    void removeAll();
    void removeExpired();

    // Where the bytes for `key` live.
    std::filesystem::path path(std::string_view key, std::string_view pathExtension) const;
    // ".png" for a known image extension (any case), "" for anything else.
    static std::string checkedExtension(std::string_view pathExtension);

private:
    bool isExpired(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    foundation::TimeInterval expiration_;
};

}  // namespace imageloader

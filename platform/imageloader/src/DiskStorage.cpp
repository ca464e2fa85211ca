/*
 * Keeps bytes as files in one folder, each named by the SHA-256 of its key, and uses the
 * modification time as the time of last use. Storing and reading both refresh that time, so
 * entries in use stay while neglected ones expire. Lookups go straight to the file system. Key and
 * extension together make the name, so storing, reading and removing an entry need the same pair.
 */
#include "imageloader/DiskStorage.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <system_error>

#include "cryptokit/SHA256.hpp"
#include "foundation/Clock.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/FileManager.hpp"

namespace imageloader {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 6> kImageExtensions{"png", "jpg", "jpeg", "webp", "gif", "svg"};

// Files keep the shared clock's time, so expiry follows the clock tests drive.
void touch(const fs::path& file) {
    const auto now = foundation::Clock::shared()->date();
    const auto since = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(now.timeIntervalSince1970));
    // A failure here is dropped: the file keeps its earlier time, which can only shift its expiry.
    std::error_code ignored;
    fs::last_write_time(file, std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(since)),
                        ignored);
}

}  // namespace

// Gives the extension in lower case with its dot, or nothing if it is not listed: "PNG" becomes
// ".png", "tiff" becomes an empty string. An unlisted extension is no error; the file just goes
// without one.
std::string DiskStorage::checkedExtension(std::string_view pathExtension) {
    if (pathExtension.size() > 4) return {};
    std::string lower;
    for (const char c : pathExtension)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (std::find(kImageExtensions.begin(), kImageExtensions.end(), lower) == kImageExtensions.end())
        return {};
    return "." + lower;
}

fs::path DiskStorage::path(std::string_view key, std::string_view pathExtension) const {
    // Hex digits and a listed extension: the name can be nothing but a file in the folder.
    const auto name = cryptokit::SHA256::hash(key).hexString() + checkedExtension(pathExtension);
    auto file = folder_ / name;
    // The comparison is exact: a folder_ ending in a separator would fail it, because
    // parent_path() comes back without one.
    foundation::precondition(file.parent_path() == folder_, "image cache file outside its folder");
    return file;
}

bool DiskStorage::store(const foundation::Data& data, std::string_view key, std::string_view pathExtension) {
    auto& files = foundation::FileManager::defaultManager();
    if (!files.createDirectory(folder_, true)) return false;
    const auto file = path(key, pathExtension);
    // The atomic write keeps a concurrent reader from seeing half a file under the final name.
    if (!files.write(data, file, foundation::WritingOptions::atomic)) return false;
    touch(file);
    return true;
}

bool DiskStorage::isExpired(const fs::path& file) const {
    const auto attributes = foundation::FileManager::defaultManager().attributesOfItem(file);
    // A file whose attributes cannot be read counts as expired, so value() drops it and isCached()
    // denies it.
    if (!attributes) return true;
    const auto age = foundation::Clock::shared()->date().timeIntervalSince(attributes->modificationDate);
    // A file exactly as old as the limit is still good; only an older one is expired.
    return age > expiration_;
}

std::optional<foundation::Data> DiskStorage::value(std::string_view key, std::string_view pathExtension) {
    auto& files = foundation::FileManager::defaultManager();
    const auto file = path(key, pathExtension);
    if (!files.fileExists(file)) return std::nullopt;
    if (isExpired(file)) {
        (void)files.removeItem(file);
        return std::nullopt;
    }
    auto data = files.contents(file, kMaximumFileBytes);
    if (!data) return std::nullopt;
    // Reading restarts the expiry period, which therefore counts from the last use and not from
    // the download.
    touch(file);
    return std::move(*data);
}

// Unlike value(), this neither refreshes the file's time nor deletes an expired file, so asking
// does not change how long an entry lives.
bool DiskStorage::isCached(std::string_view key, std::string_view pathExtension) const {
    const auto file = path(key, pathExtension);
    return foundation::FileManager::defaultManager().fileExists(file) && !isExpired(file);
}

void DiskStorage::remove(std::string_view key, std::string_view pathExtension) {
    auto& files = foundation::FileManager::defaultManager();
    const auto file = path(key, pathExtension);
    if (files.fileExists(file)) (void)files.removeItem(file);
}

// Takes away the folder itself; the next store() creates it again.
void DiskStorage::removeAll() {
    auto& files = foundation::FileManager::defaultManager();
    if (files.fileExists(folder_)) (void)files.removeItem(folder_);
}

void DiskStorage::removeExpired() {
    auto& files = foundation::FileManager::defaultManager();
    const auto entries = files.contentsOfDirectory(folder_);
    if (!entries) return;
    for (const auto& entry : *entries)
        if (isExpired(entry)) (void)files.removeItem(entry);
}

}  // namespace imageloader

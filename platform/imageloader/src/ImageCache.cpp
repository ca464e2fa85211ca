/*
 * Pairs a memory storage with a disk storage under one name and empties the memory part on a
 * memory warning. Set-up belongs to make(): it checks the name, picks the folder and registers for
 * the warning, which the constructor alone does not do.
 */
#include "imageloader/ImageCache.hpp"

#include <algorithm>
#include <cctype>

#include "foundation/FatalError.hpp"
#include "foundation/FileManager.hpp"
#include "ui/UIApplication.hpp"

namespace imageloader {

namespace {

// Without separators or a leading dot, the name cannot climb out of the caches directory: "..",
// "a/b" and an empty name are all refused.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

std::shared_ptr<ImageCache> ImageCache::defaultCache() {
    // Held through a pointer that is never deleted, so the cache stays usable while other statics
    // are destroyed at exit.
    static const auto* cache = new std::shared_ptr<ImageCache>(make("default"));
    return *cache;
}

std::shared_ptr<ImageCache> ImageCache::make(std::string name, std::optional<std::filesystem::path> folder) {
    foundation::precondition(isPlainName(name), "an image cache name must be a plain file name");
    auto location = folder ? *folder
                           : foundation::FileManager::defaultManager().url(
                                 foundation::SearchPathDirectory::cachesDirectory) /
                                 ("com.zova.imageloader.ImageCache." + name);
    auto cache = std::make_shared<ImageCache>(std::move(name), std::move(location));
    // A strong capture would let the observer keep the cache alive.
    std::weak_ptr<ImageCache> weak = cache;
    cache->memoryWarning_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        ui::UIApplication::didReceiveMemoryWarningNotification, [weak](const foundation::Notification&) {
            if (const auto strong = weak.lock()) strong->clearMemoryCache();
        });
    return cache;
}

ImageCache::ImageCache(std::string name, std::filesystem::path folder)
    : name_(std::move(name)), memory_(kDefaultMemoryCostLimit), disk_(std::move(folder)) {}

// The key is used as given for both storages. An image held in memory under a key with a processor
// suffix (see ImageManager::memoryKey) stays there when only the plain cache key is passed.
void ImageCache::removeImage(const std::string& key, std::string_view pathExtension, bool fromMemory,
                             bool fromDisk) {
    if (fromMemory) memory_.remove(key);
    if (fromDisk) disk_.remove(key, pathExtension);
}

}  // namespace imageloader

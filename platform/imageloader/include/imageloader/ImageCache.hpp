#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/NotificationCenter.hpp"
#include "imageloader/DiskStorage.hpp"
#include "imageloader/MemoryStorage.hpp"

namespace imageloader {

// A memory cache of decoded images over a disk cache of downloaded bytes. The memory part is
// emptied when the application reports a memory warning. The disk part lives in the caches
// directory, in "com.zova.imageloader.ImageCache.<name>". The disk members block: call them off
// the main thread (the image manager does).
class ImageCache {
public:
    // 32 MB of decoded pixels: a screenful of covers at the phone's scale twice over (a cover of
    // 170 points square is 1.1 MB at scale 3). Images on screen are held by their views anyway;
    // this keeps those recently shown for a return, not every image ever seen.
    static constexpr std::size_t kDefaultMemoryCostLimit = 32u << 20;

    static std::shared_ptr<ImageCache> defaultCache();
    // `name` must be a plain file name (letters, digits, ".", "-", "_"); `folder` overrides the
    // disk location.
    static std::shared_ptr<ImageCache> make(std::string name,
                                            std::optional<std::filesystem::path> folder = std::nullopt);

    const std::string& name() const { return name_; }
    MemoryStorage& memoryStorage() { return memory_; }
    DiskStorage& diskStorage() { return disk_; }

    void storeInMemory(const ui::UIImage& image, const std::string& key) { memory_.store(key, image); }
    std::optional<ui::UIImage> imageInMemory(const std::string& key) { return memory_.value(key); }
    bool storeOnDisk(const foundation::Data& data, std::string_view key, std::string_view pathExtension) {
        return disk_.store(data, key, pathExtension);
    }
    std::optional<foundation::Data> dataOnDisk(std::string_view key, std::string_view pathExtension) {
        return disk_.value(key, pathExtension);
    }
    void removeImage(const std::string& key, std::string_view pathExtension, bool fromMemory = true,
                     bool fromDisk = true);
    void clearMemoryCache() { memory_.removeAll(); }
    void clearDiskCache() { disk_.removeAll(); }
    void cleanExpiredDiskCache() { disk_.removeExpired(); }

    ImageCache(std::string name, std::filesystem::path folder);

private:
    std::string name_;
    MemoryStorage memory_;
    DiskStorage disk_;
    foundation::NotificationObserver memoryWarning_;
};

}  // namespace imageloader

/*
 * Fills in the defaults a caller left out and hands the retrieval to a RetrieveOperation, which
 * the returned RetrieveTask then controls.
 */
#include "imageloader/ImageManager.hpp"

#include "RetrieveOperation.hpp"
#include "imageloader/ImageCache.hpp"
#include "imageloader/ImageDownloader.hpp"
#include "imageloader/ImageProcessor.hpp"

namespace imageloader {

std::shared_ptr<ImageManager> ImageManager::shared() {
    static const auto* manager = new std::shared_ptr<ImageManager>(std::make_shared<ImageManager>());
    return *manager;
}

// The cache key "avatar" with a processor identified as "round" gives "avatar@round"; without a
// processor it stays "avatar". Differently processed versions of one source thus sit side by side
// in memory.
std::string ImageManager::memoryKey(const Resource& source, const ImageOptions& options) {
    auto key = source.cacheKey();
    if (options.processor) key += "@" + options.processor->identifier();
    return key;
}

std::shared_ptr<RetrieveTask> ImageManager::retrieveImage(std::shared_ptr<const Resource> source,
                                                          const ImageOptions& options,
                                                          RetrieveCompletion completion,
                                                          std::weak_ptr<const void> owner) {
    ImageOptions resolved = options;
    if (!resolved.targetCache) resolved.targetCache = ImageCache::defaultCache();
    // Must follow the line above: the fallback is the resolved target cache, be it the caller's or
    // the default.
    if (!resolved.originalCache) resolved.originalCache = resolved.targetCache;
    if (!resolved.downloader) resolved.downloader = ImageDownloader::defaultDownloader();
    // Noted before the move below, which leaves source null.
    const bool empty = !source;
    auto operation = std::make_shared<detail::RetrieveOperation>(std::move(source), std::move(resolved),
                                                                 std::move(completion), std::move(owner));
    auto task = std::make_shared<RetrieveTask>(operation);
    if (empty)
        operation->finishEmpty();
    else
        operation->start();
    return task;
}

}  // namespace imageloader

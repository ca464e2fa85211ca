#pragma once

#include <memory>

#include "imageloader/ImageTransition.hpp"
#include "ui/CGFloat.hpp"

namespace imageloader {

class AsyncImageDownloadRequestModifier;
class ImageCache;
class ImageDownloader;
class ImageProcessor;
class RetryStrategy;

// How one image is retrieved and shown. Unset caches and downloader mean the defaults.
struct ImageOptions {
    // Where the shown (processed) image is kept in memory, and where the downloaded bytes (and
    // the unprocessed image, with `cacheOriginalImage`) are kept.
    std::shared_ptr<ImageCache> targetCache;
    std::shared_ptr<ImageCache> originalCache;
    std::shared_ptr<ImageDownloader> downloader;
    std::shared_ptr<const ImageProcessor> processor;
    std::shared_ptr<AsyncImageDownloadRequestModifier> requestModifier;
    std::shared_ptr<RetryStrategy> retryStrategy;
    ImageTransition transition;
    // Decoded images get this scale (pixels per point).
    ui::CGFloat scaleFactor = 1;
    // Skip both caches and download again.
    bool forceRefresh = false;
    // Also keep the unprocessed image in memory when a processor is set.
    bool cacheOriginalImage = false;
    // Leave the view's image while loading instead of showing the placeholder.
    bool keepCurrentImageWhileLoading = false;
    // Accepted for callers that ask for it; disk reads and decoding always run off the main
    // thread so that the interface never waits for them.
    bool loadDiskFileSynchronously = false;
};

}  // namespace imageloader

#pragma once

#include <memory>

#include "imageloader/ImageOptions.hpp"
#include "imageloader/Resource.hpp"
#include "imageloader/RetrieveImageResult.hpp"
#include "imageloader/RetrieveTask.hpp"

namespace imageloader {

// Finds an image: the memory cache, then the disk cache, then the downloader (with the retry
// strategy's second chances), decoding and processing off the main thread and caching what it
// got. Call from the main thread. A memory-cache hit completes before `retrieveImage` returns;
// everything else completes later on the main queue.
class ImageManager {
public:
    static std::shared_ptr<ImageManager> shared();

    // `owner`, when given, ties the retrieval to an object: once it is gone, the retrieval is
    // cancelled at its next step (before a download or a retry, after decoding).
    std::shared_ptr<RetrieveTask> retrieveImage(std::shared_ptr<const Resource> source,
                                                const ImageOptions& options, RetrieveCompletion completion,
                                                std::weak_ptr<const void> owner = {});

    // The key under which the shown image of `source` is kept in memory.
    static std::string memoryKey(const Resource& source, const ImageOptions& options);
};

}  // namespace imageloader

/*
 * Carries a finished retrieval: the image with the cache it came from and its URL on success, or
 * an ImageLoadError in the same expected on failure.
 */
#pragma once

#include <expected>
#include <functional>

#include "foundation/CompletionHandler.hpp"
#include "foundation/URL.hpp"
#include "imageloader/CacheType.hpp"
#include "imageloader/ImageLoadError.hpp"
#include "ui/UIImage.hpp"

namespace imageloader {

struct RetrieveImageResult {
    ui::UIImage image;
    CacheType cacheType = CacheType::none;
    foundation::URL sourceURL;
};

using RetrieveResult = std::expected<RetrieveImageResult, ImageLoadError>;
// Always called on the main queue, once.
using RetrieveCompletion = foundation::CompletionHandler<void(RetrieveResult)>;

}  // namespace imageloader

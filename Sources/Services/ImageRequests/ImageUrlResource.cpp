#include "Services/ImageRequests/ImageUrlResource.hpp"

namespace zova {

std::string ImageUrlResource::cacheKey() const {
    // The address service (the locator's, made by the composition root) leaves the key as it is.
    return url.absoluteString();
}

}  // namespace zova

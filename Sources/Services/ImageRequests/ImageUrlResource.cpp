#include "Services/ImageRequests/ImageUrlResource.hpp"

#include "Services/ImageRequests/ResourcesURLService.hpp"

namespace zova {

std::string ImageUrlResource::cacheKey() const {
    // The address service is made ready before the first key; it leaves the key as it is.
    (void)ResourcesURLService::shared();
    return url.absoluteString();
}

}  // namespace zova

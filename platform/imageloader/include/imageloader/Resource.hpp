#pragma once

#include <string>

#include "foundation/URL.hpp"

namespace imageloader {

// Something an image can be loaded from: where to download it and the key it is cached under.
// Two resources with the same key share one cache entry.
class Resource {
public:
    virtual ~Resource() = default;
    virtual foundation::URL downloadURL() const = 0;
    virtual std::string cacheKey() const = 0;
};

}  // namespace imageloader

#pragma once

#include <string>

#include "foundation/URL.hpp"
#include "imageloader/Resource.hpp"

namespace zova {

// An image named by its address: downloaded from `url` and cached under its whole address, so
// addresses that differ only in their query are different entries.
struct ImageUrlResource final : imageloader::Resource {
    explicit ImageUrlResource(foundation::URL url) : url(std::move(url)) {}

    foundation::URL url;

    foundation::URL downloadURL() const override { return url; }
    std::string cacheKey() const override;

    friend bool operator==(const ImageUrlResource& a, const ImageUrlResource& b) { return a.url == b.url; }
};

}  // namespace zova

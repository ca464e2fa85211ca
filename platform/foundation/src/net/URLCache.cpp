#include "foundation/URLCache.hpp"

namespace foundation {

std::shared_ptr<URLCache> URLCache::shared() {
    static const auto cache = std::make_shared<URLCache>();
    return cache;
}

}  // namespace foundation

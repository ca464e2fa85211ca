#include "foundation/URLCache.hpp"

namespace foundation {

std::shared_ptr<URLCache> URLCache::shared() {
    // Never destroyed: transfers on worker threads may still reach it while the process exits.
    static const auto* cache = new std::shared_ptr<URLCache>(std::make_shared<URLCache>());
    return *cache;
}

}  // namespace foundation

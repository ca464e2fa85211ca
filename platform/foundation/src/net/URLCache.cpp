#include "foundation/URLCache.hpp"

#include "foundation/ProcessState.hpp"

namespace foundation {

std::shared_ptr<URLCache> URLCache::shared() {
    // Never destroyed: transfers on worker threads may still reach it while the process exits.
    static auto* cache = new ForgettableInstance<URLCache>([] { return std::make_shared<URLCache>(); });
    return cache->get();
}

}  // namespace foundation

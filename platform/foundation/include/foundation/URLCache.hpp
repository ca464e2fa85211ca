#pragma once

#include "foundation/URLRequest.hpp"

#include <memory>

namespace foundation {

// The response cache of URL loading. Loads here never store responses (every load goes to its
// source), so there is never anything to hand back or remove; the members exist so that code
// that clears a cached answer before asking again reads as it would on the platform.
class URLCache {
public:
    static std::shared_ptr<URLCache> shared();

    bool hasCachedResponse(const URLRequest&) const { return false; }
    void removeCachedResponse(const URLRequest&) {}
    void removeAllCachedResponses() {}
};

}  // namespace foundation

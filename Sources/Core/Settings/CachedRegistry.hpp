#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Core/Settings/Atomic.hpp"

namespace zova {

// The process-wide map from key to the one cached instance of that key, of whatever value
// type; guarded by the concurrent queue "com.zovahome.atomic". Never destroyed.
struct CachedRegistryEntry {
    std::type_index type;
    std::shared_ptr<void> instance;
};

using CachedRegistryMap = std::map<std::string, CachedRegistryEntry, std::less<>>;

Atomic<CachedRegistryMap>& cachedRegistry();

}  // namespace zova

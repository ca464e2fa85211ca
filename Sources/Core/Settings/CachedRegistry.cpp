#include "Core/Settings/CachedRegistry.hpp"

#include "Core/Runtime/NoDestructor.hpp"

namespace zova {

Atomic<CachedRegistryMap>& cachedRegistry() {
    static NoDestructor<Atomic<CachedRegistryMap>> registry(
        foundation::DispatchQueue::make("com.zovahome.atomic",
                                        foundation::DispatchQueue::Attributes::concurrent),
        CachedRegistryMap{});
    return registry.get();
}

}  // namespace zova

#include "Core/Settings/CachedRegistry.hpp"

#include <mutex>

#include "Core/Runtime/NoDestructor.hpp"
#include "foundation/ProcessState.hpp"

namespace zova {

Atomic<CachedRegistryMap>& cachedRegistry() {
    static NoDestructor<Atomic<CachedRegistryMap>> registry(
        foundation::DispatchQueue::make("com.zovahome.atomic",
                                        foundation::DispatchQueue::Attributes::concurrent),
        CachedRegistryMap{});
    // Forgetting the process state drops every key's instance: the next read loads the stored
    // value again.
    static std::once_flag forgettable;
    std::call_once(forgettable, [] {
        foundation::ProcessState::onForget([] {
            // The instances end here, on the caller's thread, not on the registry's queue.
            CachedRegistryMap forgotten;
            registry.get().mutate([&](CachedRegistryMap& map) { forgotten.swap(map); });
        });
    });
    return registry.get();
}

}  // namespace zova

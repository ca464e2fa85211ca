#pragma once

#include "Core/Settings/CachedRegistry.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"

namespace settingstest {

// The app's settings as on a first launch, for the life of a test: the standard suite, the suite
// shared with the widget and the in-memory values of cached keys are emptied when it is made and
// again when it goes. CTest runs each test in a process of its own; with this a test program run
// whole gives every test the same start, whatever the tests before it stored. Make it before the
// objects that read settings (first member of a fixture).
class FreshSettings {
public:
    FreshSettings() { clear(); }
    ~FreshSettings() { clear(); }
    FreshSettings(const FreshSettings&) = delete;
    FreshSettings& operator=(const FreshSettings&) = delete;

    static void clear() {
        // Saves of cached values still queued by earlier work land now, not over the fresh store.
        foundation::RunLoop::main().runUntilIdle();
        zova::cachedRegistry().mutate([](zova::CachedRegistryMap& map) { map.clear(); });
        for (const auto& suite :
             {foundation::UserDefaults::standard(),
              foundation::UserDefaults::suite(std::string(zova::UserSettingsKey::appGroupSuiteName))}) {
            if (!suite) continue;
            for (const auto& entry : suite->dictionaryRepresentation()) suite->removeObject(entry.first);
            suite->synchronize();
        }
    }
};

}  // namespace settingstest

#pragma once

#include <functional>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/HealthKitService/MindfulSessionSample.hpp"

namespace zova {

// Saves listened stretches as mindful minutes.
class IHealthKitService {
public:
    // Runs off the main thread once the save is over (or skipped); for callers that wait.
    using Completion = std::function<void()>;

    virtual ~IHealthKitService() = default;
    // Asynchronous, off the main thread; never retried.
    virtual void saveMindfulSession(MindfulSessionSample sample, Completion completion = {}) = 0;
    // Asks for leave to write mindful sessions; `completion` (on the main queue) answers whether
    // writing them is authorised now. A request that cannot be made answers false.
    virtual void requestAuthorization(std::function<void(bool authorized)> completion) = 0;
};

template <>
struct LocatorEntry<IHealthKitService> {
    static constexpr std::string_view name = "IHealthKitService";
};

}  // namespace zova

#pragma once

#include "Core/Locator/LocatorEntry.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zova {

// Whether the network answers, and the server's date.
class IReachabilityService {
public:
    using Completion = std::function<void(bool reachable, std::optional<std::string> serverDate)>;

    virtual ~IReachabilityService() = default;

    // Asks the probe address; `completion` runs once, off the main thread, with whether it
    // answered 200 and its "Date" header, or with `defaultResult` and no date when no HTTP answer
    // came within `timeout` seconds.
    virtual void check(bool defaultResult, double timeout, Completion completion) = 0;
};

template <>
struct LocatorEntry<IReachabilityService> {
    static constexpr std::string_view name = "IReachabilityService";
};

}  // namespace zova

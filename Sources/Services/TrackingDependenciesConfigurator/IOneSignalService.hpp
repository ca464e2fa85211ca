#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// The push service as the tracking start-up starts it.
class IOneSignalService {
public:
    virtual ~IOneSignalService() = default;
    virtual void start(const std::map<std::string, std::string>& launchOptions) = 0;
};

template <>
struct LocatorEntry<IOneSignalService> {
    static constexpr std::string_view name = "IOneSignalService";
};

}  // namespace zova

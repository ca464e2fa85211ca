#pragma once

#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// What the services beside the account back end need of the user-account service.
class IUserAccountService {
public:
    virtual ~IUserAccountService() = default;
    // Writes the signed-in user's timestamp to the cloud account now (no completion).
    virtual void syncUserTimestampNow() = 0;
};

// The app registers its account service; code that runs without one (a screen in a test)
// asks `isRegistered` first.
template <>
struct LocatorEntry<IUserAccountService> {
    static constexpr std::string_view name = "IUserAccountService";
};

}  // namespace zova

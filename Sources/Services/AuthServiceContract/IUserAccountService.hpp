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

// The app registers its account service; the makers that hand it to the base screens ask
// `isRegistered` first, for screens made where none is (in a test).
template <>
struct LocatorEntry<IUserAccountService> {
    static constexpr std::string_view name = "IUserAccountService";
};

}  // namespace zova

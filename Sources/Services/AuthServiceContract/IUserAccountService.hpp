#pragma once

namespace zova {

// What the services beside the account back end need of the user-account service.
class IUserAccountService {
public:
    virtual ~IUserAccountService() = default;
    // Writes the signed-in user's timestamp to the cloud account now (no completion).
    virtual void syncUserTimestampNow() = 0;
};

}  // namespace zova

#pragma once

namespace zova {

// The attribution service as the tracking start-up configures it.
class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;
    // Once per launch; `waitForATT`: hold sending back until the tracking question is answered.
    virtual void configure(bool waitForATT) = 0;
};

}  // namespace zova

#pragma once

#include <map>
#include <string>

namespace zova {

// The push service as the tracking start-up starts it.
class IOneSignalService {
public:
    virtual ~IOneSignalService() = default;
    virtual void start(const std::map<std::string, std::string>& launchOptions) = 0;
};

}  // namespace zova

/*
 * Looks up each test by its remote key on every call and keeps nothing, so two calls can disagree
 * after an activation in between.
 */
#include "Services/ABTestService/ABTestService.hpp"

namespace zova {

std::string ABTestService::value(ABTest test) const { return remoteConfig_->stringValue(remoteKey(test)); }

std::map<std::string, std::string> ABTestService::testValues() const {
    std::map<std::string, std::string> values;
    for (auto test : allABTests) values.emplace(std::string(remoteKey(test)), value(test));
    return values;
}

// A missing or misspelt value reads as undefined, hence off.
bool ABTestService::isOn(ABTest test) const {
    return availableNotAvailable(remoteConfig_->remoteConfig()->configValue(remoteKey(test))) ==
           AvailableNotAvailable::available;
}

}  // namespace zova

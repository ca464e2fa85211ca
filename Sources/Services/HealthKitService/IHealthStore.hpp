#pragma once

#include <functional>
#include <optional>

#include "Services/HealthKitService/MindfulSessionSample.hpp"
#include "foundation/Error.hpp"

namespace zova {

// The device's health store as far as mindful sessions go.
class IHealthStore {
public:
    enum class AuthorizationStatus { notDetermined = 0, sharingDenied = 1, sharingAuthorized = 2 };
    // No error on success. May run on any thread.
    using SaveCompletion = std::function<void(std::optional<foundation::Error> error)>;

    virtual ~IHealthStore() = default;
    virtual bool isHealthDataAvailable() const = 0;
    virtual AuthorizationStatus mindfulSessionAuthorizationStatus() const = 0;
    virtual void save(const MindfulSessionSample& sample, SaveCompletion completion) = 0;
    // Asks the person for leave to write mindful sessions (once); then the status tells.
    virtual void requestAuthorization(std::function<void()> completion) = 0;
};

}  // namespace zova

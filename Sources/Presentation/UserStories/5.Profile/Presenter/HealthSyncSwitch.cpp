#include "Presentation/UserStories/5.Profile/Presenter/HealthSyncSwitch.hpp"

#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/PropertyList.hpp"

namespace zova {

void HealthSyncSwitch::store(bool enabled) {
    dependencies_.settings->set(foundation::PropertyList(enabled), UserSettingsKey::isHealthKitSyncEnabled);
    if (dependencies_.reload) dependencies_.reload();
}

void HealthSyncSwitch::didSwitch(bool isOn) {
    if (!isOn) return store(false);
    using Status = IHealthStore::AuthorizationStatus;
    const auto status = dependencies_.store->mindfulSessionAuthorizationStatus();
    if (status == Status::notDetermined) {
        if (dependencies_.showWindowLoader) dependencies_.showWindowLoader();
        std::weak_ptr<HealthSyncSwitch> weak = weak_from_this();
        dependencies_.healthKit->requestAuthorization([weak](bool granted) {
            auto self = weak.lock();
            if (!self) return;
            if (self->dependencies_.hideWindowLoader) self->dependencies_.hideWindowLoader();
            self->store(granted);
        });
        return;
    }
    if (const auto stored = dependencies_.settings->isHealthKitSyncEnabled()) return store(!*stored);
    if (status == Status::sharingAuthorized) store(true);
}

}  // namespace zova

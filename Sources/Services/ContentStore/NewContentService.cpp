/*
 * Gives out one lasting timestamp: the first call that finds no finite stored value saves the
 * current time.
 */
#include "Services/ContentStore/NewContentService.hpp"

#include <cmath>

#include "Core/Settings/UserSettings.hpp"
#include "foundation/Date.hpp"

namespace zova {

NewContentService::NewContentService(std::shared_ptr<UserSettings> settings)
    : settings_(std::move(settings)) {}

double NewContentService::firstOnlineTimestamp() const {
    // A stored value that is no (finite) number counts as absent.
    if (auto stored = settings_->firstOnlineTimestampSinceV1_1_83(); stored && std::isfinite(*stored))
        return *stored;
    const double now = foundation::Date::now().timeIntervalSince1970;
    // Stored before it is returned, so later calls read back the same moment instead of a newer
    // one.
    settings_->set(foundation::PropertyList(now), UserSettingsKey::firstOnlineTimestampSinceV1_1_83);
    return now;
}

}  // namespace zova

#include "Services/ListenedActivityService/ListenedActivityService.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {

ListenedActivityService::ListenedActivityService(std::shared_ptr<const UserSettings> settings)
    : settings_(std::move(settings)) {}

void ListenedActivityService::syncSession(const PlayerItem& item) {
    if (!model_) return;
    // Music plays in the background of other things; it does not count as a session.
    if (item.kind != MeditationKind::music() && model_->completed) {
        settings_->set(foundation::PropertyList(settings_->temporarySessionsCount() + 1),
                       UserSettingsKey::temporarySessionsCount);
    }
    pending_.push_back(std::move(*model_));
    model_.reset();
}

}  // namespace zova

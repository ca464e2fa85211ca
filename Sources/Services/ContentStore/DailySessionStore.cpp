/*
 * Keeps the id in memory for observers and writes it through to the user settings, from which the
 * constructor reads it back.
 */
#include "Services/ContentStore/DailySessionStore.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

DailySessionStore::DailySessionStore(std::shared_ptr<UserSettings> settings)
    : settings_(std::move(settings)) {
    setDailyItemLongId(settings_->meditationOfTheDayLongID.wrappedValue());
}

const std::optional<std::string>& DailySessionStore::dailyItemLongId() const {
    registrar_.access(dailyItemKey);
    return id_;
}

void DailySessionStore::setDailyItemLongId(std::optional<std::string> id) {
    assignObserved(registrar_, dailyItemKey, id_, std::move(id));
    // Written from `id_`, since `id` was given away by the move above.
    settings_->meditationOfTheDayLongID.setWrappedValue(id_);
}

}  // namespace zova

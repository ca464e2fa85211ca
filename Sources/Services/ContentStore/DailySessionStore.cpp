#include "Services/ContentStore/DailySessionStore.hpp"

#include "Core/Runtime/NoDestructor.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

const std::shared_ptr<DailySessionStore>& DailySessionStore::shared() {
    static NoDestructor<std::shared_ptr<DailySessionStore>> instance(
        std::make_shared<DailySessionStore>(std::make_shared<UserSettings>()));
    return instance.get();
}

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
    settings_->meditationOfTheDayLongID.setWrappedValue(id_);
}

}  // namespace zova

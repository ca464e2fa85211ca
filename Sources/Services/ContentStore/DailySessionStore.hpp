#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

class UserSettings;

// The long id of today's practice, mirrored in the setting "meditationOfTheDayLongID" so that
// it survives restarts. Observable; main thread.
class DailySessionStore {
public:
    static constexpr reactive::PropertyKey dailyItemKey{"dailyItemLongId"};

    explicit DailySessionStore(std::shared_ptr<UserSettings> settings);

    const std::optional<std::string>& dailyItemLongId() const;
    // Notifies only when different; the setting is written either way.
    void setDailyItemLongId(std::optional<std::string> id);

private:
    std::shared_ptr<UserSettings> settings_;
    reactive::ObservationRegistrar registrar_;
    std::optional<std::string> id_;
};

template <>
struct LocatorEntry<DailySessionStore> {
    static constexpr std::string_view name = "DailySessionStore";
};

}  // namespace zova

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "foundation/Date.hpp"

namespace zova {

class UserSettings;

// What a listening does to the streak of consecutive listening days. Days are judged in the
// device's current calendar and time zone.
class ListenedStreakService {
public:
    struct StreakResult {
        enum class Kind { updateTo, increment, ignore };
        Kind kind = Kind::ignore;
        std::int64_t days = 0;  // for `updateTo`: 0 or 1

        static StreakResult updateTo(std::int64_t days) { return {Kind::updateTo, days}; }
        static StreakResult increment() { return {Kind::increment, 0}; }
        static StreakResult ignore() { return {Kind::ignore, 0}; }
        friend bool operator==(const StreakResult&, const StreakResult&) = default;
    };
    // The last listening day the account holds (none before the account is fetched).
    using FetchedLastActivity = std::function<std::optional<foundation::Date>()>;

    ListenedStreakService(std::shared_ptr<const UserSettings> settings, FetchedLastActivity fetched = {});

    // The device's own last listening day wins over the account's; today ignores, yesterday
    // increments for a completed record, anything else starts again (1 completed, 0 not).
    StreakResult streakResult(const std::optional<ListenedActivityModel>& record) const;

private:
    std::shared_ptr<const UserSettings> settings_;
    FetchedLastActivity fetched_;
};

}  // namespace zova

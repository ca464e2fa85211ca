#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "Services/ListenedActivityService/ListenedStreakService.hpp"

namespace zova {

class IDebugLogsService;
class IListenedActivityStore;
class UserSettings;

// The open listening record of the session under way, and what its end does: the device's
// session count and day streak, then the record into the durable store.
class ListenedActivityService final : public IListenedActivityService {
public:
    // Told after every commit: the record (if any), the streak result and whether the session
    // counted, for the account's own totals.
    using Committed = std::function<void(const std::optional<ListenedActivityModel>&,
                                         ListenedStreakService::StreakResult, bool countsSession)>;
    struct Dependencies {
        std::shared_ptr<const UserSettings> settings;
        std::shared_ptr<IListenedActivityStore> store;
        std::shared_ptr<ListenedStreakService> streak;  // none: one on the settings alone
        std::shared_ptr<IDebugLogsService> debugLogs;   // none: the lines go nowhere
        Committed committed;
    };

    explicit ListenedActivityService(Dependencies dependencies);
    ListenedActivityService(std::shared_ptr<const UserSettings> settings,
                            std::shared_ptr<IListenedActivityStore> store)
        : ListenedActivityService(Dependencies{std::move(settings), std::move(store), nullptr, nullptr, {}}) {
    }

    std::optional<ListenedActivityModel>& listenedActivityModel() override { return model_; }
    void commitListenedActivity(const PlayerItem& item) override;

private:
    void count(const ListenedActivityModel& record, ListenedStreakService::StreakResult result) const;
    void log(const std::string& line) const;

    Dependencies dependencies_;
    std::optional<ListenedActivityModel> model_;
};

}  // namespace zova

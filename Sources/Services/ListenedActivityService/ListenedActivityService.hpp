#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Services/ListenedActivityService/IListenedActivityService.hpp"

namespace zova {

class UserSettings;

// The least the player needs of the listening history: the open record, and on hand-over the
// local session count. Handed-over records wait in `pendingRecords()` for the cloud writer of the
// listening history, which takes them over (nothing here drops one).
class ListenedActivityService final : public IListenedActivityService {
public:
    explicit ListenedActivityService(std::shared_ptr<const UserSettings> settings);

    std::optional<ListenedActivityModel>& listenedActivityModel() override { return model_; }
    void syncSession(const PlayerItem& item) override;

    const std::vector<ListenedActivityModel>& pendingRecords() const { return pending_; }

private:
    std::shared_ptr<const UserSettings> settings_;
    std::optional<ListenedActivityModel> model_;
    std::vector<ListenedActivityModel> pending_;
};

}  // namespace zova

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Services/PlayerContract/MeditationPlayablePlayingState.hpp"

namespace zova {

class IHealthKitService;
class IListenedActivityService;
class UserSettings;
struct ListenedActivityModel;
struct PlayerItem;

// The session player's listening accounting. Seconds are counted while the session plays; each
// pause, interruption, item change and termination turns the current uninterrupted stretch into
// the settings counter, a stretch of the open listening record and a health-store sample.
// Main thread only (the health-store save goes off it by itself).
class ListeningAccountant {
public:
    struct Services {
        std::shared_ptr<const UserSettings> settings;
        std::shared_ptr<IListenedActivityService> listenedActivity;
        std::shared_ptr<IHealthKitService> healthKit;
    };

    // `sessionWasFinished` tells the player screen that the item counts as listened in full.
    ListeningAccountant(Services services, bool isDaily, std::function<void()> sessionWasFinished = {});

    // The one-second tick: counts only while `playing`.
    void tick(MeditationPlayablePlayingState state);
    void recordListening(const PlayerItem& item);
    void markSessionCompleted(const PlayerItem& item);
    void closeListeningRecord(const PlayerItem& item);

    std::int64_t currentListeningSeconds() const { return currentListeningSeconds_; }
    std::int64_t sessionSeconds() const { return sessionSeconds_; }
    bool didFullSession() const { return didFullSession_; }
    void clearDidFullSession() { didFullSession_ = false; }
    bool isDaily() const { return isDaily_; }

private:
    ListenedActivityModel& openRecord(const PlayerItem& item, double date);

    Services services_;
    bool isDaily_;
    std::function<void()> sessionWasFinished_;
    std::int64_t currentListeningSeconds_ = 0;
    std::int64_t sessionSeconds_ = 0;
    bool didFullSession_ = false;
};

}  // namespace zova

/*
 * Ends a listening session: works out the streak, updates the device's counts unless the item is
 * music, hands the record to the store, tells the committed callback and clears the record.
 * Between commits the player's side fills the record through the reference from
 * listenedActivityModel(). The streak is asked for before count writes to the settings, on which
 * the default streak service is built.
 */
#include "Services/ListenedActivityService/ListenedActivityService.hpp"

#include <limits>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "foundation/FatalError.hpp"

namespace zova {
namespace {

// Stays at the maximum, because signed overflow is undefined.
std::int64_t plusOne(std::int64_t value) {
    return value == std::numeric_limits<std::int64_t>::max() ? value : value + 1;
}

}  // namespace

ListenedActivityService::ListenedActivityService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {
    // Later methods dereference both without a check, and the default streak service below needs
    // the settings.
    if (!dependencies_.settings || !dependencies_.store)
        foundation::fatalError("ListenedActivityService: settings and a store are required");
    if (!dependencies_.streak)
        dependencies_.streak = std::make_shared<ListenedStreakService>(dependencies_.settings);
}

void ListenedActivityService::log(const std::string& line) const {
    if (dependencies_.debugLogs) dependencies_.debugLogs->log(line);
}

void ListenedActivityService::count(const ListenedActivityModel& record,
                                    ListenedStreakService::StreakResult result) const {
    const auto& settings = *dependencies_.settings;
    if (record.completed) {
        settings.set(foundation::PropertyList(plusOne(settings.temporarySessionsCount())),
                     UserSettingsKey::temporarySessionsCount);
    }
    using Kind = ListenedStreakService::StreakResult::Kind;
    // The streak follows the result even for an unfinished record; only the session count and last
    // activity ask for completion. updateTo stores the given days, increment turns a stored 4 into
    // 5, and other kinds leave the value alone.
    if (result.kind == Kind::updateTo) {
        settings.set(foundation::PropertyList(result.days), UserSettingsKey::temporaryLastListenedStreak);
    } else if (result.kind == Kind::increment) {
        settings.set(foundation::PropertyList(plusOne(settings.temporaryLastListenedStreak())),
                     UserSettingsKey::temporaryLastListenedStreak);
    }
    if (record.completed) settings.setTemporaryLastListenedActivity(record.date);
}

void ListenedActivityService::commitListenedActivity(const PlayerItem& item) {
    auto result = dependencies_.streak->streakResult(model_);
    bool counted = false;
    if (model_) {
        // Music plays in the background of other things: it is kept, but counts for nothing.
        if (item.kind == MeditationKind::music()) {
            log("countStreakAndSessions = false");
            // Replaced, not just skipped, so the committed callback is told of no streak change
            // either.
            result = ListenedStreakService::StreakResult::ignore();
        } else {
            count(*model_, result);
            counted = true;
        }
        // Checked after counting: a record without an id can still count on the device, and only
        // the write is left out.
        if (!model_->meditationId) {
            // A record names what was listened to; one without it could never be read back.
            log("A listening record without a content id was not written");
        } else {
            // The callback holds the log itself and not this service, as it may come late or
            // never.
            auto logs = dependencies_.debugLogs;
            dependencies_.store->save(*model_, [logs](std::expected<void, foundation::Error> saved) {
                if (!saved && logs)
                    logs->log("Listening record not written: " + saved.error().localizedDescription);
            });
        }
    }
    // Called even without a record, then with counted false, and before the reset because it reads
    // the record.
    if (dependencies_.committed) dependencies_.committed(model_, result, counted);
    model_.reset();
}

}  // namespace zova

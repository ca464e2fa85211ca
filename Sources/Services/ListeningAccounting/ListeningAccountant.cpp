/*
 * Converts one-second ticks into listening records, settings updates and health samples. Ticks
 * only add to two counters; recordListening then spends the current one, so a second call without
 * new ticks stores nothing. Stretches and completion are written into the one model the activity
 * service holds, which is opened on first need. Both have to be recorded before
 * closeListeningRecord asks the service to commit, or they miss that record.
 */
#include "Services/ListeningAccounting/ListeningAccountant.hpp"

#include <string>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/Language.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/HealthKitService/IHealthKitService.hpp"
#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "foundation/Date.hpp"
#include "foundation/FatalError.hpp"

namespace zova {

ListeningAccountant::ListeningAccountant(Services services, bool isDaily,
                                         std::function<void()> sessionWasFinished)
    : services_(std::move(services)), isDaily_(isDaily), sessionWasFinished_(std::move(sessionWasFinished)) {
    if (!services_.settings || !services_.listenedActivity || !services_.healthKit) {
        foundation::fatalError("ListeningAccountant: every service is required");
    }
}

void ListeningAccountant::tick(MeditationPlayablePlayingState state) {
    if (state != MeditationPlayablePlayingState::playing) return;
    ++currentListeningSeconds_;
    // This total runs across stretches, while recordListening sets the current count back to 0.
    ++sessionSeconds_;
}

ListenedActivityModel& ListeningAccountant::openRecord(const PlayerItem& item, double date) {
    auto& model = services_.listenedActivity->listenedActivityModel();
    // A model that is already open is returned unchanged; the item and date passed in matter only
    // when a new one is made.
    if (!model) {
        model = ListenedActivityModel{
            .meditationId = item.itemLongId,
            .language = std::string(code(AppConfiguration::currentLanguage())),
            .setId = item.setCard ? std::optional<std::string>(item.setCard->documentId) : std::nullopt,
            .date = foundation::Date::fromTimeIntervalSince1970(date),
            .fromDaily = isDaily_,
            .completed = false,
            .nonInterruptibleSessions = {},
        };
    }
    return *model;
}

void ListeningAccountant::recordListening(const PlayerItem& item) {
    const auto seconds = currentListeningSeconds_;
    if (seconds == 0) return;
    const auto end = foundation::Date::now();
    // The start is laid back from now by the counted seconds: 90 ticks ending at 10:05:00 give
    // 10:03:30.
    const auto start = end - static_cast<double>(seconds);
    services_.healthKit->saveMindfulSession(MindfulSessionSample{start, end, 0});

    const auto& settings = *services_.settings;
    settings.set(foundation::PropertyList(settings.temporarySecondsOfListening() + seconds),
                 UserSettingsKey::temporarySecondsOfListening);
    // A record opened here is dated by the end of its first stretch, not by the start.
    openRecord(item, end.timeIntervalSince1970)
        .addNonInterruptibleSession(MindfulNonInterruptibleSessionModel{start, end});
    currentListeningSeconds_ = 0;
}

void ListeningAccountant::markSessionCompleted(const PlayerItem& item) {
    // Set before the callback runs, so a callback that asks didFullSession already gets true.
    didFullSession_ = true;
    if (item.itemLongId) {
        // Without a legacy id there is nothing to take off the legacy list.
        services_.settings->markAsListened(*item.itemLongId, item.itemLegacyId.value_or(0),
                                           !item.itemLegacyId);
    }
    // The record is completed even for an item without a long id; only the settings entry above
    // needs one.
    openRecord(item, foundation::Date::now().timeIntervalSince1970).markCompleted();
    if (sessionWasFinished_) sessionWasFinished_();
}

void ListeningAccountant::closeListeningRecord(const PlayerItem& item) {
    services_.listenedActivity->commitListenedActivity(item);
}

}  // namespace zova

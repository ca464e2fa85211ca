// The event operations of the metrics manager: each turns a screen's values into the flat
// parameters of one analytics event.
#include <cmath>

#include <fmt/format.h>

#include "Services/MetricsManager/MetricsManager.hpp"

namespace zova {
namespace {

using OptionalMap = std::map<std::string, std::optional<std::string>>;

// The common base of the article and player events. A missing id or set stays an empty optional
// and is not turned into empty text, which is why callers pass the map through optionalProperties
// and not properties. The map is returned by value so that they can add their own keys first.
OptionalMap itemParameters(const std::optional<std::string>& itemLongId, const std::string& title,
                           const std::optional<AppDomain::Card>& setCard) {
    OptionalMap map{{"meditation_title", title}, {"meditation_id", itemLongId}};
    map["meditation_set_title"] = setCard ? std::optional<std::string>(setCard->title) : std::nullopt;
    return map;
}

// The labels are written out here so that the sent text does not depend on the enumerators' names.
std::string_view repeatLabel(RepeatMode mode) {
    switch (mode) {
        case RepeatMode::none:
            return "none";
        case RepeatMode::repeatAlbum:
            return "repeatAlbum";
        case RepeatMode::repeatOne:
            return "repeatOne";
    }
    // Satisfies the compiler for values outside the enum; the named modes have returned by now.
    return "none";
}

std::string flagText(bool value) { return value ? "true" : "false"; }

}  // namespace

// The route for events that have no MetricsEvent case, such as the banner and player-setting ones.
// The name goes out as given, so a misspelling at the call is not caught by the build.
void MetricsManager::track(std::string_view name, const std::map<std::string, std::string>& parameters) {
    mixpanelMetric().track(name, MixpanelMetric::properties(parameters));
}

// MARK: Reminders

void MetricsManager::logRemindersEvent(Event event, ToRemindersScreen from) {
    mixpanelMetric().log(event, MixpanelMetric::properties({{"from", std::string(rawValue(from))}}));
}

void MetricsManager::logNotificationsResult(ToRemindersScreen from, bool enabled, bool disabled,
                                            bool cancelled, bool wentToSettings) {
    // The flags are tested independently: two that are true send two events, in this order, and
    // none sends nothing.
    if (enabled) logNotificationsEnabled(from);
    if (disabled) logNotificationsDisabled(from);
    if (cancelled) logNotificationsCancel(from);
    if (wentToSettings) logNotificationsSettings(from);
}

void MetricsManager::logRemindersEnabled(foundation::Date atTime, std::optional<bool> addToCalendar) {
    // Three outcomes share one text field: "true", "false", or empty when no calendar choice was
    // given. The key is sent in each case.
    const std::string calendar = addToCalendar ? flagText(*addToCalendar) : std::string();
    mixpanelMetric().log(Event::remindersEnabled, MixpanelMetric::properties({{"atTime", shortTime(atTime)},
                                                                              {"addToCalendar", calendar}}));
}

void MetricsManager::logAffirmationRemindersEnabled(foundation::Date fromTime, foundation::Date toTime,
                                                    std::int64_t perDay) {
    mixpanelMetric().log(Event::affirmationsEnabled,
                         MixpanelMetric::properties({{"fromTime", shortTime(fromTime)},
                                                     {"toTime", shortTime(toTime)},
                                                     {"perDay", std::to_string(perDay)}}));
}

// MARK: Content

void MetricsManager::logSetShown(const AppDomain::Card& card, From from) {
    mixpanelMetric().log(Event::setShown,
                         MixpanelMetric::properties({{"from", std::string(rawValue(from))},
                                                     {"meditation_set_title", card.title},
                                                     {"meditation_set_id", card.documentId}}));
}

void MetricsManager::logArticleShown(const ArticleReaderItem& item, From from, double duration) {
    // Starts from the shared item fields and adds what only the opening of an article knows; the
    // closing event sends the shared fields alone.
    auto map = itemParameters(item.itemLongId, item.title, item.setCard);
    map["from"] = std::string(rawValue(from));
    map["duration"] = doubleText(duration);
    mixpanelMetric().log(Event::articleShown, MixpanelMetric::optionalProperties(map));
}

void MetricsManager::logArticleClose(const ArticleReaderItem& item) {
    mixpanelMetric().log(Event::articleClose, MixpanelMetric::optionalProperties(
                                                  itemParameters(item.itemLongId, item.title, item.setCard)));
}

void MetricsManager::logPlayerFinish(const PlayerItem& item) {
    mixpanelMetric().log(Event::playerFinish, MixpanelMetric::optionalProperties(
                                                  itemParameters(item.itemLongId, item.title, item.setCard)));
    // Finishing a session is also reported to the push service, as an outcome and as a tag. Both
    // use the same key, so a rename has to change the two together.
    pushService().addUniqueOutcome("player_finished_count");
    pushService().addTag("player_finished_count", "true");
}

// Adds to the shared item fields the time listened, the jumps made, the share of the session heard
// and the narrator. `duration` is the divisor of that share and is expected to be above zero, in
// seconds like `listenedSeconds`.
void MetricsManager::logPlayerClose(const PlayerItem& item, std::int64_t listenedSeconds, double duration,
                                    const std::vector<Seek>& seekHistory,
                                    const std::optional<AppDomain::Person>& narrator) {
    auto map = itemParameters(item.itemLongId, item.title, item.setCard);
    map["session_seconds"] = std::to_string(listenedSeconds);
    std::string seek;
    for (const auto& jump : seekHistory) {
        // The separator goes before every jump but the first, so two jumps read "From: a, To: b;
        // From: c, To: d" with nothing trailing. Without jumps the text is empty, but the key is
        // still set.
        if (!seek.empty()) seek += "; ";
        seek += "From: " + truncatedText(jump.from) + ", To: " + truncatedText(jump.to);
    }
    map["seek"] = seek;
    // Keeps three decimals of a fraction, not of a percentage, despite the key's name: 125 seconds
    // of 600 is 0.20833, times 1000 rounds to 208, and 0.208 is sent.
    double percent = std::round(static_cast<double>(listenedSeconds) / duration * 1000.0) / 1000.0;
    // Listened time can exceed the length, for instance after parts are replayed: 660 seconds of
    // 600 would give 1.1 and is capped at 1.
    if (percent > 1) percent = 1;
    map["percent_listened"] = doubleText(percent);
    map["dictor_id"] = narrator ? std::optional<std::string>(narrator->documentId) : std::nullopt;
    map["dictor_name"] = narrator ? std::optional<std::string>(narrator->name) : std::nullopt;
    mixpanelMetric().log(Event::playerClose, MixpanelMetric::optionalProperties(map));
}

void MetricsManager::logDownload(Event event, const Download& download, Download::Origin origin) {
    // The caller picks the event, so adding and removing a download share this path; the subject
    // itself builds the parameters.
    mixpanelMetric().log(event, MixpanelMetric::properties(download.parameters(origin)));
}

// MARK: Onboarding and sign-in

void MetricsManager::logOnboardingContinue(std::string_view page, std::string_view answerId) {
    // The page becomes part of the event's name, not a parameter: page "goal" sends
    // "onboarding_goal_continue". Each distinct page therefore makes its own event.
    track(fmt::format("onboarding_{}_continue", page), {{"answer", std::string(answerId)}});
}

void MetricsManager::logSignUpShown(SignUpFrom from, MetricsSignUpState state) {
    track("signup_shown", {{"from", std::string(rawValue(from))}, {"state", std::string(rawValue(state))}});
}

void MetricsManager::logSignUpCompleted(DeeplinkHost fromTracker, foundation::Date date) {
    // Comes before the log call so that the account's properties are registered by the time the
    // event is recorded.
    registerAccountProperties();
    mixpanelMetric().log(
        Event::signupCompleted,
        MixpanelMetric::properties({{"from", "token"}, {"fromTracker", std::string(rawValue(fromTracker))}}),
        date);
}

// Refreshes the stored property that belongs to the changed field, then sends one event naming the
// kind of change. The new value itself is not among that event's parameters.
void MetricsManager::logSignUpChangeInfoCompleted(MetricsAccountChange change) {
    // Deleting an account leaves here, before the account is read, and sends no event.
    if (change == MetricsAccountChange::deleteAccount) return;
    const auto account = currentAccount();
    // Name and phone are personal data, so they are registered only under the same consent that
    // guards the Facebook sink. Without consent, or with the field empty, the property is skipped
    // but the event below is still sent.
    const bool consent = facebookMetric().mayShareUserData();
    switch (change) {
        case MetricsAccountChange::name:
            if (consent && account && account->name)
                mixpanelMetric().registerSuperProperties({{"$name", *account->name}});
            break;
        case MetricsAccountChange::email:
            // Email has its own helper, so `consent` and `account` are not consulted in this
            // branch.
            registerEmailProperty();
            break;
        case MetricsAccountChange::phone:
            if (consent && account && account->phoneNumber) {
                mixpanelMetric().registerSuperProperties({{"$phone", *account->phoneNumber}});
            }
            break;
        // A password has no property to register. deleteAccount has already returned above and is
        // listed only to keep the switch complete.
        case MetricsAccountChange::password:
        case MetricsAccountChange::deleteAccount:
            break;
    }
    track("signup_change_info_completed", {{"type", std::string(rawValue(change))}});
}

void MetricsManager::logAuthTokenReceived(foundation::Date /*start*/,
                                          const LinkTrackerStatistics& linkTracker,
                                          const LinkTrackerStatistics& appsFlyer) {
    // Only the two resolved flags are sent; the resolving times are left out.
    mixpanelMetric().log(Event::authTokenReceived,
                         MixpanelMetric::flagProperties({{"linkTracker_resolved", linkTracker.resolved},
                                                         {"appsFlyer_resolved", appsFlyer.resolved}}));
}

// MARK: Player settings

void MetricsManager::logPlayerDictorDescription(const AppDomain::Person& narrator) {
    track("player_dictor_description", {{"id", narrator.documentId}});
}

void MetricsManager::logPlayerDurationChanged(std::int64_t oldValue, std::int64_t newValue) {
    track("player_duration_changed", {{"old", std::to_string(oldValue)}, {"new", std::to_string(newValue)}});
}

void MetricsManager::logPlayerBackgroundSongChanged(const std::optional<MelodyFile>& oldSong,
                                                    const std::optional<MelodyFile>& newSong) {
    if (oldSong == newSong) return;  // the same sound chosen again is no change
    // No song is reported as "disabled", so switching the sound off sends the old title and
    // "disabled".
    track("player_background_song_changed", {{"old", oldSong ? oldSong->urlTitle : std::string("disabled")},
                                             {"new", newSong ? newSong->urlTitle : std::string("disabled")}});
}

void MetricsManager::logPlayerBackgroundVolumeChanged(double oldVolume, double newVolume) {
    // Rounds to two decimals, so 0.456 is sent as 0.46 and slider noise does not produce a crowd
    // of distinct values.
    const auto rounded = [](double volume) { return doubleText(std::round(volume * 100) / 100); };
    track("player_background_volume_changed", {{"old", rounded(oldVolume)}, {"new", rounded(newVolume)}});
}

void MetricsManager::logPlayerRepeat(RepeatMode oldMode, RepeatMode newMode) {
    // Sends the event even if both modes are equal; unlike the background song, there is no
    // comparison here.
    track("player_repeat",
          {{"old", std::string(repeatLabel(oldMode))}, {"new", std::string(repeatLabel(newMode))}});
}

void MetricsManager::logPlayerShuffle(bool oldValue, bool newValue) {
    const auto label = [](bool value) { return std::string(value ? "enabled" : "disabled"); };
    track("player_shuffle", {{"old", label(oldValue)}, {"new", label(newValue)}});
}

void MetricsManager::logPlayerSleepTimerEnabled(double duration) {
    track("player_sleep_timer_enabled", {{"duration", truncatedText(duration)}});
}

void MetricsManager::logPlayerDictorChanged(const std::optional<AppDomain::Person>& from,
                                            const AppDomain::Person& to) {
    // The new narrator is required, while the old one may be absent and then gives empty texts, so
    // all four keys are present either way.
    track("player_dictor_changed", {{"new_dictor_id", to.documentId},
                                    {"new_dictor_name", to.name},
                                    {"old_dictor_id", from ? from->documentId : std::string()},
                                    {"old_dictor_name", from ? from->name : std::string()}});
}

// MARK: Banners

void MetricsManager::logBannerShown(BannerType bannerType) {
    track("banner_shown", {{"type", std::string(rawValue(bannerType))}});
}

// Milestone banners share the event name with the ordinary ones and differ only in "type", so the
// raw values of the two enums should not overlap.
void MetricsManager::logBannerShown(BannerMilestoneType milestone) {
    track("banner_shown", {{"type", std::string(rawValue(milestone))}});
}

void MetricsManager::logBannerAnswer(BannerType bannerType, std::string_view answer) {
    track("banner_answer", {{"type", std::string(rawValue(bannerType))}, {"answer", std::string(answer)}});
}

// A milestone banner has just two answers, so a flag picks the text; ordinary banners pass their
// answer's id through unchanged.
void MetricsManager::logBannerAnswer(BannerMilestoneType milestone, bool notNow) {
    track("banner_answer", {{"type", std::string(rawValue(milestone))},
                            {"answer", std::string(notNow ? "notNow" : "shareProgress")}});
}

}  // namespace zova

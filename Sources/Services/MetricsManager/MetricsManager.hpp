#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Settings/Cached.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AudioMelody/MelodyFile.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentItems/ArticleReaderItem.hpp"
#include "Services/ContentItems/PlayerAudio.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/MetricsManager/FacebookMetric.hpp"
#include "Services/MetricsManager/FirebaseMetric.hpp"
#include "Services/MetricsManager/IMetricsManager.hpp"
#include "Services/MetricsManager/LinkTrackerStatistics.hpp"
#include "Services/MetricsManager/MetricsAccount.hpp"
#include "Services/MetricsManager/MetricsDownload.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/MetricsManager/MixpanelMetric.hpp"
#include "Services/MetricsManager/ZovaMetric.hpp"
#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/Seek.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/PersonNameComponentsFormatter.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/AnyPublisher.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/Void.hpp"
#include "vendors/OneSignal.hpp"

namespace zova {

// The single entry for analytics: every screen and service sends its events here, and the
// manager turns them into analytics events, super properties and the user's identity with the
// analytics, Facebook, back-end analytics, crash-report and push services. One shared instance
// (the locator's); all calls on the main thread.
class MetricsManager : public IMetricsManager, public std::enable_shared_from_this<MetricsManager> {
public:
    using Event = MetricsEvent;
    using From = MetricsFrom;
    using ToRemindersScreen = MetricsToRemindersScreen;
    using DeeplinkHost = MetricsDeeplinkHost;
    using SignUpFrom = MetricsSignUpFrom;
    using BannerType = MetricsBannerType;
    using BannerMilestoneType = MetricsBannerMilestoneType;
    using Download = MetricsDownload;

    // The state of other services that analytics reports, each read when needed. Empty
    // functions read as "nothing".
    struct Dependencies {
        // The A/B tests' current values, by test key.
        std::function<std::map<std::string, std::string>()> abTestValues;
        // The remote-configuration keys whose values came from the remote source.
        std::function<std::vector<std::string>()> remoteConfigKeys;
        // Fires after each remote-configuration activation attempt.
        std::optional<reactive::AnyPublisher<reactive::Void>> remoteConfigFetched;
        // The account service's current account.
        std::function<std::optional<MetricsAccount>()> currentAccount;
        // The push service (outcomes and tags).
        std::shared_ptr<vendors::OneSignal> pushService;
        // Hands the identified user id ("nil" included) to the push-service wrapper, which
        // gives a push identity only to a real signed-in user. Empty: no push identity.
        std::function<void(std::string_view uid)> identifyPush;
        // Whether this is a sandbox-receipt build; `AppConfiguration::isSandboxReceipt` when empty.
        std::function<bool()> isSandboxReceipt;
        MixpanelMetric::Environment environment = MixpanelMetric::Environment::system();
    };

    static constexpr std::string_view kLaunchTimeKey = "launchTime";

    static std::shared_ptr<MetricsManager> make();
    static std::shared_ptr<MetricsManager> make(Dependencies dependencies);
    explicit MetricsManager(Dependencies dependencies);

    std::string_view serviceName() const override { return "metrics"; }

    // MARK: Start, sessions, account

    // Starts the analytics service (flush every 60 s) and the sinks.
    void setupMixpanel();
    // Counts one app session; the first of an installation sends "first_launch".
    void trackAppSession();
    // Identifies the signed-in user everywhere and hands the account's data to Facebook.
    void setUserAccount(const MetricsAccount& account);

    // MARK: Sinks (made on first use, kept for the life of the manager)

    MixpanelMetric& mixpanelMetric();
    FacebookMetric& facebookMetric();
    FirebaseMetric& firebaseMetric();
    ZovaMetric& zovaMetric();

    // True once "first_launch" was handed to the analytics sink.
    reactive::CurrentValueSubject<bool>& loggedFirstLunch() { return loggedFirstLunch_; }
    std::optional<foundation::Date> launchTime() const { return launchTime_.wrappedValue(); }

    // MARK: Identity and super properties

    void logFirstLaunch();
    void registerDebugModeProperty();
    void observeRemoteConfigFetch();
    void registerABTestProperties();
    // "nil" stands for a missing user id.
    void identify(std::string_view uid);
    void registerAccountProperties();
    void registerEmailProperty();

    // MARK: Event builders

    void logRemindersEvent(Event event, ToRemindersScreen from);
    void logRemindersShown(ToRemindersScreen from) { logRemindersEvent(Event::remindersShown, from); }
    void logNotificationsCancel(ToRemindersScreen from) {
        logRemindersEvent(Event::remindersNotificationsIosCancel, from);
    }
    void logNotificationsSettings(ToRemindersScreen from) {
        logRemindersEvent(Event::remindersNotificationsIosSettings, from);
    }
    void logNotificationsEnabled(ToRemindersScreen from) {
        logRemindersEvent(Event::remindersNotificationsIosEnabled, from);
    }
    void logNotificationsDisabled(ToRemindersScreen from) {
        logRemindersEvent(Event::remindersNotificationsIosDisabled, from);
    }
    // The notification-permission result: one event per set flag, in the order enabled,
    // disabled, cancel, settings.
    void logNotificationsResult(ToRemindersScreen from, bool enabled, bool disabled, bool cancelled,
                                bool wentToSettings);
    void logRemindersEnabled(foundation::Date atTime, std::optional<bool> addToCalendar);
    void logAffirmationRemindersEnabled(foundation::Date fromTime, foundation::Date toTime,
                                        std::int64_t perDay);

    void logSetShown(const AppDomain::Card& card, From from);
    void logArticleShown(const ArticleReaderItem& item, From from, double duration);
    void logArticleClose(const ArticleReaderItem& item);
    void logPlayerFinish(const PlayerItem& item);
    // "conclusion_shown": the item, its place in its set and the chosen audio's narrator and length.
    void logConclusionShown(bool fromSleepStory, const PlayerItem& playerItem,
                            const std::optional<PlayerAudio>& audio);
    // The item's position (from 1) among its set's entries, matched by long id (two absent ids
    // match); -1 without a set or a match.
    static std::int64_t sessionNumberInSet(const PlayerItem& playerItem);
    void logPlayerClose(const PlayerItem& item, std::int64_t listenedSeconds, double duration,
                        const std::vector<Seek>& seekHistory,
                        const std::optional<AppDomain::Person>& narrator);
    // "download" (started) or "download_remove" (removed), with `Download::parameters`.
    void logDownload(Event event, const Download& download, Download::Origin origin);

    // "onboarding_" + page + "_continue" with the id of the chosen answer.
    void logOnboardingContinue(std::string_view page, std::string_view answerId);

    void logSignUpShown(SignUpFrom from, MetricsSignUpState state);
    void logSignUpCompleted(DeeplinkHost fromTracker, foundation::Date date);
    void logSignUpChangeInfoCompleted(MetricsAccountChange change);
    void logAuthTokenReceived(foundation::Date start, const LinkTrackerStatistics& linkTracker,
                              const LinkTrackerStatistics& appsFlyer);

    void logPlayerDictorDescription(const AppDomain::Person& narrator);
    void logPlayerDurationChanged(std::int64_t oldValue, std::int64_t newValue);
    void logPlayerBackgroundSongChanged(const std::optional<MelodyFile>& oldSong,
                                        const std::optional<MelodyFile>& newSong);
    void logPlayerBackgroundVolumeChanged(double oldVolume, double newVolume);
    void logPlayerRepeat(RepeatMode oldMode, RepeatMode newMode);
    void logPlayerShuffle(bool oldValue, bool newValue);
    void logPlayerSleepTimerEnabled(double duration);
    void logPlayerDictorChanged(const std::optional<AppDomain::Person>& from, const AppDomain::Person& to);

    void logBannerShown(BannerType bannerType);
    void logBannerShown(BannerMilestoneType milestone);
    void logBannerAnswer(BannerType bannerType, std::string_view answer);
    void logBannerAnswer(BannerMilestoneType milestone, bool notNow);

    // MARK: Value texts of the analytics vocabulary

    // Shortest text that reads back to `value`, always with a fraction ("1.0", "12.5", "nan").
    static std::string doubleText(double value);
    // Cut towards zero, then decimal; not-a-number gives 0 and the ends of the range clamp.
    static std::string truncatedText(double value);
    std::string shortTime(foundation::Date date);

private:
    vendors::OneSignal& pushService();
    std::optional<MetricsAccount> currentAccount() const;
    bool isSandboxReceipt() const;
    void track(std::string_view name, const std::map<std::string, std::string>& parameters);
    void setFacebookUserData(const MetricsAccount& account);

    Dependencies dependencies_;
    std::optional<MixpanelMetric> mixpanelMetric_;
    std::optional<FacebookMetric> facebookMetric_;
    std::optional<FirebaseMetric> firebaseMetric_;
    std::optional<ZovaMetric> zovaMetric_;
    reactive::CurrentValueSubject<bool> loggedFirstLunch_{false};
    std::vector<reactive::AnyCancellable> cancellables_;
    UserSettings userSettings_;
    std::optional<foundation::PersonNameComponentsFormatter> nameFormatter_;
    Cached<std::optional<foundation::Date>> launchTime_{std::string(kLaunchTimeKey)};
    std::optional<foundation::DateFormatter> shortDateFormatter_;
};

template <>
struct LocatorEntry<MetricsManager> {
    static constexpr std::string_view name = "MetricsManager";
};

}  // namespace zova

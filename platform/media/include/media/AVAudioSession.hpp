#pragma once

#include "foundation/Error.hpp"
#include "foundation/OptionSet.hpp"

#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace media {

// Categories and modes, by the platform's names.
inline constexpr const char* AVAudioSessionCategoryAmbient = "AVAudioSessionCategoryAmbient";
inline constexpr const char* AVAudioSessionCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
inline constexpr const char* AVAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";
inline constexpr const char* AVAudioSessionCategoryRecord = "AVAudioSessionCategoryRecord";
inline constexpr const char* AVAudioSessionCategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";
inline constexpr const char* AVAudioSessionModeDefault = "AVAudioSessionModeDefault";
inline constexpr const char* AVAudioSessionModeSpokenAudio = "AVAudioSessionModeSpokenAudio";

// Posted on the default notification centre with the session as the object. The user-info
// values are `unsigned long` numbers.
inline constexpr const char* AVAudioSessionInterruptionNotification =
    "AVAudioSessionInterruptionNotification";
inline constexpr const char* AVAudioSessionInterruptionTypeKey = "AVAudioSessionInterruptionTypeKey";
inline constexpr const char* AVAudioSessionInterruptionOptionKey = "AVAudioSessionInterruptionOptionKey";
inline constexpr const char* AVAudioSessionRouteChangeNotification = "AVAudioSessionRouteChangeNotification";
inline constexpr const char* AVAudioSessionRouteChangeReasonKey = "AVAudioSessionRouteChangeReasonKey";

enum class AVAudioSessionInterruptionType : unsigned long { ended = 0, began = 1 };
enum class AVAudioSessionInterruptionOptions : unsigned long { none = 0, shouldResume = 1 };
enum class AVAudioSessionRouteChangeReason : unsigned long {
    unknown = 0,
    newDeviceAvailable = 1,
    oldDeviceUnavailable = 2,
    categoryChange = 3,
    override = 4,
    wakeFromSleep = 6,
    noSuitableRouteForCategory = 7,
    routeConfigurationChange = 8,
};
enum class AVAudioSessionRouteSharingPolicy {
    defaultPolicy = 0,
    longFormAudio = 1,
    independent = 2,
    longFormVideo = 3
};
enum class AVAudioSessionCategoryOption : unsigned {
    mixWithOthers = 0x1,
    duckOthers = 0x2,
    allowBluetooth = 0x4,
    defaultToSpeaker = 0x8,
    interruptSpokenAudioAndMixWithOthers = 0x11,
    allowBluetoothA2DP = 0x20,
    allowAirPlay = 0x40,
};
using AVAudioSessionCategoryOptions = foundation::OptionSet<AVAudioSessionCategoryOption>;
enum class AVAudioSessionSetActiveOption : unsigned { notifyOthersOnDeactivation = 1 };
using AVAudioSessionSetActiveOptions = foundation::OptionSet<AVAudioSessionSetActiveOption>;

struct AVAudioSessionPortDescription {
    std::string portType;  // "Speaker", "Headphones", "Dummy"
    std::string portName;
    std::string uid;
    friend bool operator==(const AVAudioSessionPortDescription&,
                           const AVAudioSessionPortDescription&) = default;
};

struct AVAudioSessionRouteDescription {
    std::vector<AVAudioSessionPortDescription> inputs;
    std::vector<AVAudioSessionPortDescription> outputs;
    std::string description() const;
    friend bool operator==(const AVAudioSessionRouteDescription&,
                           const AVAudioSessionRouteDescription&) = default;
};

// The app's audio session: what kind of audio it plays and whether it is active, and where the
// interruptions and route changes come from. On the desktop nothing interrupts by itself; tests
// (and the desktop integration) raise interruptions and route changes through the members below.
class AVAudioSession : public std::enable_shared_from_this<AVAudioSession> {
public:
    static std::shared_ptr<AVAudioSession> sharedInstance();

    std::expected<void, foundation::Error> setCategory(const std::string& category, const std::string& mode,
                                                       AVAudioSessionRouteSharingPolicy policy,
                                                       AVAudioSessionCategoryOptions options);
    std::expected<void, foundation::Error> setCategory(const std::string& category,
                                                       AVAudioSessionCategoryOptions options = {});
    std::expected<void, foundation::Error> setMode(const std::string& mode);
    std::expected<void, foundation::Error> setActive(bool active,
                                                     AVAudioSessionSetActiveOptions options = {});
    // A change of the category posts a route change with the reason `categoryChange`.

    std::string category() const;
    std::string mode() const;
    AVAudioSessionRouteSharingPolicy routeSharingPolicy() const;
    AVAudioSessionCategoryOptions categoryOptions() const;
    bool isActive() const;

    double sampleRate() const;
    double ioBufferDuration() const;
    double preferredIOBufferDuration() const;
    std::expected<void, foundation::Error> setPreferredIOBufferDuration(double seconds);
    AVAudioSessionRouteDescription currentRoute() const;

    // Raising events (tests, the desktop integration).
    void beginInterruption();
    void endInterruption(AVAudioSessionInterruptionOptions options);
    void changeRoute(AVAudioSessionRouteChangeReason reason);
    // Makes the next category and activation calls fail with `error` (nothing: succeed again).
    void setFailureForTesting(std::optional<foundation::Error> error);

private:
    std::expected<void, foundation::Error> checkFailure() const;
    void post(const char* name, std::vector<std::pair<const char*, unsigned long>> values);

    mutable std::mutex mutex_;
    std::string category_ = AVAudioSessionCategorySoloAmbient;
    std::string mode_ = AVAudioSessionModeDefault;
    AVAudioSessionRouteSharingPolicy policy_ = AVAudioSessionRouteSharingPolicy::defaultPolicy;
    AVAudioSessionCategoryOptions options_;
    bool active_ = false;
    double preferredIOBufferDuration_ = 0;
    std::optional<foundation::Error> failure_;
};

}  // namespace media

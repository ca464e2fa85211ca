/*
 * Stores the app's audio session settings and announces interruptions and route changes as
 * notifications. The setters only record values under the mutex; the sample rate comes from
 * `AudioFormat`, and the route and buffer duration follow the engine's active output.
 * `setCategory`, `setMode` and `setActive` first ask `checkFailure` whether they are to fail.
 * Notifications go out with the mutex released, so observers may read the session from their
 * handlers.
 */
#include "media/AVAudioSession.hpp"

#include "media/AudioEngine.hpp"
#include "media/AudioFormat.hpp"

#include "foundation/NotificationCenter.hpp"

#include <cmath>

namespace media {
namespace {

// Divided by the sample rate in `ioBufferDuration`: at 48000 frames a second, 1024 frames last
// about 21.3 ms.
constexpr double kDeviceBufferFrames = 1024;

}  // namespace

std::string AVAudioSessionRouteDescription::description() const {
    std::string text = "<AVAudioSessionRouteDescription: inputs = (";
    // The separator goes before each entry but the first; an empty list leaves empty parentheses,
    // as the inputs of `currentRoute` do.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        text += (i ? ", " : "") + inputs[i].portType + " \"" + inputs[i].portName + "\"";
    text += "); outputs = (";
    for (std::size_t i = 0; i < outputs.size(); ++i)
        text += (i ? ", " : "") + outputs[i].portType + " \"" + outputs[i].portName + "\"";
    return text + ")>";
}

// The session has to be owned by a shared pointer, because `post` calls `shared_from_this`.
// Initialization of the static is thread-safe.
std::shared_ptr<AVAudioSession> AVAudioSession::sharedInstance() {
    static const std::shared_ptr<AVAudioSession> session = std::make_shared<AVAudioSession>();
    return session;
}

std::expected<void, foundation::Error> AVAudioSession::checkFailure() const {
    std::lock_guard lock(mutex_);
    if (failure_) return std::unexpected(*failure_);
    return {};
}

std::expected<void, foundation::Error> AVAudioSession::setCategory(const std::string& category,
                                                                   const std::string& mode,
                                                                   AVAudioSessionRouteSharingPolicy policy,
                                                                   AVAudioSessionCategoryOptions options) {
    // `checkFailure` locks the mutex itself, so it has to return before this function takes the
    // lock. On failure no setting is changed.
    if (auto failed = checkFailure(); !failed) return failed;
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        // Only a different category counts: a new mode, policy or option set alone posts no route
        // change.
        changed = category != category_;
        category_ = category;
        mode_ = mode;
        policy_ = policy;
        options_ = options;
    }
    // Posted outside the lock, since an observer that calls `category()` would otherwise wait for
    // a mutex this thread holds.
    if (changed) changeRoute(AVAudioSessionRouteChangeReason::categoryChange);
    return {};
}

std::expected<void, foundation::Error> AVAudioSession::setCategory(const std::string& category,
                                                                   AVAudioSessionCategoryOptions options) {
    // Mode and policy are passed back unchanged; their getters lock and unlock before the other
    // overload takes the mutex.
    return setCategory(category, mode(), routeSharingPolicy(), options);
}

std::expected<void, foundation::Error> AVAudioSession::setMode(const std::string& mode) {
    if (auto failed = checkFailure(); !failed) return failed;
    std::lock_guard lock(mutex_);
    mode_ = mode;
    return {};
}

// The options are ignored and no notification is posted, whether or not the state changes.
std::expected<void, foundation::Error> AVAudioSession::setActive(bool active,
                                                                 AVAudioSessionSetActiveOptions) {
    if (auto failed = checkFailure(); !failed) return failed;
    std::lock_guard lock(mutex_);
    active_ = active;
    return {};
}

std::string AVAudioSession::category() const {
    std::lock_guard lock(mutex_);
    return category_;
}
std::string AVAudioSession::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}
AVAudioSessionRouteSharingPolicy AVAudioSession::routeSharingPolicy() const {
    std::lock_guard lock(mutex_);
    return policy_;
}
AVAudioSessionCategoryOptions AVAudioSession::categoryOptions() const {
    std::lock_guard lock(mutex_);
    return options_;
}
bool AVAudioSession::isActive() const {
    std::lock_guard lock(mutex_);
    return active_;
}

double AVAudioSession::sampleRate() const { return AudioFormat::kSampleRate; }

double AVAudioSession::ioBufferDuration() const {
    // Reports what the output uses, not what was preferred: `setPreferredIOBufferDuration` only
    // stores its value. Headless output counts as 10 ms.
    if (AudioEngine::shared().activeOutput() == AudioEngine::OutputKind::headless) return 0.01;
    return kDeviceBufferFrames / AudioFormat::kSampleRate;
}

double AVAudioSession::preferredIOBufferDuration() const {
    std::lock_guard lock(mutex_);
    return preferredIOBufferDuration_;
}

std::expected<void, foundation::Error> AVAudioSession::setPreferredIOBufferDuration(double seconds) {
    std::lock_guard lock(mutex_);
    // Zero, negative and non-finite values are stored as 0 and still reported as success.
    preferredIOBufferDuration_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return {};
}

AVAudioSessionRouteDescription AVAudioSession::currentRoute() const {
    AVAudioSessionRouteDescription route;
    // Built anew on each call; an output kind other than `device` is described as headless.
    if (AudioEngine::shared().activeOutput() == AudioEngine::OutputKind::device) {
        route.outputs.push_back({"Speaker", "Speaker", "Speaker"});
    } else {
        route.outputs.push_back({"Dummy", "Headless output", "Headless"});
    }
    return route;
}

void AVAudioSession::post(const char* name, std::vector<std::pair<const char*, unsigned long>> values) {
    foundation::Notification::UserInfo info;
    // Enum values travel as `unsigned long`, so observers have to read them as that type and
    // convert back.
    for (const auto& [key, value] : values) info[key] = value;
    foundation::NotificationCenter::defaultCenter()->post(name, shared_from_this(), std::move(info));
}

// Only announces the interruption: `active_` keeps its value, and stopping playback is up to the
// observers.
void AVAudioSession::beginInterruption() {
    post(AVAudioSessionInterruptionNotification,
         {{AVAudioSessionInterruptionTypeKey,
           static_cast<unsigned long>(AVAudioSessionInterruptionType::began)}});
}

// Unlike the notice of the beginning, this one also carries the options, under a key of their own.
void AVAudioSession::endInterruption(AVAudioSessionInterruptionOptions options) {
    post(AVAudioSessionInterruptionNotification,
         {{AVAudioSessionInterruptionTypeKey,
           static_cast<unsigned long>(AVAudioSessionInterruptionType::ended)},
          {AVAudioSessionInterruptionOptionKey, static_cast<unsigned long>(options)}});
}

void AVAudioSession::changeRoute(AVAudioSessionRouteChangeReason reason) {
    post(AVAudioSessionRouteChangeNotification,
         {{AVAudioSessionRouteChangeReasonKey, static_cast<unsigned long>(reason)}});
}

// The error stays in force for each later checked call until it is replaced, or cleared with
// `nullopt`.
void AVAudioSession::setFailureForTesting(std::optional<foundation::Error> error) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(error);
}

}  // namespace media

/*
 * Plays short sounds from pools of players and keeps the process-wide sound settings and cache.
 * The static play() finds or makes the sound of a URL and starts it; make() fills the pool through
 * the player factory and subscribes the sound to the stop notification. stopAll() posts that
 * notification, so it also reaches sounds held outside the cache. The globals have no lock.
 */
#include "Services/Sound/Sound.hpp"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Core/Runtime/NoDestructor.hpp"
#include "Services/DebugLogsService/DebugLog.hpp"
#include "Services/Sound/AudioSoundPlayer.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"
#include "media/AVAudioSession.hpp"

namespace zova {
namespace {

// The process-wide members, made on first use.
struct SoundGlobals {
    int playersPerSound = Sound::kDefaultPlayersPerSound;
    std::optional<SoundCategory> category;
    // Filled only by the static play(); a sound from make() alone is not entered here.
    std::unordered_map<foundation::URL, std::shared_ptr<Sound>> sounds;
    ISoundPlayer::Factory playerFactory = &AudioSoundPlayer::make;
    // Null until the first lookup, which puts the main bundle here.
    std::shared_ptr<foundation::Bundle> soundsBundle;
};

SoundGlobals& globals() {
    static NoDestructor<SoundGlobals> state;
    return state.get();
}

std::shared_ptr<foundation::Bundle> soundsBundle() {
    auto& state = globals();
    if (!state.soundsBundle) state.soundsBundle = foundation::Bundle::main();
    return state.soundsBundle;
}

void applyCategory(SoundCategory category) {
    // A refused category is dropped silently; the value is kept all the same.
    (void)media::AVAudioSession::sharedInstance()->setCategory(std::string(sessionCategory(category)));
}

std::optional<foundation::URL> resource(std::string_view file, std::optional<std::string_view> extension) {
    return soundsBundle()->url(file, extension.value_or(std::string_view{}));
}

}  // namespace

Sound::Sound(Private, std::vector<std::shared_ptr<ISoundPlayer>> players) : players_(std::move(players)) {}

std::shared_ptr<Sound> Sound::make(const foundation::URL& url, bool shouldSetCategory) {
    // Called for its side effect: the first reading applies the ambient category.
    if (shouldSetCategory) (void)category();
    // A configured size of 0 or less still gives one player.
    const int count = std::max(1, globals().playersPerSound);
    std::vector<std::shared_ptr<ISoundPlayer>> players;
    for (int i = 0; i < count; ++i) {
        auto player = globals().playerFactory(url);
        if (!player) {
            debugLog("Sound initialization error: " + player.error().localizedDescription);
            // One failed player only shrinks the pool; the turn is counted over the players that
            // opened.
            continue;
        }
        players.push_back(std::move(*player));
    }
    if (players.empty()) return nullptr;
    auto sound = std::make_shared<Sound>(Private{}, std::move(players));
    // Subscribed after construction because the callback needs a weak pointer to the finished
    // object. A strong one would form a cycle, as the sound owns its observer.
    sound->stopObserver_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        kStopNotification, [weak = std::weak_ptr<Sound>(sound)](const foundation::Notification&) {
            if (auto self = weak.lock()) self->stopNoteRcv();
        });
    return sound;
}

bool Sound::play(int numberOfLoops, ISoundPlayer::Completion completion) {
    if (!enabled()) return false;
    paused_ = false;
    // The turn moves before the start: a fresh pool of five plays 1, 2, 3, 4, 0, then 1 again. A
    // refusal by the switch above takes no turn.
    counter_ = (counter_ + 1) % static_cast<int>(players_.size());
    return current().play(numberOfLoops, std::move(completion));
}

void Sound::stop() {
    for (auto& player : players_) player->stop();
    paused_ = false;
}

void Sound::stopNoteRcv() { stop(); }

// Acts on the player of the latest start. A new play() clears the mark, so resume() meets the same
// player that was paused.
void Sound::pause() {
    current().pause();
    paused_ = true;
}

// Returns whether there was a pause to undo, not whether the player started.
bool Sound::resume() {
    if (!paused_) return false;
    (void)current().play();
    paused_ = false;
    return true;
}

bool Sound::prepare() {
    return players_[static_cast<std::size_t>((counter_ + 1) % static_cast<int>(players_.size()))]
        ->prepareToPlay();
}

bool Sound::isPlaying() const { return current().isPlaying(); }
double Sound::duration() const { return current().duration(); }
float Sound::volume() const { return current().volume(); }

void Sound::setVolume(float volume) {
    for (auto& player : players_) player->setVolume(volume);
}

bool Sound::play(const foundation::URL& url, int numberOfLoops, bool shouldSetCategory) {
    if (!enabled()) return false;
    auto& sounds = globals().sounds;
    if (auto found = sounds.find(url); found != sounds.end()) return found->second->play(numberOfLoops);
    // The category flag matters only here, when the URL is not cached yet. A failed make is not
    // cached, so the next call tries again.
    auto sound = make(url, shouldSetCategory);
    if (!sound) return false;
    sounds.emplace(url, sound);
    return sound->play(numberOfLoops);
}

bool Sound::play(std::string_view file, std::optional<std::string_view> fileExtension, int numberOfLoops,
                 bool shouldSetCategory) {
    auto url = resource(file, fileExtension);
    return url && play(*url, numberOfLoops, shouldSetCategory);
}

void Sound::stop(const foundation::URL& url) {
    if (auto sound = cached(url)) sound->stop();
}

void Sound::stop(std::string_view file, std::optional<std::string_view> fileExtension) {
    if (auto url = resource(file, fileExtension)) stop(*url);
}

void Sound::stopAll() { foundation::NotificationCenter::defaultCenter()->post(kStopNotification); }

// The stored flag is inverted, so a key that was never written reads as false and sounds are on.
bool Sound::enabled() { return !foundation::UserDefaults::standard()->boolean(kEnabledKey); }

void Sound::setEnabled(bool enabled) {
    foundation::UserDefaults::standard()->set(kEnabledKey, foundation::PropertyList(!enabled));
    if (!enabled) stopAll();
}

int Sound::playersPerSound() { return globals().playersPerSound; }

void Sound::setPlayersPerSound(int count) {
    globals().playersPerSound = count;
    // Stopping comes before clearing, while the cached sounds still listen. Sounds held elsewhere
    // stop too but keep their old pool size.
    stopAll();
    globals().sounds.clear();
}

SoundCategory Sound::category() {
    auto& state = globals();
    if (!state.category) {
        // Stored before it is applied, so later readings return it without touching the session.
        state.category = SoundCategory::ambient;
        applyCategory(*state.category);
    }
    return *state.category;
}

void Sound::setCategory(SoundCategory category) {
    globals().category = category;
    applyCategory(category);
}

// An empty factory brings back the platform player. Pools already made keep their players.
void Sound::setPlayerFactory(ISoundPlayer::Factory factory) {
    globals().playerFactory = factory ? std::move(factory) : ISoundPlayer::Factory(&AudioSoundPlayer::make);
}

void Sound::setSoundsBundle(std::shared_ptr<foundation::Bundle> bundle) {
    globals().soundsBundle = std::move(bundle);
}

std::shared_ptr<Sound> Sound::cached(const foundation::URL& url) {
    auto& sounds = globals().sounds;
    auto found = sounds.find(url);
    return found == sounds.end() ? nullptr : found->second;
}

}  // namespace zova

#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Services/Sound/ISoundPlayer.hpp"
#include "Services/Sound/SoundCategory.hpp"
#include "foundation/NotificationCenter.hpp"

namespace foundation {
class Bundle;
}

namespace zova {

// Plays one short sound file from a pool of players, so the sound can start again while an
// earlier start still sounds; the players turn in round robin. The process-wide members (the
// on/off switch, the pool size, the cache of sounds by file) live on the class. Main thread only.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr std::string_view kStopNotification = "app.zovahome.zova.sound.stop";
    // True in the store means sounds are off.
    static constexpr std::string_view kEnabledKey = "app.zovahome.zova.sound.enabled";
    static constexpr int kDefaultPlayersPerSound = 5;

    // Absent when no player of the pool could open the file.
    static std::shared_ptr<Sound> make(const foundation::URL& url, bool shouldSetCategory);

    bool play(int numberOfLoops = 0, ISoundPlayer::Completion completion = {});
    void stop();
    void pause();
    bool resume();
    // Prepares the player whose turn is next, without taking the turn.
    bool prepare();
    bool isPlaying() const;
    bool paused() const { return paused_; }
    double duration() const;
    float volume() const;
    void setVolume(float volume);
    std::size_t poolSize() const { return players_.size(); }
    int counter() const { return counter_; }

    // Process-wide.
    static bool play(const foundation::URL& url, int numberOfLoops, bool shouldSetCategory);
    // Looks the resource up in the sounds bundle; false when it is missing.
    static bool play(std::string_view file, std::optional<std::string_view> fileExtension, int numberOfLoops,
                     bool shouldSetCategory);
    static void stop(const foundation::URL& url);
    static void stop(std::string_view file, std::optional<std::string_view> fileExtension);
    static void stopAll();

    static bool enabled();
    // Switching off stops every sound.
    static void setEnabled(bool enabled);
    static int playersPerSound();
    // Stops every sound and empties the cache.
    static void setPlayersPerSound(int count);
    // Its first reading sets the session's category to ambient.
    static SoundCategory category();
    static void setCategory(SoundCategory category);
    static void setPlayerFactory(ISoundPlayer::Factory factory);
    static void setSoundsBundle(std::shared_ptr<foundation::Bundle> bundle);
    // The cached sound of `url`, if any.
    static std::shared_ptr<Sound> cached(const foundation::URL& url);

    struct Private {
        explicit Private() = default;
    };
    Sound(Private, std::vector<std::shared_ptr<ISoundPlayer>> players);

private:
    void stopNoteRcv();
    ISoundPlayer& current() const { return *players_[static_cast<std::size_t>(counter_)]; }

    const std::vector<std::shared_ptr<ISoundPlayer>> players_;
    int counter_ = 0;
    bool paused_ = false;
    foundation::NotificationObserver stopObserver_;
};

}  // namespace zova

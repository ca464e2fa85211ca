#pragma once

#include "media/AVAudioPlayerDelegate.hpp"

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

#include <expected>
#include <memory>
#include <optional>

namespace media {

class AssetSource;
class PlaybackSegment;
class VoiceHandle;
template <class Owner>
class EngineClientBridge;

// Plays one sound file or in-memory sound into the shared mixer: interface sounds, bells,
// background loops. Main thread only. Creation opens the sound and fails for anything that is
// not audio. `numberOfLoops` extra passes follow the first without a gap (-1: for ever).
class AVAudioPlayer : public std::enable_shared_from_this<AVAudioPlayer> {
protected:
    struct Private {
        explicit Private() = default;
    };

public:
    static std::expected<std::shared_ptr<AVAudioPlayer>, foundation::Error> make(
        const foundation::URL& contentsOf);
    static std::expected<std::shared_ptr<AVAudioPlayer>, foundation::Error> make(foundation::Data data);
    ~AVAudioPlayer();

    // Decodes the start ahead, so that `play` sounds at once.
    bool prepareToPlay();
    bool play();
    // Keeps the position.
    void pause();
    // Ends playback and what `prepareToPlay` set up; the position stays where it was.
    void stop();
    bool isPlaying() const { return playing_; }

    double duration() const { return duration_; }
    // Seconds into the current pass.
    double currentTime() const;
    void setCurrentTime(double seconds);
    int numberOfLoops() const { return numberOfLoops_; }
    void setNumberOfLoops(int loops);
    float volume() const { return volume_; }
    void setVolume(float volume) { setVolume(volume, 0); }
    // Moves to `volume` over `fadeDuration` seconds of playback.
    void setVolume(float volume, double fadeDuration);

    std::shared_ptr<AVAudioPlayerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AVAudioPlayerDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::optional<foundation::URL>& url() const { return url_; }
    const foundation::Data& data() const { return data_; }

    void engineSync();

    AVAudioPlayer(const Private&, std::shared_ptr<AssetSource> source, double duration);

private:
    void rebuildSegment(double seconds);
    void dropSegment();

    std::shared_ptr<AssetSource> source_;
    std::optional<foundation::URL> url_;
    foundation::Data data_;
    double duration_ = 0;
    std::unique_ptr<VoiceHandle> voice_;
    std::shared_ptr<EngineClientBridge<AVAudioPlayer>> bridge_;
    std::shared_ptr<PlaybackSegment> segment_;
    double position_ = 0;
    int numberOfLoops_ = 0;
    float volume_ = 1.0f;
    bool playing_ = false;
    std::weak_ptr<AVAudioPlayerDelegate> delegate_;
};

}  // namespace media

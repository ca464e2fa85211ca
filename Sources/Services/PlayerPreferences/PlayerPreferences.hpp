#pragma once

#include <memory>

#include "Services/ContentItems/AudioChoice.hpp"

namespace zova {

class AudioMelodyPlayer;
class MeditationKind;
class UserSettings;
struct MelodyFile;
struct PlayerAudio;

// The session player's remembered choices in the standard settings suite.
class PlayerPreferences {
public:
    static constexpr float kDefaultMelodyVolume = 0.15f;

    explicit PlayerPreferences(std::shared_ptr<const UserSettings> settings);

    // The volume the background-sound controls show. Timed, open and breathing sessions without
    // a chosen melody show the remembered volume (a melody player may still linger); otherwise
    // the melody player's own volume, or the remembered one without a player.
    double melodyVolume(const MeditationKind& kind, bool hasMelodyFile,
                        const AudioMelodyPlayer* melodyPlayer) const;

    // Remembers the melody by name, or "disabled", straight into the suite (not synchronised at
    // once: the next write or the app's end saves it).
    void rememberMelody(const MelodyFile& file) const;
    void rememberMelodyDisabled() const;
    // Applies the volume to the melody player at once, when there is one, and remembers it.
    void setMelodyVolume(float volume, AudioMelodyPlayer* melodyPlayer) const;
    // The voice (narrator gender, none without a narrator) and length the next item starts with.
    void rememberAudio(const PlayerAudio& audio) const;
    // What `rememberAudio` remembered: no gender and the default length while nothing is.
    AudioChoice rememberedAudio() const;

private:
    float storedMelodyVolume() const;

    std::shared_ptr<const UserSettings> settings_;
};

}  // namespace zova

/*
 * Reads and writes the melody, volume, voice and length choices through one shared UserSettings.
 * The object keeps no copy of its own, and its methods are const although they change stored
 * settings. A live melody player is passed in with the call and not kept; its volume can take the
 * place of the stored one.
 */
#include "Services/PlayerPreferences/PlayerPreferences.hpp"

#include <string>

#include "Core/Settings/UserSettings.hpp"
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"
#include "Services/AudioMelody/MelodyFile.hpp"
#include "Services/ContentItems/PlayerAudio.hpp"
#include "Services/ContentStore/MeditationKind.hpp"

namespace zova {

PlayerPreferences::PlayerPreferences(std::shared_ptr<const UserSettings> settings)
    : settings_(std::move(settings)) {}

float PlayerPreferences::storedMelodyVolume() const {
    return settings_->melodyVolume().value_or(kDefaultMelodyVolume);
}

double PlayerPreferences::melodyVolume(const MeditationKind& kind, bool hasMelodyFile,
                                       const AudioMelodyPlayer* melodyPlayer) const {
    const bool carriesOwnLength = kind.carriesLength() || kind.kindCase() == MeditationKind::Case::breathing;
    // A breathing session with 0.2 stored and a player still at 0.4 gives 0.2 without a melody
    // file and 0.4 with one.
    if (carriesOwnLength && !hasMelodyFile) return storedMelodyVolume();
    return melodyPlayer ? melodyPlayer->volume() : storedMelodyVolume();
}

void PlayerPreferences::rememberMelody(const MelodyFile& file) const {
    settings_->defaults()->set(UserSettingsKey::savedMelodyURLPath, foundation::PropertyList(file.urlTitle));
}

void PlayerPreferences::rememberMelodyDisabled() const {
    // Shares its key with rememberMelody, so the later of the two calls wins.
    settings_->defaults()->set(UserSettingsKey::savedMelodyURLPath, foundation::PropertyList("disabled"));
}

void PlayerPreferences::setMelodyVolume(float volume, AudioMelodyPlayer* melodyPlayer) const {
    if (melodyPlayer) {
        melodyPlayer->setVolume(volume);
        melodyPlayer->updateCrossfadeVolumes();
    }
    settings_->set(foundation::PropertyList(static_cast<double>(volume)), UserSettingsKey::melodyVolume);
}

void PlayerPreferences::rememberAudio(const PlayerAudio& audio) const {
    const auto gender = audio.mentor ? audio.mentor->gender : std::nullopt;
    // An audio without a mentor writes an empty gender, which replaces the one remembered before.
    settings_->savedMentorSex.setWrappedValue(
        gender ? std::optional(std::string(AppDomain::rawValue(*gender))) : std::nullopt);
    settings_->savedMeditationAudioLength.setWrappedValue(audio.length);
}

AudioChoice PlayerPreferences::rememberedAudio() const {
    const auto gender = settings_->savedMentorSex.wrappedValue();
    return {
        .gender = gender ? AppDomain::genderFromRawValue(*gender) : std::nullopt,
        .length = settings_->savedMeditationAudioLength.wrappedValue().value_or(AudioChoice::defaultLength)};
}

}  // namespace zova

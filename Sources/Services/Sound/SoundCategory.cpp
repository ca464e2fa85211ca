/*
 * Maps each sound category to the audio-session constant of the same name.
 */
#include "Services/Sound/SoundCategory.hpp"

#include "media/AVAudioSession.hpp"

namespace zova {

std::string_view sessionCategory(SoundCategory category) {
    switch (category) {
        case SoundCategory::ambient:
            return media::AVAudioSessionCategoryAmbient;
        case SoundCategory::soloAmbient:
            return media::AVAudioSessionCategorySoloAmbient;
        case SoundCategory::playback:
            return media::AVAudioSessionCategoryPlayback;
        case SoundCategory::record:
            return media::AVAudioSessionCategoryRecord;
        case SoundCategory::playAndRecord:
            return media::AVAudioSessionCategoryPlayAndRecord;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; it falls back
    // to ambient.
    return media::AVAudioSessionCategoryAmbient;
}

}  // namespace zova

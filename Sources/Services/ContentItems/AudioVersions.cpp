#include "Services/ContentItems/AudioVersions.hpp"

#include "Services/ContentItems/ContentMinutes.hpp"
#include "Services/ContentStore/ContentStore.hpp"

namespace zova {

std::optional<AppDomain::Person> AudioVersions::person(
    const std::optional<AppDomain::RelationOne>& reference) {
    return ContentStore::shared()->person(reference ? std::string_view(reference->documentId)
                                                    : std::string_view());
}

PlayerAudio AudioVersions::fromRecording(const AppDomain::Recording& recording) {
    return PlayerAudio{person(recording.narrator), wholeMinutes(recording.duration), recording.audio};
}

PlayerAudio AudioVersions::fromSound(const AppDomain::Sound& sound) {
    return PlayerAudio{std::nullopt, wholeMinutes(sound.duration), sound.audio};
}

}  // namespace zova

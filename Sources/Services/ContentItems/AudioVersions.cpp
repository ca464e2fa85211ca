#include "Services/ContentItems/AudioVersions.hpp"

#include "Core/Locator/Locator.hpp"
#include "Services/ContentItems/ContentMinutes.hpp"
#include "Services/ContentStore/ContentStore.hpp"

namespace zova {

std::optional<AppDomain::Person> AudioVersions::person(
    const std::optional<AppDomain::RelationOne>& reference) {
    // The derivations are plain values made all over the app, so they read the people of the
    // app's one catalogue, the locator's shared answer, rather than carry it along.
    return Locator::shared().resolve<ContentStore>()->person(
        reference ? std::string_view(reference->documentId) : std::string_view());
}

PlayerAudio AudioVersions::fromRecording(const AppDomain::Recording& recording) {
    return PlayerAudio{person(recording.narrator), wholeMinutes(recording.duration), recording.audio};
}

PlayerAudio AudioVersions::fromSound(const AppDomain::Sound& sound) {
    return PlayerAudio{std::nullopt, wholeMinutes(sound.duration), sound.audio};
}

}  // namespace zova

#pragma once

#include <optional>
#include <string_view>

#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentAPI/Domain/Recording.hpp"
#include "Services/ContentAPI/Domain/RelationOne.hpp"
#include "Services/ContentAPI/Domain/Sound.hpp"
#include "Services/ContentItems/PlayerAudio.hpp"

namespace zova {

// How audio versions and people are taken from the content model.
struct AudioVersions {
    AudioVersions() = delete;

    // The person a reference names, among the content store's people (none for no reference).
    static std::optional<AppDomain::Person> person(const std::optional<AppDomain::RelationOne>& reference);
    // The narrator looked up, the length in whole minutes, the recording's audio.
    static PlayerAudio fromRecording(const AppDomain::Recording& recording);
    // No narrator, the sound's length and audio.
    static PlayerAudio fromSound(const AppDomain::Sound& sound);
};

}  // namespace zova

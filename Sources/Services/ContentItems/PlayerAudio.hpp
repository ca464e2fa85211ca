#pragma once

#include <cstdint>
#include <optional>

#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Media.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"

namespace zova {

// One audio version of a player item: its narrator (when known), length in whole minutes and file.
struct PlayerAudio {
    std::optional<AppDomain::Person> mentor;
    std::int64_t length = 0;
    std::optional<AppDomain::Media> audio;

    friend bool operator==(const PlayerAudio&, const PlayerAudio&) = default;
};

}  // namespace zova

template <>
struct std::hash<zova::PlayerAudio> {
    std::size_t operator()(const zova::PlayerAudio& audio) const noexcept {
        return zova::AppDomain::HashBuilder().add(audio.mentor).add(audio.length).add(audio.audio).value();
    }
};

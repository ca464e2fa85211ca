#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/ContentAPI/Domain/Person.hpp"

namespace zova {

// The audio choices of a player session. Two records are the same choice whatever length they
// name: the length is not compared.
struct AudioSettings {
    std::optional<AppDomain::Person> dictor;
    double melodyVolume = 0;  // 0 to 1
    std::string melodyName;
    std::optional<std::int64_t> duration;

    friend bool operator==(const AudioSettings& lhs, const AudioSettings& rhs) {
        return lhs.dictor == rhs.dictor && lhs.melodyVolume == rhs.melodyVolume &&
               lhs.melodyName == rhs.melodyName;
    }
};

}  // namespace zova

#pragma once

#include <cstdint>
#include <optional>

#include "Services/ContentAPI/Domain/Gender.hpp"

namespace zova {

// The voice and length the user last chose: an item starts with the version that matches them.
struct AudioChoice {
    // The length, in minutes, while none was chosen.
    static constexpr std::int64_t defaultLength = 10;

    // The narrator's gender; none: no narrator, or no choice yet.
    std::optional<AppDomain::Gender> gender;
    std::int64_t length = defaultLength;

    friend bool operator==(const AudioChoice&, const AudioChoice&) = default;
};

}  // namespace zova

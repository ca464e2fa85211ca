#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zova {

// What the overview's header shows: the session's title, the people line (a formatted count
// and its plural text, both absent when there is none), the listened streak and the mode.
struct OverviewHeaderModel {
    enum class State { regular, sleepStory };

    std::string meditationTitle;
    std::optional<std::string> meditateNowNumberString;
    std::optional<std::string> meditateNowPluralFormString;
    std::int64_t streak = 0;
    State state = State::regular;

    friend bool operator==(const OverviewHeaderModel&, const OverviewHeaderModel&) = default;
};

}  // namespace zova

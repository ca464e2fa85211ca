#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "foundation/URL.hpp"

namespace zova {

// A share card that is a ready picture (the quote of the day).
struct ShareImageModel {
    std::optional<foundation::URL> imageURL;
    friend bool operator==(const ShareImageModel&, const ShareImageModel&) = default;
};

// A share card drawn over a cover: a session, an article or a milestone.
struct ShareMeditationModel {
    foundation::URL imageURL;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> info;
    std::optional<std::int64_t> count;
    friend bool operator==(const ShareMeditationModel&, const ShareMeditationModel&) = default;
};

// What the share screen shows, fixed when it is made.
struct ShareState {
    struct Quote {
        ShareImageModel model;
    };
    struct Meditation {
        ShareMeditationModel model;
    };
    struct Milestone {
        ShareMeditationModel model;
    };
    struct Stats {};
    std::variant<Quote, Meditation, Milestone, Stats> value;

    bool isQuote() const { return std::holds_alternative<Quote>(value); }
};

}  // namespace zova

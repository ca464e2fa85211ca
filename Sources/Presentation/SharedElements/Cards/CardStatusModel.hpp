#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zova {

// Whether a card's content can be played now.
enum class CardPlayState { ready, comingSoon };

// What a card's status badge tells: how long a piece lasts, how many tracks or days it has, or
// how far a course has been followed.
struct CardStatusModel {
    // The cases carry no member defaults: made with braces, their counts are zero.
    struct Course {
        std::int64_t meditationsCount;
        std::int64_t listened;
        friend bool operator==(const Course&, const Course&) = default;
    };
    struct Session {
        std::optional<std::string> durationText;
        friend bool operator==(const Session&, const Session&) = default;
    };
    struct SoundSet {
        std::int64_t tracksCount;
        friend bool operator==(const SoundSet&, const SoundSet&) = default;
    };
    struct Sound {
        std::int64_t duration;
        friend bool operator==(const Sound&, const Sound&) = default;
    };
    struct Article {
        std::int64_t duration;
        friend bool operator==(const Article&, const Article&) = default;
    };
    using StatusType = std::variant<Course, Session, SoundSet, Sound, Article>;

    CardPlayState playState = CardPlayState::ready;
    StatusType status;

    // The badge's symbol ("play.fill", "book.fill") and its text, the same in both play states.
    std::optional<std::string> icon() const;
    std::optional<std::string> text() const;

    // The course's progress out of 1 when the bar shows (at least one item listened).
    std::optional<double> courseProgress() const;

    friend bool operator==(const CardStatusModel&, const CardStatusModel&) = default;
};

}  // namespace zova

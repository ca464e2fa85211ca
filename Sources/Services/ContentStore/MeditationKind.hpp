#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// How the player treats an item: a timed or open session of a number of seconds, or one of the
// fixed kinds. (The meditation record names this `Meditation::Kind`.)
class MeditationKind {
public:
    enum class Case { timed, open, regular, music, sleepStory, soundscape, tutorial, breathing, soundscapeMeditation };

    static MeditationKind timed(std::int64_t seconds) { return MeditationKind(Case::timed, seconds); }
    static MeditationKind open(std::int64_t seconds) { return MeditationKind(Case::open, seconds); }
    static MeditationKind regular() { return MeditationKind(Case::regular); }
    static MeditationKind music() { return MeditationKind(Case::music); }
    static MeditationKind sleepStory() { return MeditationKind(Case::sleepStory); }
    static MeditationKind soundscape() { return MeditationKind(Case::soundscape); }
    static MeditationKind tutorial() { return MeditationKind(Case::tutorial); }
    static MeditationKind breathing() { return MeditationKind(Case::breathing); }
    static MeditationKind soundscapeMeditation() { return MeditationKind(Case::soundscapeMeditation); }

    // The fixed kinds by name ("regular", "sleepStory" …); a text containing "open" (else
    // "timed") followed by a whole number of minutes ("open10", "timed 5") gives that kind with
    // the minutes as seconds; nothing for any other text or when no number follows.
    static std::optional<MeditationKind> fromRawValue(std::string_view text);

    Case kindCase() const { return case_; }
    // Seconds of `timed` and `open`; 0 for the others.
    std::int64_t seconds() const { return seconds_; }

    friend bool operator==(const MeditationKind&, const MeditationKind&) = default;

private:
    explicit MeditationKind(Case kindCase, std::int64_t seconds = 0) : case_(kindCase), seconds_(seconds) {}
    Case case_;
    std::int64_t seconds_;
};

}  // namespace zova

template <>
struct std::hash<zova::MeditationKind> {
    std::size_t operator()(const zova::MeditationKind& kind) const noexcept {
        return std::hash<std::int64_t>{}(kind.seconds() * 16 + static_cast<std::int64_t>(kind.kindCase()));
    }
};

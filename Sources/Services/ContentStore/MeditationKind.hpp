#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace zova {

// How the player treats an item: a timed or open session of a number of seconds, or one of the
// fixed kinds. (The meditation record names this `Meditation::Kind`.) Two kinds are equal when
// their raw values are: a timed session of 5 minutes equals one of 10, so the length never
// decides whether two items are the same listening.
class MeditationKind {
public:
    enum class Case {
        timed,
        open,
        regular,
        music,
        sleepStory,
        soundscape,
        tutorial,
        breathing,
        soundscapeMeditation
    };

    static MeditationKind timed(double seconds) { return MeditationKind(Case::timed, seconds); }
    static MeditationKind open(double seconds) { return MeditationKind(Case::open, seconds); }
    static MeditationKind regular() { return MeditationKind(Case::regular); }
    static MeditationKind music() { return MeditationKind(Case::music); }
    static MeditationKind sleepStory() { return MeditationKind(Case::sleepStory); }
    static MeditationKind soundscape() { return MeditationKind(Case::soundscape); }
    static MeditationKind tutorial() { return MeditationKind(Case::tutorial); }
    static MeditationKind breathing() { return MeditationKind(Case::breathing); }
    static MeditationKind soundscapeMeditation() { return MeditationKind(Case::soundscapeMeditation); }

    // A fixed kind by its exact name ("regular", "sleepStory" …); otherwise a text containing
    // "open" (looked for first) or else "timed" whose last piece after that word is a signed
    // decimal number of minutes ("open10", "x-open-2") gives that kind with the minutes as
    // seconds; nothing for any other text, an empty or non-numeric last piece, or minutes whose
    // seconds would not fit 64 bits.
    static std::optional<MeditationKind> fromRawValue(std::string_view text);

    // The bare case name; the length of `timed` and `open` is not part of it.
    std::string_view rawValue() const;
    Case kindCase() const { return case_; }
    // Seconds of `timed` and `open`; 0 for the others.
    double seconds() const { return seconds_; }
    // `timed` and `open` carry a length of their own.
    bool carriesLength() const { return case_ == Case::timed || case_ == Case::open; }

    friend bool operator==(const MeditationKind& lhs, const MeditationKind& rhs) {
        return lhs.case_ == rhs.case_;
    }

private:
    explicit MeditationKind(Case kindCase, double seconds = 0) : case_(kindCase), seconds_(seconds) {}
    Case case_;
    double seconds_;
};

}  // namespace zova

template <>
struct std::hash<zova::MeditationKind> {
    std::size_t operator()(const zova::MeditationKind& kind) const noexcept {
        return std::hash<std::string_view>{}(kind.rawValue());
    }
};

#include "Services/ContentStore/MeditationKind.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

namespace zova {
namespace {

constexpr std::array<std::pair<std::string_view, MeditationKind::Case>, 9> kRawValues{{
    {"timed", MeditationKind::Case::timed},
    {"open", MeditationKind::Case::open},
    {"regular", MeditationKind::Case::regular},
    {"music", MeditationKind::Case::music},
    {"sleepStory", MeditationKind::Case::sleepStory},
    {"soundscape", MeditationKind::Case::soundscape},
    {"tutorial", MeditationKind::Case::tutorial},
    {"breathing", MeditationKind::Case::breathing},
    {"soundscapeMeditation", MeditationKind::Case::soundscapeMeditation},
}};

// The piece of `text` after the last occurrence of `word` (splitting at every occurrence and
// keeping the last piece), read as a signed whole number of minutes and given as seconds.
std::optional<double> secondsAfterLast(std::string_view text, std::string_view word) {
    auto piece = text.substr(text.rfind(word) + word.size());
    if (piece.empty()) return std::nullopt;
    // from_chars takes a leading "-" but not a "+".
    if (piece.front() == '+') {
        piece.remove_prefix(1);
        if (piece.empty() || piece.front() == '-') return std::nullopt;
    }
    std::int64_t minutes = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), minutes);
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    constexpr auto limit = std::numeric_limits<std::int64_t>::max() / 60;
    if (minutes > limit || minutes < -limit) return std::nullopt;
    return static_cast<double>(minutes * 60);
}

}  // namespace

std::optional<MeditationKind> MeditationKind::fromRawValue(std::string_view text) {
    // The bare words "timed" and "open" are not kinds by themselves: they need their minutes.
    for (const auto& [raw, kindCase] : kRawValues) {
        if (kindCase == Case::timed || kindCase == Case::open) continue;
        if (raw == text) return MeditationKind(kindCase);
    }
    if (text.find("open") != std::string_view::npos) {
        auto seconds = secondsAfterLast(text, "open");
        if (!seconds) return std::nullopt;
        return MeditationKind::open(*seconds);
    }
    if (text.find("timed") != std::string_view::npos) {
        auto seconds = secondsAfterLast(text, "timed");
        if (!seconds) return std::nullopt;
        return MeditationKind::timed(*seconds);
    }
    return std::nullopt;
}

std::string_view MeditationKind::rawValue() const {
    for (const auto& [raw, kindCase] : kRawValues) {
        if (kindCase == case_) return raw;
    }
    return {};
}

}  // namespace zova

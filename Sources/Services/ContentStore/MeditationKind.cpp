#include "Services/ContentStore/MeditationKind.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace zova {
namespace {

constexpr std::array<std::pair<std::string_view, MeditationKind::Case>, 7> kFixedKinds{{
    {"regular", MeditationKind::Case::regular},
    {"music", MeditationKind::Case::music},
    {"soundscape", MeditationKind::Case::soundscape},
    {"tutorial", MeditationKind::Case::tutorial},
    {"breathing", MeditationKind::Case::breathing},
    {"sleepStory", MeditationKind::Case::sleepStory},
    {"soundscapeMeditation", MeditationKind::Case::soundscapeMeditation},
}};

// The whole number of minutes that follows `word` in `text`, as seconds.
std::optional<std::int64_t> secondsAfter(std::string_view text, std::string_view word) {
    auto rest = text.substr(text.find(word) + word.size());
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    if (rest.empty()) return std::nullopt;
    std::int64_t minutes = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), minutes);
    if (error != std::errc() || end != rest.data() + rest.size() || minutes < 0) return std::nullopt;
    if (minutes > std::numeric_limits<std::int64_t>::max() / 60) return std::nullopt;
    return minutes * 60;
}

}  // namespace

std::optional<MeditationKind> MeditationKind::fromRawValue(std::string_view text) {
    for (const auto& [raw, kindCase] : kFixedKinds) {
        if (raw == text) return MeditationKind(kindCase);
    }
    if (text.find("open") != std::string_view::npos) {
        auto seconds = secondsAfter(text, "open");
        if (!seconds) return std::nullopt;
        return MeditationKind::open(*seconds);
    }
    if (text.find("timed") != std::string_view::npos) {
        auto seconds = secondsAfter(text, "timed");
        if (!seconds) return std::nullopt;
        return MeditationKind::timed(*seconds);
    }
    return std::nullopt;
}

}  // namespace zova

#include "Services/AudioMelody/AudioMelodyManager.hpp"

#include <array>

#include "Core/Constants/StringLocalization.hpp"
#include "foundation/Bundle.hpp"

namespace zova {
namespace {

struct MelodyRow {
    std::string_view name;
    std::string_view titleKey;
    std::string_view imageName;
};

constexpr std::array<MelodyRow, 13> kMelodies{{
    {"fields", "player_melodyTitles_riceField", "icon_fields"},
    {"rain", "player_melodyTitles_rain", "icon_rain"},
    {"forest", "player_melodyTitles_nightForest", "icon_forest"},
    {"ocean", "player_melodyTitles_ocean", "icon_ocean"},
    {"water", "player_melodyTitles_water_ambience", "icon_water"},
    {"bonfire", "player_melodyTitles_bonfire", "icon_bonfire"},
    {"planetarium", "player_melodyTitles_planetarium", "icon_planetarium"},
    {"ambient", "player_melodyTitles_ambient", "icon_ambient"},
    {"tibetan", "player_melodyTitles_tibetan", "icon_tibetan"},
    {"birds", "player_melodyTitles_birds", "icon_birds"},
    {"space", "player_melodyTitles_space", "icon_space"},
    {"river", "player_melodyTitles_water_flow", "icon_river"},
    {"drops", "player_melodyTitles_water_drops", "icon_drops"},
}};

}  // namespace

std::vector<MelodyFile> AudioMelodyManager::allMelodies() {
    const auto bundle = foundation::Bundle::main();
    std::vector<MelodyFile> melodies;
    melodies.reserve(kMelodies.size());
    for (const auto& row : kMelodies) {
        melodies.push_back(MelodyFile{
            .url = bundle->url(row.name, "mp3", kResourceSubdirectory),
            .urlTitle = std::string(row.name),
            .title = localized(row.titleKey),
            .imageName = std::string(row.imageName),
        });
    }
    return melodies;
}

std::optional<MelodyFile> AudioMelodyManager::melody(std::string_view name) {
    for (auto& melody : allMelodies()) {
        if (melody.urlTitle == name) return melody;
    }
    return std::nullopt;
}

}  // namespace zova

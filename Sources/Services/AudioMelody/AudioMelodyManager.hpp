#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Services/AudioMelody/MelodyFile.hpp"

namespace zova {

// The fixed list of background melodies; no state.
struct AudioMelodyManager {
    // Where the loops ship inside the app's resources.
    static constexpr std::string_view kResourceSubdirectory = "catalogue/media";

    // The thirteen melodies in their fixed order, titles in the current language. A melody whose
    // resource is missing keeps its place without a URL (it plays nothing).
    static std::vector<MelodyFile> allMelodies();
    // Whole-name match on `urlTitle`.
    static std::optional<MelodyFile> melody(std::string_view name);
};

}  // namespace zova

#pragma once

#include <functional>
#include <vector>

#include "Services/AudioMelody/MelodyFile.hpp"

namespace zova {

// The melodies a background-sounds sheet lists, and what picking one (or "off") reports.
struct MelodyFilesModel {
    std::vector<MelodyFile> melodyFiles;
    std::function<void(const MelodyFile&)> melodyChanged;
    std::function<void()> melodyDisabled;
};

}  // namespace zova

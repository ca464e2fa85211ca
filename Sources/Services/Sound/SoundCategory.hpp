#pragma once

#include <string_view>

namespace zova {

// The audio-session categories a sound may ask for.
enum class SoundCategory { ambient, soloAmbient, playback, record, playAndRecord };

// The platform category of the same name.
std::string_view sessionCategory(SoundCategory category);

}  // namespace zova

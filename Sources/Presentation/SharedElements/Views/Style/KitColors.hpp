#pragma once

#include "Core/Theme/Palette.hpp"

namespace zova {

// The former name of the theme's palette by role, kept while screens written against it move
// to `Palette` (Core/Theme/Palette.hpp). New code names `Palette`.
using KitColors = Palette;

}  // namespace zova

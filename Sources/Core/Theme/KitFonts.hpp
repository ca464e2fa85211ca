#pragma once

#include "Core/Theme/Fonts.hpp"

namespace zova {

// The former name of the theme's font table, kept while screens written against it move to
// `Fonts` (Core/Theme/Fonts.hpp). New code names `Fonts`.
using KitFonts = Fonts;

}  // namespace zova

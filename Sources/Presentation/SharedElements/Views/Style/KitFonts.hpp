#pragma once

// The font table lives with the theme (Core/Theme/KitFonts.hpp), below every screen; the kit's
// views include it from here.
#include "Core/Theme/KitFonts.hpp"

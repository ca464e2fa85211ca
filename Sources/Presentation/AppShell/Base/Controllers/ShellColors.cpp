/*
 * Gives the shell's colours their own names, so callers need not know the palette entries.
 */
#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

ui::UIColor stackBackgroundColor() { return Palette::screenBackground(); }

ui::UIColor navigationBarTintColor() { return Palette::text(); }

}  // namespace zova

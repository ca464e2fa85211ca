#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"

#include "Core/Theme/ThemeManager.hpp"

namespace zova {

ui::UIColor stackBackgroundColor() { return ThemeManager::color(PaletteColor::hex172042); }

ui::UIColor navigationBarTintColor() { return ThemeManager::color(PaletteColor::hexF1F1F1); }

}  // namespace zova

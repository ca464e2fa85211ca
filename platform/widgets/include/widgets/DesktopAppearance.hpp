#pragma once

#include <optional>
#include <string_view>

namespace widgets {

enum class DesktopAppearance { light, dark };

// The desktop's colour-scheme preference: the settings portal's "color-scheme" on the session
// bus (asked with a short timeout), else a GTK theme named "…:dark" in GTK_THEME; light when
// neither says dark.
DesktopAppearance desktopAppearance();

// "light" or "dark"; nothing for any other text.
std::optional<DesktopAppearance> desktopAppearanceNamed(std::string_view text);

}  // namespace widgets

#pragma once

#include <dbus/dbus.h>

#include <cstdint>
#include <optional>

#include "widgets/DesktopAppearance.hpp"

namespace widgets {

// The portal's "color-scheme" number at `iterator`, inside however many variants.
std::optional<std::uint32_t> unwrapNumber(DBusMessageIter* iterator);
// 1 is "prefer dark"; no preference and "prefer light" are light.
DesktopAppearance appearanceForScheme(std::uint32_t scheme);

}  // namespace widgets

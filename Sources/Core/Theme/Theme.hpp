#pragma once

namespace zova {

// Whether a themed colour follows the device's light or dark interface style (`system`) or
// always shows its dark value (`dark`). The raw values are the cases' indices.
enum class Theme { system = 0, dark = 1 };

}  // namespace zova

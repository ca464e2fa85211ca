#pragma once

namespace ui {

// Line styles of underline and strikethrough, with the platform's raw values.
enum class NSUnderlineStyle : int { none = 0x00, single = 0x01, thick = 0x02, doubleLine = 0x09 };

}  // namespace ui

/*
 * Lists the designs a font can carry; `defaultDesign` is zero.
 */
#pragma once

namespace ui {

enum class UIFontDesign { defaultDesign, rounded, serif, monospaced };

}  // namespace ui

/*
 * Layout direction trait; without an unspecified value, `UITraitCollection` starts at
 * `leftToRight`.
 */
#pragma once

namespace ui {

enum class UIUserInterfaceLayoutDirection { leftToRight, rightToLeft };

}  // namespace ui

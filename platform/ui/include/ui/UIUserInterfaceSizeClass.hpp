/*
 * Coarse size along one axis; `UITraitCollection` keeps one per axis.
 */
#pragma once

namespace ui {

enum class UIUserInterfaceSizeClass { unspecified, compact, regular };

}  // namespace ui

/*
 * Names the states an application moves between.
 */
#pragma once

namespace ui {

// Zero-initialised, this reads `active`; `UIApplication` itself starts `inactive`.
enum class UIApplicationState { active, inactive, background };

}  // namespace ui

/*
 * Four scene states; a value-initialised one is `unattached`, the zero enumerator.
 */
#pragma once

namespace ui {

enum class UISceneActivationState { unattached, foregroundActive, foregroundInactive, background };

}  // namespace ui

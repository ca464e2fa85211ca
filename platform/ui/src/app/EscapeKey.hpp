#pragma once

#include <memory>

namespace ui {

class UIWindowScene;

// Escape that no responder took closes what lies on top of the key window: the top screen's
// close or cancel bar item acts (so the screen closes as its own button closes it), else the
// top presentation is dismissed as a user's swipe dismisses it (its delegate may refuse).
// False when nothing is presented.
bool closeTopPresentation(const UIWindowScene& scene);

}  // namespace ui

#pragma once

#include "ui/CGContext.hpp"

namespace ui {

class UIWindowScene;

// Draws what the screen shows: black (where no window covers it), then the scene's visible windows back to
// front, each laid out first. `context` is in screen points (its scale maps them to pixels).
class WindowCompositor {
public:
    static void layOut(const UIWindowScene& scene);
    static void compose(const UIWindowScene& scene, CGContext& context);
};

}  // namespace ui

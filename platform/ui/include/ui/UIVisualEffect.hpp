#pragma once

namespace ui {

// What a visual-effect view applies to what lies behind it (a blur, a vibrancy).
class UIVisualEffect {
public:
    virtual ~UIVisualEffect() = default;
};

}  // namespace ui

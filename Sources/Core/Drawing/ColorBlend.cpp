/*
 * Blends two colours by linear interpolation of their RGBA components.
 */
#include "Core/Drawing/ColorBlend.hpp"

namespace zova {

ui::UIColor blended(const ui::UIColor& first, const ui::UIColor& second, ui::CGFloat progress) {
    ui::CGFloat r1 = 0, g1 = 0, b1 = 0, a1 = 0, r2 = 0, g2 = 0, b2 = 0, a2 = 0;
    first.getRed(&r1, &g1, &b1, &a1);
    second.getRed(&r2, &g2, &b2, &a2);
    // Progress is not clamped: 0.2 and 0.6 give 0.3 at 0.25, but 0.8 at 1.5.
    auto mix = [progress](ui::CGFloat a, ui::CGFloat b) { return (1 - progress) * a + progress * b; };
    return {mix(r1, r2), mix(g1, g2), mix(b1, b2), mix(a1, a2)};
}

}  // namespace zova

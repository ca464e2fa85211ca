#pragma once

#include "Transitions/Engine/HeroConditionalContext.hpp"
#include "Transitions/Engine/HeroModifier.hpp"

namespace ui {
class UIView;
}  // namespace ui

namespace zova {

// How the set screen's rows and section titles take part in a transition of the engine: they
// fade, and while the set screen itself comes or goes (it is the screen presented or pushed, or
// the one dismissed or popped) they also shrink a quarter towards their middle, so the list
// sinks in depth with its screen. Covered by another screen, or uncovered again, they only fade.
struct MeditationSetItemTransitions {
    static constexpr ui::CGFloat sunkenScale = 0.75;

    // True when the view's own screen is the one being presented (or pushed) or dismissed (or
    // popped): it appears while the transition presents, or disappears while it dismisses.
    static bool isOwnScreenComingOrGoing(const HeroConditionalContext& context);
    static HeroModifiers modifiers();
    // Gives the view the modifiers, replacing whatever it carried (a reused cell keeps one set).
    static void attach(ui::UIView& view);
};

}  // namespace zova

#include "Presentation/SharedElements/PressEffects/DeclarativePressFeedback.hpp"

#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/PressEffects/TouchEventOverlay.hpp"
#include "declarative/Animation.hpp"
#include "declarative/Color.hpp"
#include "declarative/Shape.hpp"

namespace zova {

namespace {

using declarative::Animation;
using declarative::View;

// A list row at rest and under a finger.
declarative::Color restingRowColor() { return declarative::Color(Palette::fixed(Palette::rowBackground())); }
declarative::Color pressedRowColor() { return declarative::Color(Palette::fixed(Palette::rowPressed())); }

// The body of a pressed-look button style: it keeps whether it shows the pressed look as its
// own state, copied from the button's pressed flag whenever that changes.
struct PressedLookBody {
    View label{};
    bool isPressed = false;
    double duration = 0;
    bool rowBackground = false;
    std::function<void(bool)> onSelection{};
    declarative::State<bool> isAnimating{false};

    View body() const {
        const bool shown = *isAnimating;
        View look = label.contentShape(declarative::Rectangle());
        if (rowBackground)
            look = look.listRowBackground(View(shown ? pressedRowColor() : declarative::Color::clear()))
                       .animation(Animation::defaultAnimation(), shown);
        else
            look = look.scaleEffect(shown ? PressStateAnimatable::defaultPressScale() : 1)
                       .animation(Animation::linear(duration), shown);
        auto state = isAnimating;
        auto report = onSelection;
        return look.onChange<bool>(isPressed, [state, report](const bool&, const bool& now) {
            state.set(now);
            if (report) report(now);
        });
    }
};

}  // namespace

View AnimatableButtonStyle::makeBody(const declarative::ButtonStyleConfiguration& configuration) const {
    return View(PressedLookBody{
        .label = configuration.label, .isPressed = configuration.isPressed, .duration = animationDuration_});
}

View RowButtonStyle::makeBody(const declarative::ButtonStyleConfiguration& configuration) const {
    return View(PressedLookBody{.label = configuration.label,
                                .isPressed = configuration.isPressed,
                                .duration = animationDuration_,
                                .rowBackground = true,
                                .onSelection = onSelection_});
}

View PressAnimationView::body() const {
    auto pressed = isPressed;
    const double duration = animationDuration;
    auto run = action;
    return touchEventOverlay(
               content,
               [pressed, duration] {
                   declarative::withAnimation(Animation::easeOut(duration), [&] { pressed.set(true); });
               },
               [pressed, duration, run](bool lifted) {
                   if (lifted && run) run();
                   declarative::withAnimation(Animation::easeIn(duration), [&] { pressed.set(false); });
               })
        .scaleEffect(*isPressed ? animationScale : 1);
}

View SelectableRow::body() const {
    auto pressed = isPressed;
    const auto overlaid = touchEventOverlay(
        content,
        [pressed] {
            declarative::withAnimation(Animation::easeOut(pressDuration), [&] { pressed.set(true); });
        },
        [pressed](bool) {
            declarative::withAnimation(Animation::easeIn(releaseDuration), [&] { pressed.set(false); });
        });
    return overlaid.listRowInsets(declarative::EdgeInsets{})
        .listRowBackground(View(*isPressed ? pressedRowColor() : restingRowColor()));
}

}  // namespace zova

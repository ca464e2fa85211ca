#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/PressEffects/GestureRecognizerType.hpp"
#include "ui/CGFloat.hpp"
#include "ui/UIGestureRecognizer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

// The press feedback of tappable views: while a finger is down the view shrinks to the press
// scale with a short layer animation; when the finger lifts inside it springs back and the
// view's action runs (before the spring-back, so a screen it opens starts at once).
//
// A view carries one highlight gesture: attaching replaces the highlight recogniser the view
// already has; its other recognisers stay. The gesture holds its view
// weakly and never keeps it alive.
class PressStateAnimatable {
public:
    using Callback = std::function<void(ui::UIGestureRecognizer&)>;
    struct Callbacks {
        Callback onBegan;
        Callback onEnded;
        Callback onCancelled;
    };

    // The full press animation, and the scale a pressed view shrinks to (0.96 on phones, 0.98
    // on tablets, read from the device each time).
    static constexpr double highlightDuration = 0.15;
    static constexpr ui::CGFloat phonePressScale = 0.96;
    static constexpr ui::CGFloat padPressScale = 0.98;
    static ui::CGFloat defaultPressScale();

    // The common entry: press highlighting of `mode` whose release runs `action`.
    static std::shared_ptr<ui::UIGestureRecognizer> addHighlightingGesture(
        const std::shared_ptr<ui::UIView>& view, GestureRecognizerType mode = GestureRecognizerType::default_,
        Callback action = nullptr);
    // Mode `default`; the action receives the view (absent once it is gone).
    static std::shared_ptr<ui::UIGestureRecognizer> addHighlightingGesture(
        const std::shared_ptr<ui::UIView>& view,
        std::function<void(const std::shared_ptr<ui::UIView>&)> action);
    // Mode `default` with a caller-given scale and duration.
    static std::shared_ptr<ui::UIGestureRecognizer> addHighlightGesture(
        const std::shared_ptr<ui::UIView>& view, Callback action, ui::CGFloat scale, double duration);
    // The core: builds the recogniser for `mode` and attaches it to `view`.
    static std::shared_ptr<ui::UIGestureRecognizer> addHighlighting(const std::shared_ptr<ui::UIView>& view,
                                                                    GestureRecognizerType mode,
                                                                    Callbacks callbacks, ui::CGFloat scale,
                                                                    double duration);
    // Removes the highlight recognisers of both kinds; other recognisers stay.
    static void removeHighlighting(const std::shared_ptr<ui::UIView>& view);

    // Shrinks (`isPressed`) or restores the view's layer. A press or release that interrupts
    // the other takes only the time that remains. A scale of 1 or more does nothing.
    static void animatePressState(const std::shared_ptr<ui::UIView>& view, bool isPressed, ui::CGFloat scale,
                                  double duration);

    // The recogniser for `mode`, whose handler runs the callbacks and the press animation.
    static std::shared_ptr<ui::UIGestureRecognizer> makeHighlightingRecognizer(
        const std::weak_ptr<ui::UIView>& view, GestureRecognizerType mode, Callbacks callbacks,
        ui::CGFloat scale, double duration);

    // Removes every recogniser of class `Recognizer` (subclasses included) from `view`; true
    // when it removed any. `ui::UIGestureRecognizer` removes all of them.
    template <class Recognizer>
    static bool removeGestureRecognizers(const ui::UIView& view) {
        bool removed = false;
        for (const auto& recognizer : ui::gestureRecognizers(view)) {
            if (dynamic_cast<const Recognizer*>(recognizer.get()) == nullptr) continue;
            ui::removeGestureRecognizer(view, recognizer);
            removed = true;
        }
        return removed;
    }
};

// A plain view that adopts the press feedback with every default (bar buttons, rows and
// cards built on it attach their gesture with `PressStateAnimatable`).
class PressStateAnimatableView : public ui::UIView {
public:
    using ui::UIView::UIView;
    static std::shared_ptr<PressStateAnimatableView> make(const ui::CGRect& frame = {}) {
        return std::make_shared<PressStateAnimatableView>(frame);
    }
};

}  // namespace zova

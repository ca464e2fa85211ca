#pragma once

#include <functional>
#include <memory>

#include "declarative/View.hpp"
#include "ui/UIGestureRecognizer.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"

namespace zova {

// A transparent layer over declarative content that reports a touch going down and coming up
// (true when lifted, false when cancelled, also by a vertical drag). It recognises alongside
// everything else, so it never holds up a scroll view or a button underneath.
struct TouchEventOverlay {
    std::function<void()> onDown;
    std::function<void(bool)> onUp;

    // The layer's recogniser target and delegate, made once per place in the tree with the
    // closures it started with.
    class Coordinator : public ui::UIGestureRecognizerDelegate {
    public:
        Coordinator(std::function<void()> onDown, std::function<void(bool)> onUp)
            : onDown_(std::move(onDown)), onUp_(std::move(onUp)) {}
        void handle(ui::UIGestureRecognizer& recognizer);
        bool shouldRecognizeSimultaneously(ui::UIGestureRecognizer&, ui::UIGestureRecognizer&) override {
            return true;
        }
        bool shouldRequireFailureOf(ui::UIGestureRecognizer&, ui::UIGestureRecognizer&) override {
            return false;
        }
        bool shouldBeRequiredToFailBy(ui::UIGestureRecognizer&, ui::UIGestureRecognizer&) override {
            return false;
        }

    private:
        std::function<void()> onDown_;
        std::function<void(bool)> onUp_;
    };

    declarative::View body() const;
};

// `content` with a touch overlay over it, centred and hit-testable.
declarative::View touchEventOverlay(const declarative::View& content, std::function<void()> onDown,
                                    std::function<void(bool)> onUp);

}  // namespace zova

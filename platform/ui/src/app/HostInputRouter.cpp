/*
 * Turns the host's raw pointer, wheel and key input into events for the scene's windows. Touches
 * and scrolls are bound to a window when they begin and stay with it until they end, whatever the
 * pointer passes over later. Wheels report no end, so each scroll event restarts a timer whose
 * expiry closes the gesture. Keys and text go to the keyboard first, with Escape as the one
 * fallback.
 */
#include "ui/HostInputRouter.hpp"

#include "EscapeKey.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/TouchDispatcher.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIScrollEvent.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

// For a window at (100, 50), the screen point (120, 80) becomes (20, 30).
CGPoint inWindow(const UIWindow& window, CGPoint screen) {
    const auto origin = window.frame().origin;
    return {screen.x - origin.x, screen.y - origin.y};
}

// The view under the point, then each superview, offered the event until one takes it.
bool offer(const std::shared_ptr<UIView>& hit, const UIScrollEvent& event) {
    for (auto view = hit; view; view = view->superview()) {
        if (auto* handler = dynamic_cast<UIScrollEventHandling*>(view.get());
            handler && handler->handleScrollEvent(event)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The one scroll gesture that can be under way. Window and target are held weakly, so a gesture
// does not keep a closed window or removed view alive.
struct HostInputRouter::Scroll {
    std::weak_ptr<UIView> target;
    std::weak_ptr<UIWindow> window;
    CGPoint location;
    std::uint64_t generation = 0;
    std::optional<foundation::Clock::Token> quietTimer;
    std::weak_ptr<foundation::Clock> clock;
    bool active = false;
};

HostInputRouter::HostInputRouter(std::shared_ptr<UIWindowScene> scene)
    : scene_(std::move(scene)), scroll_(std::make_unique<Scroll>()) {
    foundation::precondition(scene_ != nullptr, "HostInputRouter needs a scene");
}

// Cancelling stops a timer that is still waiting. A call already queued on the run loop is stopped
// by `alive_`, which expires with the router.
HostInputRouter::~HostInputRouter() {
    if (scroll_->quietTimer) {
        if (auto clock = scroll_->clock.lock()) clock->cancel(*scroll_->quietTimer);
    }
}

std::shared_ptr<UIWindow> HostInputRouter::windowAt(CGPoint screenLocation) const {
    auto windows = scene_->visibleWindows();
    // Goes through the windows from last to first. One whose hit test finds nothing lets the point
    // through to the next.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->hitTest(inWindow(**it, screenLocation))) return *it;
    }
    return nullptr;
}

void HostInputRouter::touch(std::uint64_t identifier, UITouchPhase phase, CGPoint screenLocation) {
    std::shared_ptr<UIWindow> window;
    if (phase == UITouchPhase::began) {
        if (touches_.contains(identifier)) return;  // already down: a repeated press
        window = windowAt(screenLocation);
        if (!window) return;
        touches_[identifier] = window;
    } else {
        // An unknown identifier belongs to a press that hit no window or was cancelled, and is
        // ignored until it begins again.
        auto found = touches_.find(identifier);
        if (found == touches_.end()) return;
        window = found->second.lock();
        // Erased before the window is checked, so the identifier becomes free even when its window
        // has gone.
        if (phase == UITouchPhase::ended || phase == UITouchPhase::cancelled) touches_.erase(found);
        if (!window) return;
    }
    TouchDispatcher::shared().send(window,
                                   {TouchSample{identifier, phase, inWindow(*window, screenLocation)}});
}

void HostInputRouter::cancelTouches() {
    if (touches_.empty()) return;
    // With the entries gone, later moves and releases of these touches are dropped in `touch`.
    touches_.clear();
    TouchDispatcher::shared().cancelAllTouches();
}

bool HostInputRouter::scroll(CGPoint screenLocation, CGVector delta, bool isPrecise) {
    auto& state = *scroll_;
    UIScrollEvent event;
    event.delta = delta;
    event.isPrecise = isPrecise;
    event.timestamp = CACurrentMediaTime();
    // Only the first event of a gesture runs a hit test. Later ones go to the same view, even if
    // the content moves from under the pointer.
    if (!state.active) {
        auto window = windowAt(screenLocation);
        if (!window) return false;
        state.window = window;
        state.target = window->hitTest(inWindow(*window, screenLocation));
        state.active = true;
        event.phase = UIScrollEventPhase::began;
    }
    auto window = state.window.lock();
    // The window went away in mid-gesture; the next event starts a new one with a fresh hit test.
    if (!window) {
        state.active = false;
        return false;
    }
    state.location = inWindow(*window, screenLocation);
    event.location = state.location;
    event.window = window;
    const bool taken = offer(state.target.lock(), event);

    // The gesture ends once the wheel has been still for a while.
    auto clock = foundation::Clock::shared();
    if (state.quietTimer) {
        if (auto previous = state.clock.lock()) previous->cancel(*state.quietTimer);
    }
    // Cancelling cannot recall a call that the old timer has already queued. If event 4's timer
    // has fired and event 5 raises the count to 5, the queued call still carries 4 and
    // `endScrollIfQuiet` ignores it.
    const auto generation = ++state.generation;
    state.clock = clock;
    state.quietTimer = clock->scheduleAfter(
        foundation::seconds(UIScrollEvent::quietInterval), [this, alive = std::weak_ptr(alive_), generation] {
            // The end is handled on the main run loop. `this` is a plain pointer there, so `alive`
            // must be checked before it is used.
            foundation::RunLoop::main().perform([this, alive, generation] {
                if (alive.lock()) endScrollIfQuiet(generation);
            });
        });
    return taken;
}

void HostInputRouter::endScrollIfQuiet(std::uint64_t generation) {
    auto& state = *scroll_;
    if (!state.active || generation != state.generation) return;
    // Cleared before the final event goes out, so a scroll that arrives while a view handles it
    // begins a new gesture.
    state.active = false;
    state.quietTimer.reset();
    UIScrollEvent event;
    event.phase = UIScrollEventPhase::ended;
    event.location = state.location;
    event.timestamp = CACurrentMediaTime();
    event.window = state.window;
    (void)offer(state.target.lock(), event);
}

bool HostInputRouter::key(UIKey key, UIKeyModifierFlags modifiers) {
    if (UIKeyboard::sendKey(key, modifiers)) return true;
    // Escape that no responder took closes the top sheet or presented screen.
    return key == UIKey::escape && modifiers == UIKeyModifierFlags::none && closeTopPresentation(*scene_);
}

// Empty text counts as not taken and never reaches the keyboard.
bool HostInputRouter::text(std::string_view text) { return !text.empty() && UIKeyboard::sendText(text); }

bool HostInputRouter::wantsTextInput() {
    auto responder = UIResponder::currentFirstResponder();
    return responder && responder->showsKeyboard();
}

}  // namespace ui

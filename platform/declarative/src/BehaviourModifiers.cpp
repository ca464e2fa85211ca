/*
 * Implements the view modifiers that run actions or steer updates: appearing, changes of a value
 * or geometry, identity, animation and gestures. Each `View` method packs its arguments into a new
 * modifier, while whatever must last from one description to the next sits in `element.state`,
 * empty until the modifier's first use. Appear, disappear and change actions wait in
 * `afterUpdate`, geometry actions wait for a later run loop turn, and gesture actions run straight
 * from their recogniser.
 */
#include <memory>

#include "Graph.hpp"
#include "Modifier.hpp"
#include "declarative/GeometryReader.hpp"
#include "declarative/HostingView.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UILongPressGestureRecognizer.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace declarative {

namespace detail {
namespace {

// Both actions share one pair in the element's state. An empty state marks the first apply, the
// one time `onAppear` is queued; later ones just swap the closures.
struct AppearModifier final : ModifierOf<AppearModifier> {
    std::function<void()> onAppear;
    std::function<void()> onDisappear;
    void apply(ModifierElement& element, UpdateContext& context) const override {
        // The actions of the latest description are the ones that run.
        auto actions =
            std::static_pointer_cast<std::pair<std::function<void()>, std::function<void()>>>(element.state);
        const bool first = actions == nullptr;
        if (first) {
            actions = std::make_shared<std::pair<std::function<void()>, std::function<void()>>>();
            element.state = actions;
        }
        actions->first = onAppear;
        actions->second = onDisappear;
        if (first && onAppear) {
            // The closure holds the pair rather than the action, so a description applied before
            // the queue runs still decides what is called. That one may have no action, hence the
            // second check.
            context.graph.afterUpdate([actions] {
                if (actions->first) actions->first();
            });
        }
    }
    void unmount(ModifierElement& element, Graph& graph) const override {
        auto actions =
            std::static_pointer_cast<std::pair<std::function<void()>, std::function<void()>>>(element.state);
        // The captured pair outlives the element's own state, so the action can still run once the
        // element is gone.
        if (actions && actions->second) graph.afterUpdate([actions] { actions->second(); });
    }
};

// The first value is just recorded. With the values 1, 1, 2 the action runs once, with 1 and 2.
struct ChangeModifier final : ModifierOf<ChangeModifier> {
    AnyHashable value;
    std::function<void(const AnyHashable&, const AnyHashable&)> action;
    void apply(ModifierElement& element, UpdateContext& context) const override {
        auto previous = std::static_pointer_cast<AnyHashable>(element.state);
        if (!previous) {
            element.state = std::make_shared<AnyHashable>(value);
            return;
        }
        if (*previous == value) return;
        auto old = *previous;
        *previous = value;
        // Copies go into the closure: if 1 becomes 2 and then 3 before the queue runs, the calls
        // still get (1, 2) and (2, 3).
        context.graph.afterUpdate([action = action, old, now = value] { action(old, now); });
    }
};

// Picks the animation for an update: its own when the value has changed, else the one already in
// the context. Asking also records the value, so a second call with the same value falls back to
// the context's.
struct AnimationModifier final : ModifierOf<AnimationModifier> {
    std::optional<Animation> animationValue;
    AnyHashable value;
    std::optional<Animation> animation(ModifierElement& element,
                                       const UpdateContext& context) const override {
        auto previous = std::static_pointer_cast<AnyHashable>(element.state);
        if (!previous) {
            element.state = std::make_shared<AnyHashable>(value);
            return context.animation;
        }
        if (*previous == value) return context.animation;
        *previous = value;
        // An empty optional is returned as it is, so a change can also switch off the animation of
        // the surrounding transaction.
        return animationValue;
    }
};

// Reports a new id once: with the ids a, a, b the third call returns true, and a fourth with b
// returns false. The first id has nothing to replace.
struct IdModifier final : ModifierOf<IdModifier> {
    AnyHashable id;
    bool replacesContent(ModifierElement& element) const override {
        auto previous = std::static_pointer_cast<AnyHashable>(element.state);
        if (!previous) {
            element.state = std::make_shared<AnyHashable>(id);
            return false;
        }
        if (*previous == id) return false;
        *previous = id;
        return true;
    }
    void transformTraits(ChildTraits& traits, const ModifierElement&) const override { traits.id = id; }
};

// What a geometry-change modifier keeps between layouts: the last value heard, and what it
// needs to measure again when an enclosing scroll view moves it without a new layout.
struct GeometryChangeState {
    // Empty until the first report, so the first value measured is heard as well.
    std::optional<AnyHashable> previous;
    std::weak_ptr<ui::UIView> view;
    CGSize size;
    EdgeInsets insets;
    std::function<AnyHashable(const GeometryProxy&)> transform;
    std::function<void(const AnyHashable&)> action;
    // Owned here, while its closure refers back weakly; a strong reference would make a cycle.
    std::shared_ptr<std::function<void()>> observer;
    bool observing = false;

    void report() {
        auto shown = view.lock();
        if (!shown || !transform) return;
        // The view's own rectangle in window coordinates, which is what scrolling changes while
        // `size` stays the same.
        const auto global = shown->convert(CGRect{{0, 0}, size}, nullptr);
        auto value = transform(GeometryProxy(size, global, insets));
        // The transform's result is compared, not the geometry: one that returns just the width
        // stays silent while the view scrolls.
        if (previous && *previous == value) return;
        // Stored before the action is queued, so a second report of the same value in this turn is
        // dropped.
        previous = value;
        // Heard on the next turn: the action may change state, which must not happen mid-layout.
        foundation::RunLoop::main().perform([action = action, value] {
            if (action) action(value);
        });
    }
};

struct GeometryChangeModifier final : ModifierOf<GeometryChangeModifier> {
    std::function<AnyHashable(const GeometryProxy&)> transform;
    std::function<void(const AnyHashable&)> action;
    bool hasView() const override { return true; }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size});
        if (element.graph() == nullptr) return;
        auto state = std::static_pointer_cast<GeometryChangeState>(element.state);
        if (!state) {
            state = std::make_shared<GeometryChangeState>();
            std::weak_ptr<GeometryChangeState> weak = state;
            state->observer = std::make_shared<std::function<void()>>([weak] {
                if (auto strong = weak.lock()) strong->report();
            });
            element.state = state;
        }
        // Refreshed on each layout with a graph, because a scroll can call `report` later with no
        // description at hand.
        state->view = element.view();
        state->size = size;
        state->insets = element.environment().safeAreaInsets;
        state->transform = transform;
        state->action = action;
        // Scrolling moves the view in the window without a layout: every enclosing scroll
        // view tells the state to measure again.
        if (!state->observing) {
            state->observing = true;
            // The walk is done once per state, so repeated layouts do not add the observer again.
            // It goes on past the first match, so nested scroll views all report.
            for (Element* ancestor = element.parent; ancestor != nullptr; ancestor = ancestor->parent)
                if (ancestor->takesSafeAreaPadding()) ancestor->addScrollObserver(state->observer);
        }
        state->report();
    }
};

// The closures a gesture's recogniser calls: replaced by each new description.
struct GestureActions {
    // Kept so that later descriptions adjust this recogniser instead of adding another.
    std::shared_ptr<ui::UIGestureRecognizer> recognizer;
    std::function<void()> tap;
    std::function<void()> perform;
    std::function<void(bool)> pressingChanged;
    std::function<void()> press;
    std::function<void(bool)> release;
    // True from the start of a press to its end; `release` depends on it.
    bool pressing = false;
};

// The first apply creates the recogniser and attaches it to the modifier's own view; later ones
// change the tap count and the action.
struct TapModifier final : ModifierOf<TapModifier> {
    int count = 1;
    std::function<void()> action;
    bool hasView() const override { return true; }
    std::shared_ptr<ui::UIView> makeView() const override { return ui::UIView::make(); }
    void apply(ModifierElement& element, UpdateContext&) const override {
        auto actions = std::static_pointer_cast<GestureActions>(element.state);
        if (!actions) {
            actions = std::make_shared<GestureActions>();
            auto recognizer = std::make_shared<ui::UITapGestureRecognizer>();
            // The actions own the recogniser, so a strong capture in its target would keep both
            // alive for good.
            std::weak_ptr<GestureActions> weak = actions;
            recognizer->addTarget([weak](ui::UIGestureRecognizer& gesture) {
                auto strong = weak.lock();
                if (strong && gesture.state() == ui::UIGestureRecognizerState::recognized && strong->tap)
                    strong->tap();
            });
            ui::addGestureRecognizer(element.view(), recognizer);
            actions->recognizer = recognizer;
            element.state = actions;
        }
        // The cast relies on this state being filled above with a tap recogniser. A count of 0 or
        // below becomes 1.
        static_cast<ui::UITapGestureRecognizer&>(*actions->recognizer).numberOfTapsRequired =
            std::max(1, count);
        actions->tap = action;
    }
};

// A press: a long-press recogniser (with no wait for the press-and-release form).
struct PressModifier final : ModifierOf<PressModifier> {
    double minimumDuration = 0;
    std::function<void()> perform;
    std::function<void(bool)> pressingChanged;
    std::function<void()> press;
    std::function<void(bool)> release;
    bool hasView() const override { return true; }
    std::shared_ptr<ui::UIView> makeView() const override { return ui::UIView::make(); }
    void apply(ModifierElement& element, UpdateContext&) const override {
        auto actions = std::static_pointer_cast<GestureActions>(element.state);
        if (!actions) {
            actions = std::make_shared<GestureActions>();
            auto recognizer = std::make_shared<ui::UILongPressGestureRecognizer>();
            // The content hears its touches too, and a scroll view around it can still scroll.
            recognizer->cancelsTouchesInView = false;
            // Matters when there is a wait: a finger that strays more than 10 points before the
            // press begins makes it fail.
            recognizer->allowableMovement = 10;
            std::weak_ptr<GestureActions> weak = actions;
            recognizer->addTarget([weak](ui::UIGestureRecognizer& gesture) { onGesture(weak, gesture); });
            ui::addGestureRecognizer(element.view(), recognizer);
            actions->recognizer = recognizer;
            element.state = actions;
        }
        // A negative duration becomes 0, which lets the press begin at touch down.
        static_cast<ui::UILongPressGestureRecognizer&>(*actions->recognizer).minimumPressDuration =
            std::max(0.0, minimumDuration);
        actions->perform = perform;
        actions->pressingChanged = pressingChanged;
        actions->press = press;
        actions->release = release;
    }
    static void onGesture(const std::weak_ptr<GestureActions>& weak, ui::UIGestureRecognizer& gesture) {
        auto actions = weak.lock();
        if (!actions) return;
        using State = ui::UIGestureRecognizerState;
        switch (gesture.state()) {
            case State::began:
                actions->pressing = true;
                if (actions->press) actions->press();
                if (actions->pressingChanged) actions->pressingChanged(true);
                // Runs as soon as the minimum duration has passed, with the finger still down, not
                // when it lifts.
                if (actions->perform) actions->perform();
                break;
            case State::ended:
            case State::cancelled:
            case State::failed: {
                // A press that did not begin has nothing to release, so `press` and `release` stay
                // paired.
                if (!actions->pressing) break;
                actions->pressing = false;
                bool inside = false;
                // Only a lifted finger can count as inside; a cancelled press gives false, and so
                // does a missing view. The point is taken in the view's own coordinates, as
                // `pointInside` expects.
                if (gesture.state() == State::ended) {
                    if (auto view = gesture.view()) inside = view->pointInside(gesture.location(view.get()));
                }
                if (actions->release) actions->release(inside);
                if (actions->pressingChanged) actions->pressingChanged(false);
                break;
            }
            default:
                break;
        }
    }
};

template <class M>
View with(const View& content, std::shared_ptr<M> modifier) {
    return content.modified(std::move(modifier));
}

}  // namespace
}  // namespace detail

View View::onAppear(std::function<void()> action) const {
    auto modifier = std::make_shared<detail::AppearModifier>();
    modifier->onAppear = std::move(action);
    return detail::with(*this, modifier);
}

View View::onDisappear(std::function<void()> action) const {
    auto modifier = std::make_shared<detail::AppearModifier>();
    modifier->onDisappear = std::move(action);
    return detail::with(*this, modifier);
}

View View::onChangeErased(AnyHashable value,
                          std::function<void(const AnyHashable&, const AnyHashable&)> action) const {
    auto modifier = std::make_shared<detail::ChangeModifier>();
    modifier->value = std::move(value);
    modifier->action = std::move(action);
    return detail::with(*this, modifier);
}

View View::animationOnChange(std::optional<Animation> animation, AnyHashable value) const {
    auto modifier = std::make_shared<detail::AnimationModifier>();
    modifier->animationValue = animation;
    modifier->value = std::move(value);
    return detail::with(*this, modifier);
}

View View::id(AnyHashable id) const {
    auto modifier = std::make_shared<detail::IdModifier>();
    modifier->id = std::move(id);
    return detail::with(*this, modifier);
}

View View::onGeometryChangeErased(std::function<AnyHashable(const GeometryProxy&)> transform,
                                  std::function<void(const AnyHashable&)> action) const {
    auto modifier = std::make_shared<detail::GeometryChangeModifier>();
    modifier->transform = std::move(transform);
    modifier->action = std::move(action);
    return detail::with(*this, modifier);
}

View View::onTapGesture(int count, std::function<void()> action) const {
    auto modifier = std::make_shared<detail::TapModifier>();
    modifier->count = count;
    modifier->action = std::move(action);
    return detail::with(*this, modifier);
}

View View::onLongPressGesture(double minimumDuration, std::function<void()> perform,
                              std::function<void(bool)> onPressingChanged) const {
    auto modifier = std::make_shared<detail::PressModifier>();
    modifier->minimumDuration = minimumDuration;
    modifier->perform = std::move(perform);
    modifier->pressingChanged = std::move(onPressingChanged);
    return detail::with(*this, modifier);
}

// The duration keeps its default of 0, so `onPress` comes at touch down; `onRelease` gets true
// when the finger lifts inside the view.
View View::onPressGesture(std::function<void()> onPress, std::function<void(bool inside)> onRelease) const {
    auto modifier = std::make_shared<detail::PressModifier>();
    modifier->press = std::move(onPress);
    modifier->release = std::move(onRelease);
    return detail::with(*this, modifier);
}

}  // namespace declarative

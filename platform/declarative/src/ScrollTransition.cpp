/*
 * Tells a view whether it sits inside the visible part of the nearest scroll view or sticks out
 * past its start or end, and rebuilds the view for that answer. The phase is the view's own state:
 * its body applies the transition and wraps the result in a reporter, whose layout finds the
 * scroll view and registers for its scrolls. Layouts and scrolls measure again, and a changed
 * phase goes to the state, from which the body is made anew.
 */
#include <cmath>

#include "Modifier.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/UIScrollView.hpp"

namespace declarative {

namespace detail {
namespace {

// What a phase reporter keeps: the binding it writes, the last phase it wrote, and the
// observer its scroll view calls on every scroll.
struct PhaseState {
    std::optional<Binding<ScrollTransitionPhase>> phase;
    std::optional<ScrollTransitionPhase> last;
    std::weak_ptr<ui::UIView> view;
    std::weak_ptr<ui::UIView> scrollView;
    std::shared_ptr<std::function<void()>> observer;

    void report() {
        auto own = view.lock();
        auto scroll = scrollView.lock();
        // Does nothing until layout has found a scroll view, or once either view is gone.
        if (!own || !scroll || !phase) return;
        // The untransformed frame, so effects the phase causes do not change the phase.
        const auto size = own->bounds().size;
        const auto center =
            own->superview() ? own->superview()->convert(own->center(), scroll.get()) : own->center();
        const CGRect frame{{center.x - size.width / 2, center.y - size.height / 2}, size};
        auto visible = scroll->bounds();
        if (auto* scrollView = dynamic_cast<ui::UIScrollView*>(scroll.get())) {
            const auto inset = scrollView->contentInset();
            visible = {{visible.minX() + inset.left, visible.minY() + inset.top},
                       {visible.size.width - inset.left - inset.right,
                        visible.size.height - inset.top - inset.bottom}};
        }
        constexpr CGFloat tolerance = 1;
        ScrollTransitionPhase now = ScrollTransitionPhase::identity;
        // The start is tested first, so a view sticking out at both ends is topLeading. With 0 to
        // 600 visible, a top edge at -1 is still identity and one at -5 is topLeading.
        if (frame.minX() < visible.minX() - tolerance || frame.minY() < visible.minY() - tolerance) {
            now = ScrollTransitionPhase::topLeading;
        } else if (frame.maxX() > visible.maxX() + tolerance || frame.maxY() > visible.maxY() + tolerance) {
            now = ScrollTransitionPhase::bottomTrailing;
        }
        if (last == now) return;
        // Stored before the write, so a report that runs during `set` finds the phase unchanged
        // and stops. An empty `last` equals no phase, so the first report writes even identity.
        last = now;
        phase->set(now);
    }
};

struct PhaseReporter final : ModifierOf<PhaseReporter> {
    Binding<ScrollTransitionPhase> phase;
    explicit PhaseReporter(Binding<ScrollTransitionPhase> binding) : phase(std::move(binding)) {}
    bool hasView() const override { return true; }
    void apply(ModifierElement& element, UpdateContext&) const override {
        auto state = std::static_pointer_cast<PhaseState>(element.state);
        if (!state) {
            state = std::make_shared<PhaseState>();
            // The state owns the observer, so the closure holds the state weakly; a strong capture
            // would form a cycle and keep both alive.
            std::weak_ptr<PhaseState> weak = state;
            state->observer = std::make_shared<std::function<void()>>([weak] {
                if (auto strong = weak.lock()) strong->report();
            });
            element.state = state;
        }
        state->phase = phase;
        state->view = element.view();
    }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size});
        auto state = std::static_pointer_cast<PhaseState>(element.state);
        if (!state) return;
        // Searched for again only when no live scroll view is known; the break below keeps to the
        // nearest one.
        if (state->scrollView.expired()) {
            for (Element* ancestor = element.parent; ancestor != nullptr; ancestor = ancestor->parent) {
                if (!ancestor->takesSafeAreaPadding()) continue;
                ancestor->addScrollObserver(state->observer);
                state->scrollView = ancestor->view();
                break;
            }
        }
        state->report();
    }
};

// The content made for its phase; the phase is the view's own state, written by the reporter.
struct ScrollTransitionView {
    View content;
    std::function<View(const View&, ScrollTransitionPhase)> transition;
    State<ScrollTransitionPhase> phase{ScrollTransitionPhase::identity};
    View body() const {
        return transition(content, *phase).modified(std::make_shared<PhaseReporter>(phase.binding()));
    }
};

}  // namespace
}  // namespace detail

View View::scrollTransition(
    std::function<View(const View& content, ScrollTransitionPhase phase)> transition) const {
    return detail::ScrollTransitionView{*this, std::move(transition)};
}

}  // namespace declarative

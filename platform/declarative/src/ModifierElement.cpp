/*
 * Runs a modifier around its content, both for modifiers that only change environment or traits
 * and for those with a view of their own. An update stores the modifier, derives a new context
 * from it, reconciles the content and the secondary content, and then lets the modifier patch its
 * view. Whether view_ is set decides the rest: with a view the element is a single child that lays
 * out its content, without one its container collects the content directly.
 */
#include "Modifier.hpp"

#include "Graph.hpp"
#include "PassThroughView.hpp"
#include "StackLayout.hpp"

namespace declarative::detail {

std::shared_ptr<ui::UIView> ModifierDescription::makeView() const { return PassThroughView::make(); }

CGSize ModifierDescription::measure(ModifierElement& element, ProposedViewSize proposal) const {
    return element.measureContent(proposal);
}

void ModifierDescription::layout(ModifierElement& element, CGSize size) const {
    // Places the content only; a modifier with secondary content must override this and call
    // placeSecondary itself.
    element.placeContent({{0, 0}, size});
}

void ModifierElement::apply(const std::shared_ptr<const ViewDescription>& description,
                            UpdateContext& context) {
    const auto& modified = static_cast<const ModifiedDescription&>(*description);
    modifier_ = modified.modifier;
    // Made once and kept, so later updates patch the same view.
    if (modifier_->hasView() && !view_) view_ = modifier_->makeView();
    // The animation is chosen from the incoming context, before the modifier changes the
    // environment for what lies below.
    UpdateContext inner{context.graph, context.environment, modifier_->animation(*this, context)};
    currentAnimation = inner.animation;
    modifier_->transformEnvironment(inner.environment);
    // Unmounting releases the old content, and the empty ChildElement leaves the update below
    // nothing to reconcile with, so it starts afresh.
    if (modifier_->replacesContent(*this)) {
        content_.unmount(context.graph);
        content_ = ChildElement();
    }
    content_.update(modified.content, this, inner);
    secondary_.update(modifier_->secondary(), this, inner);
    modifier_->apply(*this, inner);
}

void ModifierElement::updateDirty(Graph& graph) {
    content_.updateDirty(graph);
    secondary_.updateDirty(graph);
}

void ModifierElement::unmount(Graph& graph) {
    content_.unmount(graph);
    secondary_.unmount(graph);
    modifier_->unmount(*this, graph);
}

void ModifierElement::collect(std::vector<LayoutChild>& out, const ChildTraits& traits) {
    // A copy, since the caller may use the same traits for siblings. Outer modifiers run first, so
    // an inner one sees their values and can replace them; a modifier with a view ends the chain,
    // and traits set inside it do not reach the container.
    auto own = traits;
    modifier_->transformTraits(own, *this);
    if (view_)
        out.push_back({this, own});
    else
        content_.collect(out, own);
}

Element* ModifierElement::findScrollTargetLayout() {
    // A scrollTargetLayout() modifier marks the stack below it (the traits say so when the
    // stack collects; here it is found through the modifier).
    if (auto* found = content_.findScrollTargetLayout()) return found;
    return nullptr;
}

std::vector<LayoutChild> ModifierElement::content() const {
    std::vector<LayoutChild> children;
    content_.collect(children, {});
    return children;
}

std::vector<LayoutChild> ModifierElement::secondaryContent() const {
    std::vector<LayoutChild> children;
    secondary_.collect(children, {});
    return children;
}

CGSize ModifierElement::measureContent(ProposedViewSize proposal) const {
    return overlaySize(content(), proposal);
}

void ModifierElement::placeContent(const CGRect& rect, Alignment alignment) const {
    for (const auto& child : content()) {
        // Each child is offered the whole rect and aligned separately, so several overlap: a 40 by
        // 20 child centred in 100 by 50 lands at (30, 15).
        const auto size = child.element->size(ProposedViewSize::of(rect.size));
        child.element->place({alignment.place(size, rect), size});
    }
}

void ModifierElement::placeSecondary(const CGRect& rect, Alignment alignment) const {
    for (const auto& child : secondaryContent()) {
        const auto size = child.element->size(ProposedViewSize::of(rect.size));
        child.element->place({alignment.place(size, rect), size});
    }
}

CGSize ModifierElement::measure(ProposedViewSize proposal) { return modifier_->measure(*this, proposal); }

void ModifierElement::layoutContent(CGSize size) {
    if (!view_) return;
    auto views = viewsOf(content());
    auto secondary = viewsOf(secondaryContent());
    // Later views are drawn on top, so secondary content goes last for an overlay and first for a
    // background.
    if (modifier_->secondaryInFront())
        views.insert(views.end(), secondary.begin(), secondary.end());
    else
        views.insert(views.begin(), secondary.begin(), secondary.end());
    syncSubviews(*view_, views);
    modifier_->layout(*this, size);
}

void ModifierElement::adjustFrame(CGRect& frame) { modifier_->adjustFrame(*this, frame); }

}  // namespace declarative::detail

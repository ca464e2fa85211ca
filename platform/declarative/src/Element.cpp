/*
 * Keeps a lasting tree of elements in step with short-lived view descriptions, then measures and
 * places it. An update reuses the element at a position when the kinds match; otherwise the old
 * one is unmounted and a new one made. Layout asks size for an answer to a proposal, then place
 * sets the view's geometry and lays out the content. The graph's generation numbers tell when
 * cached sizes and a stored animation are out of date.
 */
#include "Element.hpp"

#include <algorithm>
#include <unordered_set>

#include "Graph.hpp"
#include "ui/UIView.hpp"

namespace declarative::detail {

namespace {

// The description of the empty view.
struct EmptyDescription {};

class EmptyElement final : public Element {
public:
    EmptyElement() : Element(typeid(EmptyDescription)) {}
    // Adds nothing, so an empty view takes no place in its container's layout, yet it still holds
    // its position among the child elements.
    void collect(std::vector<LayoutChild>&, const ChildTraits&) override {}

protected:
    void apply(const std::shared_ptr<const ViewDescription>&, UpdateContext&) override {}
};

}  // namespace

// Callers pass closures that capture locals by reference, so the change has to run before this
// returns, animated or not.
void applyAnimated(const std::optional<Animation>& animation, const std::function<void()>& change) {
    if (!animation || !ui::UIView::areAnimationsEnabled()) {
        change();
        return;
    }
    ui::UIView::animate(animation->duration, animation->delay, animation->options(), change);
}

Element::~Element() = default;

void Element::update(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) {
    // Stored before apply, which may already read them through the element, as a composite's
    // properties do with the environment.
    graph_ = &context.graph;
    environment_ = context.environment;
    animation_ = context.animation;
    animationGeneration_ = context.graph.updateGeneration();
    apply(description, context);
}

void Element::updateDirty(Graph&) {}

void Element::unmount(Graph&) {}

void Element::collect(std::vector<LayoutChild>& out, const ChildTraits& traits) {
    out.push_back({this, traits});
}

CGSize Element::size(ProposedViewSize proposal) {
    const unsigned generation = graph_ != nullptr ? graph_->layoutGeneration() : 0;
    // A new layout generation makes earlier answers worthless, so they are dropped on first use.
    if (generation != sizeGeneration_) {
        sizes_.clear();
        sizeGeneration_ = generation;
    }
    for (const auto& [asked, answer] : sizes_) {
        if (asked == proposal) return answer;
    }
    CGSize answer = measure(proposal);
    // With 0 as the first argument, std::max turns a NaN as well as a negative measure into 0.
    answer.width = std::max<CGFloat>(0, answer.width);
    answer.height = std::max<CGFloat>(0, answer.height);
    sizes_.emplace_back(proposal, answer);
    return answer;
}

// Finds the question behind an answer: if a proposal 200 wide was answered with 180 by 40, placing
// at 180 by 40 gives that proposal back. Content is then laid out as it was measured. The newest
// match wins, and without one the size itself is proposed.
ProposedViewSize Element::proposalFor(CGSize size) const {
    const unsigned generation = graph_ != nullptr ? graph_->layoutGeneration() : 0;
    if (generation == sizeGeneration_) {
        for (auto it = sizes_.rbegin(); it != sizes_.rend(); ++it) {
            if (it->second == size) return it->first;
        }
    }
    return ProposedViewSize::of(size);
}

CGSize Element::measure(ProposedViewSize proposal) { return proposal.replacingUnspecifiedDimensions(); }

void Element::place(const CGRect& proposedFrame) {
    CGRect frame = proposedFrame;
    adjustFrame(frame);
    auto view = this->view();
    if (view) {
        // Bounds and centre rather than the frame: the view may carry a transform (effects)
        // and keeps its bounds origin (a scroll view's offset).
        const CGRect bounds{view->bounds().origin, frame.size};
        // A frame at (10, 20) of 100 by 40 has its centre at (60, 40).
        const CGPoint center{frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
        if (view->bounds() != bounds || view->center() != center) {
            // A view shown for the first time appears where it belongs; later moves animate.
            applyAnimated(placed_ ? layoutAnimation() : std::nullopt, [&] {
                view->setBounds(bounds);
                view->setCenter(center);
            });
        }
        placed_ = true;
    }
    // Runs even if the frame is unchanged or there is no view, because the content may have
    // changed.
    layoutContent(frame.size);
}

std::optional<Animation> Element::layoutAnimation() const {
    if (graph_ == nullptr || !graph_->layoutAnimates()) return std::nullopt;
    // The element's own animation counts only if it arrived with the current update; one left from
    // an earlier update gives way to the transaction's.
    if (animationGeneration_ == graph_->updateGeneration() && animation_) return animation_;
    return graph_->transactionAnimation();
}

std::type_index kindOf(const View& view) {
    // A view without a description gets the kind of EmptyElement, so an empty position is reused
    // like any other.
    return view.description() ? view.description()->kind() : std::type_index(typeid(EmptyDescription));
}

std::shared_ptr<Element> makeElement(const View& view, Element* parent, UpdateContext& context) {
    std::shared_ptr<Element> element =
        view.description() ? view.description()->makeElement() : std::make_shared<EmptyElement>();
    // Set before the update, so that the parent is known while the element first applies its
    // description.
    element->parent = parent;
    // What is new has nothing to animate from: it takes its look at once.
    UpdateContext initial{context.graph, context.environment, std::nullopt};
    element->update(view.description(), initial);
    return element;
}

// Matches by position and kind, not by identity. Going from A, B, C to A, C with three different
// kinds keeps A, unmounts B, makes a new C at position 1 and unmounts the old C, whose state is
// lost.
void ChildElements::update(const std::vector<View>& views, Element* parent, UpdateContext& context) {
    std::vector<std::shared_ptr<Element>> next;
    next.reserve(views.size());
    for (std::size_t index = 0; index < views.size(); ++index) {
        const auto& view = views[index];
        if (index < elements_.size() && elements_[index]->kind() == kindOf(view)) {
            elements_[index]->update(view.description(), context);
            next.push_back(elements_[index]);
        } else {
            if (index < elements_.size()) elements_[index]->unmount(context.graph);
            next.push_back(makeElement(view, parent, context));
        }
    }
    for (std::size_t index = views.size(); index < elements_.size(); ++index)
        elements_[index]->unmount(context.graph);
    // The old list is kept until here, so replaced elements are still alive while they are
    // unmounted.
    elements_ = std::move(next);
}

void ChildElements::updateDirty(Graph& graph) {
    for (auto& element : elements_) element->updateDirty(graph);
}

void ChildElements::unmount(Graph& graph) {
    for (auto& element : elements_) element->unmount(graph);
}

void ChildElements::collect(std::vector<LayoutChild>& out, const ChildTraits& traits) const {
    for (const auto& element : elements_) element->collect(out, traits);
}

Element* ChildElements::findScrollTargetLayout() const {
    for (const auto& element : elements_) {
        // Depth first, in order: the earliest match wins.
        if (auto* found = element->findScrollTargetLayout()) return found;
    }
    return nullptr;
}

void ChildElement::update(const View& view, Element* parent, UpdateContext& context) {
    if (element_ && element_->kind() == kindOf(view)) {
        element_->update(view.description(), context);
        return;
    }
    if (element_) element_->unmount(context.graph);
    element_ = makeElement(view, parent, context);
}

void ChildElement::updateDirty(Graph& graph) {
    if (element_) element_->updateDirty(graph);
}

void ChildElement::unmount(Graph& graph) {
    if (element_) element_->unmount(graph);
}

void ChildElement::collect(std::vector<LayoutChild>& out, const ChildTraits& traits) const {
    if (element_) element_->collect(out, traits);
}

// Makes the parent's subviews equal to the list, in order, moving as few as it can. The views must
// be distinct and not null. From A, B, C to C, A: B is removed, C is inserted at 0, and A is then
// already in place.
void syncSubviews(ui::UIView& parent, const std::vector<std::shared_ptr<ui::UIView>>& views) {
    std::unordered_set<const ui::UIView*> wanted;
    for (const auto& view : views) wanted.insert(view.get());
    // Copy: removing changes the list.
    const auto current = parent.subviews();
    for (const auto& view : current) {
        if (!wanted.contains(view.get())) view->removeFromSuperview();
    }
    for (std::size_t index = 0; index < views.size(); ++index) {
        // Fetched anew in each round, as the insertion before it shifts the later positions.
        const auto& subviews = parent.subviews();
        if (index < subviews.size() && subviews[index] == views[index]) continue;
        parent.insertSubview(views[index], index);
    }
}

std::vector<std::shared_ptr<ui::UIView>> viewsOf(const std::vector<LayoutChild>& children) {
    std::vector<std::shared_ptr<ui::UIView>> views;
    views.reserve(children.size());
    for (const auto& child : children) {
        // Elements without a view are skipped, so the result may be shorter than the list of
        // children and its indexes need not match.
        if (auto view = child.element->view()) views.push_back(std::move(view));
    }
    return views;
}

}  // namespace declarative::detail

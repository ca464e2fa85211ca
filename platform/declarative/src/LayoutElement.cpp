/*
 * Lets a caller's Layout object size and place a list of child views. The element keeps the
 * children and collects them into a flat list of subviews whenever the layout is asked to measure
 * or place. The layout answers through LayoutSubview, which forwards to the child elements.
 */
#include "Element.hpp"
#include "Graph.hpp"
#include "PassThroughView.hpp"
#include "declarative/Layout.hpp"

namespace declarative {

CGSize LayoutSubview::sizeThatFits(ProposedViewSize proposal) const { return element_->size(proposal); }

// The anchor is the point of the child that lands on position. A 20 by 10 child with anchor (0.5,
// 0.5) placed at (50, 50) gets the origin (40, 45).
void LayoutSubview::place(CGPoint position, UnitPoint anchor, ProposedViewSize proposal) const {
    const auto size = element_->size(proposal);
    element_->place({{position.x - anchor.x * size.width, position.y - anchor.y * size.height}, size});
}

namespace detail {
namespace {

class LayoutElement;

struct LayoutDescription final : BuiltinDescription<LayoutDescription, LayoutElement> {
    std::shared_ptr<const Layout> layout;
    std::vector<View> children;
};

class LayoutElement final : public Element {
public:
    LayoutElement() : Element(typeid(LayoutDescription)) {}
    std::shared_ptr<ui::UIView> view() const override { return view_; }
    void updateDirty(Graph& graph) override { children_.updateDirty(graph); }
    void unmount(Graph& graph) override { children_.unmount(graph); }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        // Kept because measure and layoutContent reach the layout through it; both need an apply
        // to have run first.
        description_ = std::static_pointer_cast<const LayoutDescription>(description);
        children_.update(description_->children, this, context);
    }
    CGSize measure(ProposedViewSize proposal) override {
        return description_->layout->sizeThatFits(proposal, subviews());
    }
    void layoutContent(CGSize size) override {
        std::vector<LayoutChild> children;
        children_.collect(children, {});
        // The views are attached before the layout places them. A frame adjustment such as
        // IgnoresSafeAreaModifier's does nothing for a view without a superview.
        syncSubviews(*view_, viewsOf(children));
        // The layout works in this view's own coordinates, from a zero origin, with a proposal
        // made from the final size and not the one given to measure.
        description_->layout->placeSubviews({{0, 0}, size}, proposalFor(size), subviews());
    }

private:
    // Collected anew on each call, so groups and identified lists among the children appear as the
    // separate subviews they currently hold.
    LayoutSubviews subviews() const {
        std::vector<LayoutChild> children;
        children_.collect(children, {});
        LayoutSubviews result;
        for (const auto& child : children) result.emplace_back(child.element);
        return result;
    }

    std::shared_ptr<const LayoutDescription> description_;
    std::shared_ptr<ui::UIView> view_ = PassThroughView::make();
    ChildElements children_;
};

}  // namespace
}  // namespace detail

View LayoutView(std::shared_ptr<const Layout> layout, std::vector<View> children) {
    auto description = std::make_shared<detail::LayoutDescription>();
    description->layout = std::move(layout);
    description->children = std::move(children);
    return View(description);
}

}  // namespace declarative

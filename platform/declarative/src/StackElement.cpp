/*
 * Describes and lays out the vertical, horizontal and overlaid stacks, the spacer and the divider.
 * A public function fills a description, and an element takes it in through `apply`, answers size
 * questions in `measure` and places its children in `layoutContent`. One element class serves all
 * three stacks and picks the stack or the overlay routines by whether an axis is set. The
 * arithmetic itself is in StackLayout; the element supplies a newly collected child list both for
 * measuring and for placing.
 */
#include <algorithm>
#include <numeric>

#include "Element.hpp"
#include "Graph.hpp"
#include "PassThroughView.hpp"
#include "StackLayout.hpp"
#include "declarative/Color.hpp"
#include "declarative/Stacks.hpp"
#include "ui/UIColor.hpp"

namespace declarative {

namespace detail {
namespace {

class StackElement;
class SpacerElement;

struct StackDescription final : BuiltinDescription<StackDescription, StackElement> {
    // Nothing: a ZStack.
    std::optional<Axis> axis;
    // A stack with an axis reads just the part that runs across it: horizontal for a vertical
    // stack, vertical for a horizontal one. An overlay uses both.
    Alignment alignment;
    // Nothing: the default spacing (none next to a spacer).
    std::optional<CGFloat> spacing;
    std::vector<View> children;
};

class StackElement final : public Element {
public:
    StackElement() : Element(typeid(StackDescription)) {}
    std::shared_ptr<ui::UIView> view() const override { return view_; }
    void updateDirty(Graph& graph) override { children_.updateDirty(graph); }
    void unmount(Graph& graph) override { children_.unmount(graph); }
    // The stack hands itself on as one child, so its parent lays it out as a unit. The
    // scroll-target mark is remembered here and cleared in the copy passed on, so the mark stays
    // with this stack.
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) override {
        auto own = traits;
        own.isScrollTargetLayout = false;
        out.push_back({this, own});
        isScrollTargetLayout_ = traits.isScrollTargetLayout;
    }
    Element* findScrollTargetLayout() override {
        // A marked stack answers before its children are asked, so the outermost mark wins. The
        // flag is set in `collect`, which has to run first.
        if (isScrollTargetLayout_) return this;
        return children_.findScrollTargetLayout();
    }
    std::vector<LayoutChild> targetChildren() const override { return layoutChildren(); }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        // Stored before the children are updated, because the next line reads the child views from
        // it. `measure` and `layoutContent` dereference it too, so neither may run before the
        // first `apply`.
        description_ = std::static_pointer_cast<const StackDescription>(description);
        children_.update(description_->children, this, context);
    }
    CGSize measure(ProposedViewSize proposal) override {
        auto children = layoutChildren();
        return description_->axis ? stackSize(*description_->axis, description_->spacing, children, proposal)
                                  : overlaySize(children, proposal);
    }
    void layoutContent(CGSize size) override {
        auto children = layoutChildren();
        // The view's subviews are matched to the same child list that is placed below, so both
        // steps work on the same elements.
        syncSubviews(*view_, viewsOf(children));
        if (description_->axis)
            placeStack(*description_->axis, description_->alignment, description_->spacing, children, size,
                       proposalFor(size));
        else
            placeOverlay(description_->alignment, children, size);
    }

private:
    std::vector<LayoutChild> layoutChildren() const {
        std::vector<LayoutChild> children;
        // Starts from empty traits, so what was set on this stack itself is not handed down to its
        // children.
        children_.collect(children, {});
        return children;
    }

    std::shared_ptr<const StackDescription> description_;
    std::shared_ptr<ui::UIView> view_ = PassThroughView::make();
    ChildElements children_;
    bool isScrollTargetLayout_ = false;
};

struct SpacerDescription final : BuiltinDescription<SpacerDescription, SpacerElement> {
    // Nothing means 8 along the axis inside a stack, but 0 where the spacer measures itself.
    std::optional<CGFloat> minLength;
};

class SpacerElement final : public Element {
public:
    SpacerElement() : Element(typeid(SpacerDescription)) { view_->isUserInteractionEnabled = false; }
    std::shared_ptr<ui::UIView> view() const override { return view_; }
    // Stack layout checks this and works out a spacer's length itself; `measure` below serves the
    // other containers, such as an overlay.
    bool isSpacer() const override { return true; }
    std::optional<CGFloat> spacerMinLength() const override { return minLength_; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext&) override {
        minLength_ = static_cast<const SpacerDescription&>(description.operator*()).minLength;
    }
    // Outside a stack a spacer takes what it is offered along both axes.
    CGSize measure(ProposedViewSize proposal) override {
        // With a minimum of 20, an offer of 300 by nothing gives 300 by 20. An infinite offer also
        // falls back to the minimum, since an infinite size could not be placed.
        auto size = proposal.replacingUnspecifiedDimensions({minLength_.value_or(0), minLength_.value_or(0)});
        if (std::isinf(size.width)) size.width = minLength_.value_or(0);
        if (std::isinf(size.height)) size.height = minLength_.value_or(0);
        return size;
    }

private:
    std::shared_ptr<ui::UIView> view_ = ui::UIView::make();
    std::optional<CGFloat> minLength_;
};

View stack(std::optional<Axis> axis, Alignment alignment, std::optional<CGFloat> spacing,
           std::vector<View> children) {
    auto description = std::make_shared<StackDescription>();
    description->axis = axis;
    description->alignment = alignment;
    // Negative spacing is raised to 0. Nothing stays nothing, so that the gap can still be chosen
    // for each pair of neighbours.
    if (spacing) description->spacing = std::max<CGFloat>(0, *spacing);
    description->children = std::move(children);
    return View(description);
}

}  // namespace
}  // namespace detail

View VStack(std::vector<View> children) {
    return VStack(HorizontalAlignment::center, std::nullopt, std::move(children));
}
View VStack(CGFloat spacing, std::vector<View> children) {
    return VStack(HorizontalAlignment::center, spacing, std::move(children));
}
View VStack(HorizontalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> children) {
    return detail::stack(Axis::vertical, {alignment, VerticalAlignment::center}, spacing,
                         std::move(children));
}
View HStack(std::vector<View> children) {
    return HStack(VerticalAlignment::center, std::nullopt, std::move(children));
}
View HStack(CGFloat spacing, std::vector<View> children) {
    return HStack(VerticalAlignment::center, spacing, std::move(children));
}
View HStack(VerticalAlignment alignment, std::optional<CGFloat> spacing, std::vector<View> children) {
    return detail::stack(Axis::horizontal, {HorizontalAlignment::center, alignment}, spacing,
                         std::move(children));
}
View ZStack(std::vector<View> children) { return ZStack(Alignment::center(), std::move(children)); }
View ZStack(Alignment alignment, std::vector<View> children) {
    // The 0 has no effect: without an axis the element takes the overlay path, which reads no
    // spacing.
    return detail::stack(std::nullopt, alignment, 0, std::move(children));
}

View Spacer(std::optional<CGFloat> minLength) {
    auto description = std::make_shared<detail::SpacerDescription>();
    // A negative minimum becomes 0, which differs from nothing: 0 lets the spacer vanish in a
    // stack, nothing keeps it at 8 or more.
    if (minLength) description->minLength = std::max<CGFloat>(0, *minLength);
    return View(description);
}

View Divider() {
    // A hairline that spans the stack across (its height fixed, its width flexible).
    return Color(ui::UIColor::separator()).frame(FlexibleFrame{.minHeight = 0.5, .maxHeight = 0.5});
}

}  // namespace declarative

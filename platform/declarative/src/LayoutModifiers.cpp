/*
 * Implements the view modifiers that change size, position or layout traits. Each View method
 * fills in a modifier and wraps the view with it through View::modified. In layout, a modifier's
 * measure turns the outer proposal into one for the content and the content's answer into its own
 * size; layout then places the content within the size finally given. Measure and layout of one
 * modifier have to agree on how they treat the content, or it would be placed at a size it was not
 * measured for.
 */
#include <algorithm>
#include <cmath>

#include "Graph.hpp"
#include "Modifier.hpp"
#include "SafeArea.hpp"
#include "ScrollConfiguration.hpp"
#include "declarative/View.hpp"

namespace declarative {

namespace detail {
namespace {

// Takes padding off a proposed length. Unspecified and infinite lengths keep their meaning, and
// the rest stop at zero: 100 less 32 is 68, 20 less 32 is 0.
std::optional<CGFloat> inset(std::optional<CGFloat> length, CGFloat by) {
    if (!length) return std::nullopt;
    if (std::isinf(*length)) return length;
    return std::max<CGFloat>(0, *length - by);
}

struct PaddingModifier final : ModifierOf<PaddingModifier> {
    EdgeInsets insets;
    bool hasView() const override { return true; }
    // With 16 on each side and a proposed width of 100, the content is offered 68; if it takes 50,
    // the result is 82. The insets are added back in full, so a narrow proposal can be exceeded:
    // offered 20, even empty content yields 32.
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        const auto content = element.measureContent(
            {inset(proposal.width, insets.horizontal()), inset(proposal.height, insets.vertical())});
        return {content.width + insets.horizontal(), content.height + insets.vertical()};
    }
    void layout(ModifierElement& element, CGSize size) const override {
        // The size given may be smaller than the insets, so the content's lengths stop at zero
        // instead of turning negative.
        element.placeContent({{insets.leading, insets.top},
                              {std::max<CGFloat>(0, size.width - insets.horizontal()),
                               std::max<CGFloat>(0, size.height - insets.vertical())}});
    }
};

struct FixedFrameModifier final : ModifierOf<FixedFrameModifier> {
    FixedFrame frame;
    bool hasView() const override { return true; }
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        // A fixed length replaces the proposal on its axis and an open axis passes it through. A
        // width of 100 alone, offered 300 by 200, proposes 100 by 200 and reports 100 by the
        // content's height.
        const ProposedViewSize inner{frame.width ? frame.width : proposal.width,
                                     frame.height ? frame.height : proposal.height};
        const auto content = element.measureContent(inner);
        return {frame.width.value_or(content.width), frame.height.value_or(content.height)};
    }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size}, frame.alignment);
    }
};

// One axis of a flexible frame: the proposal clamped between the bounds, missing bounds taken
// from the content's size.
CGFloat flexibleLength(std::optional<CGFloat> proposed, std::optional<CGFloat> minimum,
                       std::optional<CGFloat> ideal, std::optional<CGFloat> maximum, CGFloat content) {
    // Without a maximum the upper bound is the larger of content and minimum, and without a
    // minimum the lower bound is the content, capped by the upper. For content of 60 offered 300,
    // a lone minimum of 100 gives 100, while a lone infinite maximum gives 300. With neither bound
    // the result is the content's length.
    const CGFloat high = maximum.value_or(std::max(content, minimum.value_or(content)));
    const CGFloat low = minimum.value_or(std::min(content, high));
    const CGFloat base = proposed ? *proposed : ideal.value_or(content);
    // std::clamp requires low not to exceed high. Raising the upper bound to low keeps that true
    // when the minimum is above the maximum, and the minimum wins.
    return std::clamp(base, low, std::max(low, high));
}

// The proposal handed to the content. The minimum is applied last so that it wins here as in
// flexibleLength: with bounds 50 and 200, 300 becomes 200 and 20 becomes 50. An unspecified
// proposal becomes the ideal length, which may be unspecified too.
std::optional<CGFloat> flexibleProposal(std::optional<CGFloat> proposed, std::optional<CGFloat> minimum,
                                        std::optional<CGFloat> ideal, std::optional<CGFloat> maximum) {
    if (!proposed) return ideal;
    CGFloat length = *proposed;
    if (maximum) length = std::min(length, *maximum);
    if (minimum) length = std::max(length, *minimum);
    return length;
}

struct FlexibleFrameModifier final : ModifierOf<FlexibleFrameModifier> {
    FlexibleFrame frame;
    bool hasView() const override { return true; }
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        const ProposedViewSize inner{
            flexibleProposal(proposal.width, frame.minWidth, frame.idealWidth, frame.maxWidth),
            flexibleProposal(proposal.height, frame.minHeight, frame.idealHeight, frame.maxHeight)};
        const auto content = element.measureContent(inner);
        // The frame's own size starts from the original proposal, not from the clamped one given
        // to the content.
        return {
            flexibleLength(proposal.width, frame.minWidth, frame.idealWidth, frame.maxWidth, content.width),
            flexibleLength(proposal.height, frame.minHeight, frame.idealHeight, frame.maxHeight,
                           content.height)};
    }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size}, frame.alignment);
    }
};

struct OffsetModifier final : ModifierOf<OffsetModifier> {
    CGFloat x = 0;
    CGFloat y = 0;
    bool hasView() const override { return true; }
    // Only the placement moves. Measure isn't overridden, so x and y play no part in the size
    // worked out here.
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{x, y}, size});
    }
};

struct AspectRatioModifier final : ModifierOf<AspectRatioModifier> {
    std::optional<CGFloat> ratio;
    ContentMode mode = ContentMode::fit;
    bool hasView() const override { return true; }

    // The size to propose to the content. Without a given ratio it is taken from the content's
    // ideal size, and a ratio that is zero, negative or not finite falls back to measuring the
    // content with the plain proposal.
    CGSize target(ModifierElement& element, ProposedViewSize proposal) const {
        CGFloat r = 0;
        if (ratio) {
            r = *ratio;
        } else {
            const auto ideal = element.measureContent({});
            r = ideal.height > 0 ? ideal.width / ideal.height : 0;
        }
        if (r <= 0 || !std::isfinite(r)) return element.measureContent(proposal);
        // An infinite length can't limit anything, so it is treated like a missing one.
        const bool hasWidth = proposal.width && std::isfinite(*proposal.width);
        const bool hasHeight = proposal.height && std::isfinite(*proposal.height);
        if (hasWidth && hasHeight) {
            const CGFloat w = *proposal.width, h = *proposal.height;
            // Fit takes the side that runs out first, fill the other one. For ratio 2 in 300 by
            // 200, the full width needs a height of 150, which is within 200: fit gives 300 by 150
            // and fill 400 by 200.
            const bool widthLimits = (w / r <= h) == (mode == ContentMode::fit);
            return widthLimits ? CGSize{w, w / r} : CGSize{h * r, h};
        }
        if (hasWidth) return {*proposal.width, *proposal.width / r};
        if (hasHeight) return {*proposal.height * r, *proposal.height};
        const auto ideal = element.measureContent({});
        return {ideal.width, ideal.width / r};
    }
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        // The target is only a proposal: the size reported is what the content makes of it.
        return element.measureContent(ProposedViewSize::of(target(element, proposal)));
    }
};

struct ContainerRelativeFrameModifier final : ModifierOf<ContainerRelativeFrameModifier> {
    AxisSet axes = AxisSet::horizontal;
    Alignment alignment;
    bool hasView() const override { return true; }
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        std::optional<CGSize> container;
        // The search starts at the parent and stops at the nearest ancestor that reports a
        // container size. The host's safe area is used only when none does.
        for (Element* ancestor = element.parent; ancestor != nullptr && !container;
             ancestor = ancestor->parent) {
            container = ancestor->containerSize();
        }
        if (!container && element.graph() != nullptr) container = element.graph()->safeRect().size;
        // No container and no graph: the modifier then has no effect on measuring.
        if (!container) return element.measureContent(proposal);
        ProposedViewSize inner = proposal;
        if (contains(axes, Axis::horizontal)) inner.width = container->width;
        if (contains(axes, Axis::vertical)) inner.height = container->height;
        const auto content = element.measureContent(inner);
        // A chosen axis reports the container's length even if the content came out smaller;
        // layout aligns the content in what is left over. The other axis keeps the content's
        // length.
        return {contains(axes, Axis::horizontal) ? container->width : content.width,
                contains(axes, Axis::vertical) ? container->height : content.height};
    }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size}, alignment);
    }
};

struct IgnoresSafeAreaModifier final : ModifierOf<IgnoresSafeAreaModifier> {
    EdgeSet edges = EdgeSet::all;
    bool hasView() const override { return true; }
    // Changes the frame after the size has been settled, so measuring doesn't see the extension.
    // The frame stays as it is without a view, a superview or a graph, and inside scroll content.
    void adjustFrame(ModifierElement& element, CGRect& frame) const override {
        auto view = element.view();
        auto superview = view ? view->superview() : nullptr;
        if (!superview || element.graph() == nullptr || insideScrollContent(element)) return;
        frame = extendingIntoUnsafeArea(*element.graph(), *superview, frame, edges);
    }
};

struct FixedSizeModifier final : ModifierOf<FixedSizeModifier> {
    bool horizontal = true;
    bool vertical = true;
    bool hasView() const override { return true; }
    // Dropping a length asks the content for its ideal one on that axis. With both flags false the
    // proposal passes unchanged.
    ProposedViewSize inner(ProposedViewSize proposal) const {
        if (horizontal) proposal.width.reset();
        if (vertical) proposal.height.reset();
        return proposal;
    }
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        return element.measureContent(inner(proposal));
    }
    void layout(ModifierElement& element, CGSize size) const override {
        for (const auto& child : element.content()) {
            // Measured again with the same axes dropped as in measure, so the content keeps its
            // ideal length even where the size given here is different, and is centered in that
            // size.
            const auto childSize = child.element->size(inner(ProposedViewSize::of(size)));
            child.element->place({Alignment::center().place(childSize, {{0, 0}, size}), childSize});
        }
    }
};

// Padding of the safe area: a scroll view or list below takes it as content margins; any
// other content is padded.
struct SafeAreaPaddingModifier final : ModifierOf<SafeAreaPaddingModifier> {
    EdgeInsets insets;
    bool hasView() const override { return true; }
    void transformEnvironment(EnvironmentValues& values) const override {
        auto configuration = values.get<ScrollConfigurationKey>();
        auto& p = configuration.safeAreaPadding;
        // Adds to what is already in the environment, so nested paddings accumulate: a top of 10
        // outside and 5 inside reach the content as 15.
        p = {p.top + insets.top, p.leading + insets.leading, p.bottom + insets.bottom,
             p.trailing + insets.trailing};
        values.set<ScrollConfigurationKey>(std::move(configuration));
    }
    // True only for a single child that takes the padding itself. Measure and layout both ask
    // this, so that the insets are not applied a second time around such a child.
    static bool passesThrough(const ModifierElement& element) {
        const auto content = element.content();
        return content.size() == 1 && content.front().element->takesSafeAreaPadding();
    }
    CGSize measure(ModifierElement& element, ProposedViewSize proposal) const override {
        if (passesThrough(element)) return element.measureContent(proposal);
        const auto content = element.measureContent(
            {inset(proposal.width, insets.horizontal()), inset(proposal.height, insets.vertical())});
        return {content.width + insets.horizontal(), content.height + insets.vertical()};
    }
    void layout(ModifierElement& element, CGSize size) const override {
        if (passesThrough(element)) return element.placeContent({{0, 0}, size});
        element.placeContent({{insets.leading, insets.top},
                              {std::max<CGFloat>(0, size.width - insets.horizontal()),
                               std::max<CGFloat>(0, size.height - insets.vertical())}});
    }
};

struct LayoutPriorityModifier final : ModifierOf<LayoutPriorityModifier> {
    double priority = 0;
    void transformTraits(ChildTraits& traits, const ModifierElement&) const override {
        // Assigns the priority and does not add to one already in the traits.
        traits.layoutPriority = priority;
    }
};

template <class M>
View with(const View& content, std::shared_ptr<M> modifier) {
    return content.modified(std::move(modifier));
}

}  // namespace
}  // namespace detail

// Wraps a copy of this view, so a later call in a chain is the outer one. Padding of 10 followed
// by a frame 100 wide is 100 wide in all and offers the content 80; the frame first and then the
// padding comes to 120.
View View::modified(std::shared_ptr<const detail::ModifierDescription> modifier) const {
    auto description = std::make_shared<detail::ModifiedDescription>();
    description->content = *this;
    description->modifier = std::move(modifier);
    return View(std::move(description));
}

View View::padding(CGFloat length) const { return padding(EdgeSet::all, length); }
View View::padding(EdgeSet edges, CGFloat length) const { return padding(EdgeInsets::on(edges, length)); }
View View::padding(EdgeInsets insets) const {
    auto modifier = std::make_shared<detail::PaddingModifier>();
    modifier->insets = insets;
    return detail::with(*this, modifier);
}

View View::frame(const FixedFrame& frame) const {
    auto modifier = std::make_shared<detail::FixedFrameModifier>();
    modifier->frame = frame;
    // Negative lengths mean nothing sensible: they count as zero.
    if (modifier->frame.width) modifier->frame.width = std::max<CGFloat>(0, *modifier->frame.width);
    if (modifier->frame.height) modifier->frame.height = std::max<CGFloat>(0, *modifier->frame.height);
    return detail::with(*this, modifier);
}

// The bounds are stored as given; one that contradicts another is settled when measuring.
View View::frame(const FlexibleFrame& frame) const {
    auto modifier = std::make_shared<detail::FlexibleFrameModifier>();
    modifier->frame = frame;
    return detail::with(*this, modifier);
}

View View::offset(CGFloat x, CGFloat y) const {
    auto modifier = std::make_shared<detail::OffsetModifier>();
    modifier->x = x;
    modifier->y = y;
    return detail::with(*this, modifier);
}

// Without a ratio the content's own ideal proportions are used, worked out at each measuring.
View View::aspectRatio(std::optional<CGFloat> ratio, ContentMode mode) const {
    auto modifier = std::make_shared<detail::AspectRatioModifier>();
    modifier->ratio = ratio;
    modifier->mode = mode;
    return detail::with(*this, modifier);
}

View View::containerRelativeFrame(AxisSet axes, Alignment alignment) const {
    auto modifier = std::make_shared<detail::ContainerRelativeFrameModifier>();
    modifier->axes = axes;
    modifier->alignment = alignment;
    return detail::with(*this, modifier);
}

View View::ignoresSafeArea(EdgeSet edges) const {
    auto modifier = std::make_shared<detail::IgnoresSafeAreaModifier>();
    modifier->edges = edges;
    return detail::with(*this, modifier);
}

View View::safeAreaPadding(EdgeSet edges, CGFloat length) const {
    return safeAreaPadding(EdgeInsets::on(edges, length));
}
View View::safeAreaPadding(EdgeInsets insets) const {
    auto modifier = std::make_shared<detail::SafeAreaPaddingModifier>();
    modifier->insets = insets;
    return detail::with(*this, modifier);
}

View View::fixedSize(bool horizontal, bool vertical) const {
    auto modifier = std::make_shared<detail::FixedSizeModifier>();
    modifier->horizontal = horizontal;
    modifier->vertical = vertical;
    return detail::with(*this, modifier);
}

View View::layoutPriority(double priority) const {
    auto modifier = std::make_shared<detail::LayoutPriorityModifier>();
    modifier->priority = priority;
    return detail::with(*this, modifier);
}

}  // namespace declarative

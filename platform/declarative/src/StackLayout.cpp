/*
 * Computes sizes and frames for children in a row or column, and for children on top of one
 * another. `allocateStack` is the core: `stackSize` adds up its result and `placeStack` turns it
 * into frames. No result is kept between calls, so measured and placed sizes agree when both calls
 * get the same children, spacing and an equivalent proposal. A view may be asked for its size
 * several times in one pass, with different offers.
 */
#include "StackLayout.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "declarative/Stacks.hpp"

namespace declarative::detail {

namespace {

// Main is the length along the stack and cross the length across it. These helpers let the sharing
// below be written once for both axes.
CGFloat mainOf(Axis axis, CGSize size) { return axis == Axis::horizontal ? size.width : size.height; }
CGFloat crossOf(Axis axis, CGSize size) { return axis == Axis::horizontal ? size.height : size.width; }
CGSize sizeOf(Axis axis, CGFloat main, CGFloat cross) {
    return axis == Axis::horizontal ? CGSize{main, cross} : CGSize{cross, main};
}
ProposedViewSize proposalOf(Axis axis, std::optional<CGFloat> main, std::optional<CGFloat> cross) {
    return axis == Axis::horizontal ? ProposedViewSize{main, cross} : ProposedViewSize{cross, main};
}

// The default minimum length of a spacer inside a stack.
constexpr CGFloat spacerDefaultLength = 8;

CGFloat spacerMinimum(const Element& spacer) {
    return spacer.spacerMinLength().value_or(spacerDefaultLength);
}

// Gives one gap per pair of neighbours, so the list is one shorter than the children and empty for
// none or one. For view, spacer, view the default is 0 and 0; an explicit spacing of 10 gives 10
// and 10, next to the spacer too.
std::vector<CGFloat> gaps(std::optional<CGFloat> spacing, const std::vector<LayoutChild>& children) {
    std::vector<CGFloat> result;
    for (std::size_t index = 1; index < children.size(); ++index) {
        if (spacing)
            result.push_back(*spacing);
        else if (children[index - 1].element->isSpacer() || children[index].element->isSpacer())
            result.push_back(0);
        else
            result.push_back(defaultStackSpacing);
    }
    return result;
}

CGSize childSize(Axis axis, const LayoutChild& child, std::optional<CGFloat> main,
                 std::optional<CGFloat> cross) {
    auto& element = *child.element;
    if (element.isSpacer()) {
        // A spacer is sized without being measured, and is 0 across so that it never widens the
        // stack. With a minimum of 8, an offer of 5 gives 8 and an offer of 40 gives 40; no offer
        // or an infinite one gives 8.
        const CGFloat minimum = spacerMinimum(element);
        CGFloat length = main ? *main : minimum;
        if (std::isinf(length)) length = minimum;
        return sizeOf(axis, std::max(minimum, length), 0);
    }
    return element.size(proposalOf(axis, main, cross));
}

}  // namespace

// Returns the sizes in child order, although they are worked out in order of priority and
// flexibility. Example: 100 along the axis, a gap of 8, a view fixed at 20 and one that fills its
// offer. Of the 92 left, the fixed view is offered 46 and takes 20, then the other is offered and
// takes 72.
std::vector<CGSize> allocateStack(Axis axis, std::optional<CGFloat> spacing,
                                  const std::vector<LayoutChild>& children, ProposedViewSize proposal) {
    const auto count = children.size();
    std::vector<CGSize> sizes(count);
    if (count == 0) return sizes;
    const auto main = proposal.along(axis);
    const auto cross = proposal.along(axis == Axis::horizontal ? Axis::vertical : Axis::horizontal);
    // Without a finite length there is nothing to share out, so each child gets the proposal as it
    // stands.
    if (!main || std::isinf(*main)) {
        for (std::size_t index = 0; index < count; ++index)
            sizes[index] = childSize(axis, children[index], main, cross);
        return sizes;
    }
    const auto gapLengths = gaps(spacing, children);
    // Goes below zero when the gaps alone exceed the length; the shares below are then held at 0.
    CGFloat remaining = *main - std::accumulate(gapLengths.begin(), gapLengths.end(), CGFloat(0));

    // Flexibility: how much a child's length can vary between the least and the most offered.
    struct Entry {
        std::size_t index;
        double priority;
        CGFloat flexibility;
    };
    std::vector<Entry> order;
    for (std::size_t index = 0; index < count; ++index) {
        const auto& child = children[index];
        CGFloat flexibility = 0;
        if (child.element->isSpacer()) {
            flexibility = infinity;
        } else {
            // A view that can go from 30 to 120 has a flexibility of 90, one of fixed length has
            // 0.
            const CGFloat least = mainOf(axis, child.element->size(proposalOf(axis, 0, cross)));
            const CGFloat most = mainOf(axis, child.element->size(proposalOf(axis, infinity, cross)));
            flexibility = most - least;
        }
        order.push_back({index, child.traits.layoutPriority, flexibility});
    }
    // Priority decides first, flexibility just between equals, and the stable sort keeps child
    // order on a tie. Within a priority the rigid children settle early, so what they leave unused
    // enlarges the later shares.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        if (a.priority != b.priority) return a.priority > b.priority;
        return a.flexibility < b.flexibility;
    });
    // Higher priorities are offered the space the lower ones need at least; spacers come last
    // and share what the views leave, their minimum lengths kept for them meanwhile.
    for (std::size_t position = 0; position < order.size(); ++position) {
        const auto& entry = order[position];
        const bool isSpacer = children[entry.index].element->isSpacer();
        CGFloat reserved = 0;
        std::size_t peers = 0;
        // Starts at the entry itself, so it counts as its own peer. Peers share equally; other
        // children still to be sized have their least length set aside. With 100 left and one
        // lower-priority view that needs 30, a lone higher-priority view is offered 70.
        for (std::size_t later = position; later < order.size(); ++later) {
            const auto& child = children[order[later].index];
            const bool laterIsSpacer = child.element->isSpacer();
            const bool peer = order[later].priority == entry.priority && laterIsSpacer == isSpacer;
            if (peer) {
                ++peers;
            } else if (later > position) {
                reserved += laterIsSpacer ? spacerMinimum(*child.element)
                                          : mainOf(axis, child.element->size(proposalOf(axis, 0, cross)));
            }
        }
        const CGFloat share =
            std::max<CGFloat>(0, (remaining - reserved) / CGFloat(std::max<std::size_t>(peers, 1)));
        sizes[entry.index] = childSize(axis, children[entry.index], share, cross);
        // Takes off the length the child really has, not its share. A child may answer with more
        // than it was offered, so the total can exceed the proposal.
        remaining -= mainOf(axis, sizes[entry.index]);
    }
    return sizes;
}

CGSize stackSize(Axis axis, std::optional<CGFloat> spacing, const std::vector<LayoutChild>& children,
                 ProposedViewSize proposal) {
    const auto sizes = allocateStack(axis, spacing, children, proposal);
    const auto gapLengths = gaps(spacing, children);
    CGFloat main = std::accumulate(gapLengths.begin(), gapLengths.end(), CGFloat(0));
    CGFloat cross = 0;
    for (const auto& size : sizes) {
        main += mainOf(axis, size);
        cross = std::max(cross, crossOf(axis, size));
    }
    // The result can be smaller or larger than the proposal, and is 0 by 0 without children.
    return sizeOf(axis, main, cross);
}

void placeStack(Axis axis, Alignment alignment, std::optional<CGFloat> spacing,
                const std::vector<LayoutChild>& children, CGSize size, ProposedViewSize proposal) {
    // Allocates afresh from the proposal; `size` serves just to align the children across the
    // axis.
    const auto sizes = allocateStack(axis, spacing, children, proposal);
    const auto gapLengths = gaps(spacing, children);
    CGFloat position = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const auto childSize = sizes[index];
        CGRect frame;
        if (axis == Axis::vertical) {
            frame = {{aligned(alignment.horizontal, childSize.width, 0, size.width), position}, childSize};
        } else {
            frame = {{position, aligned(alignment.vertical, childSize.height, 0, size.height)}, childSize};
        }
        children[index].element->place(frame);
        // Lengths of 20 and 72 with a gap of 8 start at 0 and 28. The last child has no gap after
        // it, hence the index check.
        position += mainOf(axis, childSize) + (index < gapLengths.size() ? gapLengths[index] : 0);
    }
}

CGSize overlaySize(const std::vector<LayoutChild>& children, ProposedViewSize proposal) {
    CGSize result{0, 0};
    for (const auto& child : children) {
        const auto size = child.element->size(proposal);
        // Width and height may come from different children: 100 by 20 and 40 by 60 give 100 by
        // 60.
        result.width = std::max(result.width, size.width);
        result.height = std::max(result.height, size.height);
    }
    return result;
}

void placeOverlay(Alignment alignment, const std::vector<LayoutChild>& children, CGSize size) {
    for (const auto& child : children) {
        // Children are measured again with the final size as their offer, so a flexible child can
        // fill the whole even if it measured smaller before.
        const auto childSize = child.element->size(ProposedViewSize::of(size));
        child.element->place({alignment.place(childSize, {{0, 0}, size}), childSize});
    }
}

}  // namespace declarative::detail

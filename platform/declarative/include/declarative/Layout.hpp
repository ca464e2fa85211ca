#pragma once

#include <memory>
#include <vector>

#include "declarative/View.hpp"

namespace declarative {

namespace detail {
class Element;
}

// One child of a custom layout: measured with a proposal, placed once per layout pass.
class LayoutSubview {
public:
    explicit LayoutSubview(detail::Element* element) : element_(element) {}
    CGSize sizeThatFits(ProposedViewSize proposal) const;
    // Places the child with `anchor` (a unit point of the child) at `position`, at the size it
    // chooses for `proposal`.
    void place(CGPoint position, UnitPoint anchor, ProposedViewSize proposal) const;

private:
    detail::Element* element_;
};

using LayoutSubviews = std::vector<LayoutSubview>;

// A container's own arrangement of its children (the platform's layout protocol): its size
// for a proposal, and where each child goes within the bounds it was given.
class Layout {
public:
    virtual ~Layout() = default;
    virtual CGSize sizeThatFits(ProposedViewSize proposal, const LayoutSubviews& subviews) const = 0;
    virtual void placeSubviews(const CGRect& bounds, ProposedViewSize proposal,
                               const LayoutSubviews& subviews) const = 0;
};

// `children` arranged by `layout`.
View LayoutView(std::shared_ptr<const Layout> layout, std::vector<View> children);

}  // namespace declarative

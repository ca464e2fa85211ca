/*
 * Hosts content in a platform scroll view and ties it to scroll targets, a position binding and
 * the safe area. An update stores the configuration and notes a requested position; layout turns
 * the margins and the overlap with the unsafe area into content insets, places the content, and
 * only then scrolls to the noted position. In the other direction the delegate forwards scrolls to
 * registered observers, picks the resting target when a drag ends, and reports the target at rest
 * to the binding. The id last reached or reported is remembered, so the two directions don't
 * answer each other.
 */
#include <algorithm>
#include <cmath>

#include "Element.hpp"
#include "Graph.hpp"
#include "PassThroughView.hpp"
#include "SafeArea.hpp"
#include "ScrollConfiguration.hpp"
#include "declarative/ScrollView.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIScrollViewDelegate.hpp"

namespace declarative {

namespace detail {
namespace {

class ScrollViewElement;

struct ScrollViewDescription final : BuiltinDescription<ScrollViewDescription, ScrollViewElement> {
    AxisSet axes = AxisSet::vertical;
    bool showsIndicators = true;
    View content;
};

// Where scrolling comes to rest along `axis` for view-aligned scrolling: the target edge
// nearest the proposed rest, at most one target away from where the drag began.
CGFloat alignedRest(const std::vector<CGFloat>& positions, CGFloat start, CGFloat proposed,
                    CGFloat velocity) {
    // The positions must be ascending, because an index one higher or lower is taken as the
    // neighbouring target. With 0, 100, 200 and 300, a drag from 0 proposed to rest at 280 has its
    // nearest index 3 cut to 1 and ends at 100. Without targets the proposed rest stands.
    if (positions.empty()) return proposed;
    auto nearest = [&](CGFloat to) {
        std::size_t best = 0;
        for (std::size_t index = 1; index < positions.size(); ++index) {
            if (std::abs(positions[index] - to) < std::abs(positions[best] - to)) best = index;
        }
        return best;
    };
    const std::size_t from = nearest(start);
    std::size_t index = nearest(proposed);
    // A flick moves on even when the rest would round back.
    if (index == from && std::abs(velocity) > 0.3) {
        // From 0 with velocity 0.5 and a proposed rest of 20, the nearest target is still 0, and
        // this moves on to 100. Past the first or last target there is no further one, so the
        // index stays.
        if (velocity > 0 && from + 1 < positions.size()) index = from + 1;
        if (velocity < 0 && from > 0) index = from - 1;
    }
    if (index > from + 1) index = from + 1;
    if (from > 0 && index < from - 1) index = from - 1;
    return positions[index];
}

class ScrollDelegate final : public ui::UIScrollViewDelegate {
public:
    explicit ScrollDelegate(ScrollViewElement& element) : element_(element) {}
    void scrollViewWillBeginDragging(ui::UIScrollView& scrollView) override {
        dragStart_ = scrollView.contentOffset();
    }
    void scrollViewDidScroll(ui::UIScrollView&) override;
    void scrollViewWillEndDragging(ui::UIScrollView& scrollView, CGPoint velocity, CGPoint& target) override;
    void scrollViewDidEndDragging(ui::UIScrollView&, bool willDecelerate) override {
        // With deceleration ahead the offset isn't final yet; the rest is then reported when
        // decelerating ends.
        if (!willDecelerate) restingChanged();
    }
    void scrollViewDidEndDecelerating(ui::UIScrollView&) override { restingChanged(); }
    void scrollViewDidEndScrollingAnimation(ui::UIScrollView&) override { restingChanged(); }

private:
    void restingChanged();
    ScrollViewElement& element_;
    CGPoint dragStart_;
};

class ScrollViewElement final : public Element {
public:
    ScrollViewElement() : Element(typeid(ScrollViewDescription)) {
        scrollView_->addSubview(contentView_);
        scrollView_->delegate = delegate_;
        // The insets are worked out in applyInsets, so the platform's own adjustment would count
        // the safe area twice.
        scrollView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    }
    std::shared_ptr<ui::UIView> view() const override { return scrollView_; }
    void updateDirty(Graph& graph) override { content_.updateDirty(graph); }
    void unmount(Graph& graph) override { content_.unmount(graph); }
    bool takesSafeAreaPadding() const override { return true; }
    void addScrollObserver(std::weak_ptr<std::function<void()>> observer) override {
        for (const auto& existing : observers_) {
            // Weak pointers have no equality; when neither orders before the other they share an
            // owner, so registering an observer again adds nothing.
            if (!existing.owner_before(observer) && !observer.owner_before(existing)) return;
        }
        observers_.push_back(std::move(observer));
    }
    void didScroll() {
        std::erase_if(observers_, [](const auto& observer) { return observer.expired(); });
        // An observer that leads to another one being added would invalidate iterators into
        // `observers_`, so a copy is walked.
        const auto observers = observers_;
        for (const auto& observer : observers) {
            if (auto strong = observer.lock()) (*strong)();
        }
    }
    std::optional<CGSize> containerSize() const override {
        const auto size = scrollView_->bounds().size;
        const auto& m = margins();
        const auto& u = underSafeArea_;
        return CGSize{std::max<CGFloat>(0, size.width - m.horizontal() - u.horizontal()),
                      std::max<CGFloat>(0, size.height - m.vertical() - u.vertical())};
    }

    Axis axis() const {
        return contains(description_->axes, Axis::vertical) ? Axis::vertical : Axis::horizontal;
    }
    const ScrollConfiguration& configuration() const { return configuration_; }
    ui::UIScrollView& scrollView() const { return *scrollView_; }

    // The scroll targets and their leading edges in content coordinates, as offsets.
    std::vector<std::pair<CGFloat, std::optional<AnyHashable>>> targets() const {
        // Prefers the children of a scroll target layout found in the content, and without one
        // takes the children collected from the content itself. The order is that of the children,
        // not of their edges.
        std::vector<LayoutChild> children;
        if (auto* layout = content_.findScrollTargetLayout())
            children = layout->targetChildren();
        else
            content_.collect(children, {});
        std::vector<std::pair<CGFloat, std::optional<AnyHashable>>> result;
        const auto inset = scrollView_->contentInset();
        for (const auto& child : children) {
            auto view = child.element->view();
            if (!view) continue;
            const auto frame = view->convert(view->bounds(), contentView_.get());
            // The offset that brings the child's edge to the start of the inset area: an edge at
            // 300 with a top inset of 50 needs offset 250.
            const CGFloat edge =
                axis() == Axis::horizontal ? frame.minX() - inset.left : frame.minY() - inset.top;
            result.emplace_back(edge, child.traits.id);
        }
        return result;
    }

    void restingChanged() {
        if (!configuration_.position) return;
        const auto offset = scrollView_->contentOffset();
        const CGFloat at = axis() == Axis::horizontal ? offset.x : offset.y;
        std::optional<AnyHashable> best;
        CGFloat distance = infinity;
        for (const auto& [edge, id] : targets()) {
            // A target without an id can't be named in the binding, so it is passed over; at equal
            // distance the first one stays.
            if (!id) continue;
            if (std::abs(edge - at) < distance) {
                distance = std::abs(edge - at);
                best = id;
            }
        }
        if (best && !(lastPosition_ && *lastPosition_ == *best)) {
            // Remembered before the write, so an update caused by the binding reads back the same
            // id and schedules no scroll.
            lastPosition_ = best;
            configuration_.position->set(best);
        }
    }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        description_ = std::static_pointer_cast<const ScrollViewDescription>(description);
        configuration_ = context.environment.get<ScrollConfigurationKey>();
        positionAnimation_ = context.animation;
        UpdateContext inner{context.graph, context.environment, context.animation};
        inner.environment.set<ScrollConfigurationKey>({});
        content_.update(description_->content, this, inner);

        const bool vertical = contains(description_->axes, Axis::vertical);
        const bool horizontal = contains(description_->axes, Axis::horizontal);
        const bool indicators = description_->showsIndicators &&
                                configuration_.indicators != ScrollIndicatorVisibility::hidden &&
                                configuration_.indicators != ScrollIndicatorVisibility::never;
        scrollView_->showsVerticalScrollIndicator = indicators && vertical;
        scrollView_->showsHorizontalScrollIndicator = indicators && horizontal;
        scrollView_->setClipsToBounds(!configuration_.clipDisabled);
        scrollView_->setScrollEnabled(!configuration_.scrollDisabled);
        scrollView_->isPagingEnabled =
            configuration_.targetBehavior.kind == ScrollTargetBehavior::Kind::paging;
        const bool always = configuration_.bounceBehavior != ScrollBounceBehavior::basedOnSize;
        // Vertical scrolling bounces unless it is basedOnSize, while horizontal scrolling needs an
        // explicit `always` and no vertical axis beside it.
        scrollView_->alwaysBounceVertical = vertical && always;
        scrollView_->alwaysBounceHorizontal = horizontal && !vertical && always &&
                                              configuration_.bounceBehavior == ScrollBounceBehavior::always;
        // A position set from outside is scrolled to at the next layout.
        if (configuration_.position) {
            auto wanted = configuration_.position->get();
            // Waits for layout because the target edges are known only once the content is placed.
            // The id last reached or reported is skipped; otherwise each update would pull a view
            // the user has moved slightly back to that edge.
            if (wanted && !(lastPosition_ && *lastPosition_ == *wanted)) pendingPosition_ = wanted;
        }
    }
    // Fills the proposal. Only a dimension left open or infinite comes from the content, since the
    // view can't be infinitely large.
    CGSize measure(ProposedViewSize proposal) override {
        const auto content = contentSize(proposal);
        auto size = proposal.replacingUnspecifiedDimensions(content);
        if (std::isinf(size.width)) size.width = content.width;
        if (std::isinf(size.height)) size.height = content.height;
        return size;
    }
    // A scroll view reaches under the safe area it borders and insets its content by it, so the
    // content starts inside the safe area and scrolls under the bars.
    void adjustFrame(CGRect& frame) override {
        underSafeArea_ = {};
        auto superview = scrollView_->superview();
        if (graph_ == nullptr || !superview || insideScrollContent(*this)) return;
        const auto extended = extendingIntoUnsafeArea(*graph_, *superview, frame, EdgeSet::all);
        // The order is top, leading, bottom, trailing. A frame from y 50 to 750 extended to 0 to
        // 800 gives 50 at the top and 50 at the bottom, which layoutContent takes off again.
        underSafeArea_ = {frame.minY() - extended.minY(), frame.minX() - extended.minX(),
                          extended.maxY() - frame.maxY(), extended.maxX() - frame.maxX()};
        frame = extended;
    }
    void layoutContent(CGSize extendedSize) override {
        const auto& u = underSafeArea_;
        const CGSize size{std::max<CGFloat>(0, extendedSize.width - u.horizontal()),
                          std::max<CGFloat>(0, extendedSize.height - u.vertical())};
        applyInsets();
        auto children = this->children();
        syncSubviews(*contentView_, viewsOf(children));
        const auto content = contentSize(ProposedViewSize::of(size));
        const auto m = margins();
        // Along a scroll axis the area is as long as the content; across it, it fills at least the
        // space between the margins. In a vertical scroll view 400 wide with margins of 20 on both
        // sides, content 200 wide gets an area of 360 and starts at 80.
        const CGSize area{
            std::max(content.width,
                     contains(description_->axes, Axis::horizontal) ? 0 : size.width - m.horizontal()),
            std::max(content.height,
                     contains(description_->axes, Axis::vertical) ? 0 : size.height - m.vertical())};
        contentView_->setFrame({{0, 0}, area});
        for (const auto& child : children) {
            const auto childSize = child.element->size(innerProposal(ProposedViewSize::of(size)));
            // Content smaller than the view across the scroll axis is centred across it.
            child.element->place({Alignment::center().place(childSize, {{0, 0}, area}), childSize});
        }
        if (scrollView_->contentSize() != area) scrollView_->setContentSize(area);
        // Comes last, since scrollTo needs the placed children and the new content size. The
        // request is dropped even if no target has the id; `lastPosition_` then stays as it was,
        // so the next update asks again.
        if (pendingPosition_) {
            auto wanted = *pendingPosition_;
            pendingPosition_.reset();
            scrollTo(wanted);
        }
    }

private:
    void applyInsets() {
        const auto m = margins();
        const auto& u = underSafeArea_;
        const ui::UIEdgeInsets inset{m.top + u.top, m.leading + u.leading, m.bottom + u.bottom,
                                     m.trailing + u.trailing};
        if (scrollView_->contentInset() == inset) return;
        // Content resting at its start stays at the start of the new insets.
        const bool atStart = scrollView_->contentOffset() == scrollView_->minimumContentOffset();
        // The start offset moves with the insets, so the comparison has to come before this line.
        // When the top inset grows from 0 to 50, an offset of 0 becomes -50; content scrolled
        // elsewhere gets no new offset here.
        scrollView_->setContentInset(inset);
        if (atStart) scrollView_->setContentOffset(scrollView_->minimumContentOffset());
    }
    EdgeInsets margins() const {
        const auto& c = configuration_.contentMargins;
        const auto& p = configuration_.safeAreaPadding;
        return {c.top + p.top, c.leading + p.leading, c.bottom + p.bottom, c.trailing + p.trailing};
    }
    // Leaves the length along a scroll axis open, so the content takes the size it wants there,
    // and takes the margins off across it. A vertical scroll view offered 400 by 800 with 16 at
    // each side proposes a width of 368 and no height.
    ProposedViewSize innerProposal(ProposedViewSize proposal) const {
        const auto m = margins();
        ProposedViewSize inner = proposal;
        if (contains(description_->axes, Axis::horizontal))
            inner.width.reset();
        else if (inner.width && std::isfinite(*inner.width))
            inner.width = std::max<CGFloat>(0, *inner.width - m.horizontal());
        if (contains(description_->axes, Axis::vertical))
            inner.height.reset();
        else if (inner.height && std::isfinite(*inner.height))
            inner.height = std::max<CGFloat>(0, *inner.height - m.vertical());
        return inner;
    }
    // The largest child counts in each dimension, not the sum, because layoutContent lays the
    // children over one another.
    CGSize contentSize(ProposedViewSize proposal) const {
        CGSize result{0, 0};
        for (const auto& child : children()) {
            const auto size = child.element->size(innerProposal(proposal));
            result.width = std::max(result.width, size.width);
            result.height = std::max(result.height, size.height);
        }
        return result;
    }
    std::vector<LayoutChild> children() const {
        std::vector<LayoutChild> children;
        content_.collect(children, {});
        return children;
    }
    void scrollTo(const AnyHashable& id) {
        for (const auto& [edge, targetId] : targets()) {
            if (!targetId || !(*targetId == id)) continue;
            auto offset = scrollView_->contentOffset();
            if (axis() == Axis::horizontal)
                offset.x = edge;
            else
                offset.y = edge;
            // Near the end an edge can lie past the last reachable offset. The inner max covers
            // content shorter than the view, whose maximum offset can fall below the minimum, a
            // range std::clamp does not accept.
            const auto low = scrollView_->minimumContentOffset();
            const auto high = scrollView_->maximumContentOffset();
            offset.x = std::clamp(offset.x, low.x, std::max(low.x, high.x));
            offset.y = std::clamp(offset.y, low.y, std::max(low.y, high.y));
            lastPosition_ = id;
            scrollView_->setContentOffset(offset, positionAnimation_.has_value());
            return;
        }
    }

    std::shared_ptr<const ScrollViewDescription> description_;
    ScrollConfiguration configuration_;
    std::shared_ptr<ui::UIScrollView> scrollView_ = ui::UIScrollView::make();
    std::shared_ptr<ui::UIView> contentView_ = PassThroughView::make();
    std::shared_ptr<ScrollDelegate> delegate_ = std::make_shared<ScrollDelegate>(*this);
    ChildElement content_;
    // The id last scrolled to or written to the binding.
    std::optional<AnyHashable> lastPosition_;
    std::optional<AnyHashable> pendingPosition_;
    std::optional<Animation> positionAnimation_;
    std::vector<std::weak_ptr<std::function<void()>>> observers_;
    EdgeInsets underSafeArea_;
};

void ScrollDelegate::scrollViewDidScroll(ui::UIScrollView&) { element_.didScroll(); }

void ScrollDelegate::scrollViewWillEndDragging(ui::UIScrollView& scrollView, CGPoint velocity,
                                               CGPoint& target) {
    if (element_.configuration().targetBehavior.kind != ScrollTargetBehavior::Kind::viewAligned) return;
    std::vector<CGFloat> positions;
    for (const auto& [edge, id] : element_.targets()) positions.push_back(edge);
    // Targets come in child order, but alignedRest steps by index.
    std::sort(positions.begin(), positions.end());
    const auto low = scrollView.minimumContentOffset();
    const auto high = scrollView.maximumContentOffset();
    if (element_.axis() == Axis::horizontal) {
        // Written back through the reference, which tells the scroll view where to come to rest.
        // Clamped because the last target may start past the maximum offset.
        target.x = std::clamp(alignedRest(positions, dragStart_.x, target.x, velocity.x), low.x,
                              std::max(low.x, high.x));
    } else {
        target.y = std::clamp(alignedRest(positions, dragStart_.y, target.y, velocity.y), low.y,
                              std::max(low.y, high.y));
    }
}

void ScrollDelegate::restingChanged() { element_.restingChanged(); }

}  // namespace
}  // namespace detail

View ScrollView(AxisSet axes, bool showsIndicators, View content) {
    auto description = std::make_shared<detail::ScrollViewDescription>();
    description->axes = axes;
    description->showsIndicators = showsIndicators;
    description->content = std::move(content);
    return View(description);
}

}  // namespace declarative

#include "Graph.hpp"

#include "declarative/HostingView.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UITraitCollection.hpp"

namespace declarative::detail {

Graph::Graph(HostingView& host) : host_(host) {}

Graph::~Graph() = default;

void Graph::setRoot(View root) {
    root_ = std::move(root);
    rootChanged_ = true;
    if (auto animation = currentTransactionAnimation()) pendingTransaction_ = animation;
    scheduleUpdate();
}

void Graph::invalidate(const std::weak_ptr<Element>& element) {
    auto strong = element.lock();
    if (!strong) return;
    strong->markDirty();
    if (auto animation = currentTransactionAnimation()) pendingTransaction_ = animation;
    scheduleUpdate();
}

void Graph::scheduleUpdate() {
    needsUpdate_ = true;
    if (scheduled_ || updating_) return;
    scheduled_ = true;
    host_.setNeedsLayout();
    std::weak_ptr<Graph> weak = weak_from_this();
    foundation::RunLoop::main().perform([weak] {
        auto graph = weak.lock();
        if (!graph) return;
        graph->scheduled_ = false;
        if (graph->needsUpdate_) graph->update(LayoutAfterUpdate::throughHost);
    });
}

EnvironmentValues Graph::rootEnvironment() const {
    EnvironmentValues values;
    values.colorScheme = host_.traitCollection().userInterfaceStyle == ui::UIUserInterfaceStyle::dark
                             ? ColorScheme::dark
                             : ColorScheme::light;
    const auto insets = host_.safeAreaInsets();
    values.safeAreaInsets = {insets.top, insets.left, insets.bottom, insets.right};
    return values;
}

void Graph::update() { update(LayoutAfterUpdate::now); }

void Graph::update(LayoutAfterUpdate when) {
    if (updating_) return;
    updating_ = true;
    needsUpdate_ = false;
    ++updateGeneration_;
    transaction_ = pendingTransaction_;
    pendingTransaction_.reset();
    if (rootChanged_) {
        rootChanged_ = false;
        UpdateContext context{*this, rootEnvironment(), transaction_};
        rootElement_.update(root_, nullptr, context);
    } else {
        rootElement_.updateDirty(*this);
    }
    if (when == LayoutAfterUpdate::now) {
        layOutChanges();
    } else if (when == LayoutAfterUpdate::throughHost) {
        // The host's own layout, now: it places the changes, and the layout pass of this turn
        // finds the host laid out instead of laying the same tree out a second time.
        layoutDeferred_ = true;
        host_.setNeedsLayout();
        host_.layoutIfNeeded();
        if (layoutDeferred_) layOutChanges();
    } else {
        // The host's next layout places the changes, with this update's animation.
        layoutDeferred_ = true;
        host_.setNeedsLayout();
    }
    updating_ = false;
    if (needsUpdate_) {
        // Something changed while the update ran: it goes into the next one.
        needsUpdate_ = false;
        scheduleUpdate();
    }
    // Actions may change state again: that schedules the next update.
    auto actions = std::move(afterUpdate_);
    afterUpdate_.clear();
    for (auto& action : actions) action();
    if (auto size = host_.onContentSizeChange) size();
}

CGRect Graph::safeRect() const {
    const auto bounds = host_.bounds();
    const auto insets = host_.safeAreaInsets();
    return {{bounds.origin.x + insets.left, bounds.origin.y + insets.top},
            {std::max<CGFloat>(0, bounds.size.width - insets.left - insets.right),
             std::max<CGFloat>(0, bounds.size.height - insets.top - insets.bottom)}};
}

void Graph::layOutChanges() {
    layoutDeferred_ = false;
    layoutAnimates_ = true;
    layOutRoot();
    layoutAnimates_ = false;
    transaction_.reset();
}

void Graph::layout() {
    if (layoutDeferred_)
        layOutChanges();
    else
        layOutRoot();
}

void Graph::layOutRoot() {
    ++layoutGeneration_;
    std::vector<LayoutChild> children;
    rootElement_.collect(children, {});
    syncSubviews(host_, viewsOf(children));
    const auto safe = safeRect();
    for (const auto& child : children) {
        const CGSize size = child.element->size(ProposedViewSize::of(safe.size));
        const CGPoint origin = Alignment::center().place(size, safe);
        child.element->place({origin, size});
    }
}

CGSize Graph::sizeThatFits(ProposedViewSize proposal) {
    // Measuring needs the tree, not its views placed: the solver asks before the host has its
    // size (often at zero), and the host lays the tree out once it has one.
    if (needsUpdate_) update(LayoutAfterUpdate::deferred);
    ++layoutGeneration_;
    std::vector<LayoutChild> children;
    rootElement_.collect(children, {});
    CGSize result{0, 0};
    for (const auto& child : children) {
        const auto size = child.element->size(proposal);
        result.width = std::max(result.width, size.width);
        result.height = std::max(result.height, size.height);
    }
    return result;
}

}  // namespace declarative::detail

#include "declarative/HostingView.hpp"

#include "Graph.hpp"

namespace declarative {

HostingView::HostingView(View rootView) : graph_(std::make_shared<detail::Graph>(*this)) {
    // The content lays itself out; the view is only its canvas.
    setBackgroundColor(std::nullopt);
    isOpaque = false;
    graph_->setRoot(std::move(rootView));
}

HostingView::~HostingView() = default;

const View& HostingView::rootView() const { return graph_->root(); }

void HostingView::setRootView(View rootView) { graph_->setRoot(std::move(rootView)); }

void HostingView::updateIfNeeded() {
    if (graph_->needsUpdate()) graph_->update();
}

CGSize HostingView::sizeThatFits(CGSize size) const {
    auto proposal = ProposedViewSize::of(size);
    // The platform's fitting sizes: zero asks for the smallest, the expanded size for the ideal.
    if (size.width >= layoutFittingExpandedSize.width) proposal.width.reset();
    if (size.height >= layoutFittingExpandedSize.height) proposal.height.reset();
    return graph_->sizeThatFits(proposal);
}

CGSize HostingView::intrinsicContentSize() const {
    if (!reportsIdealSize_) return {noIntrinsicMetric, noIntrinsicMetric};
    return graph_->sizeThatFits(ProposedViewSize::unspecified());
}

void HostingView::setReportsIdealSize(bool reports) {
    if (reports == reportsIdealSize_) return;
    reportsIdealSize_ = reports;
    invalidateIntrinsicContentSize();
}

void HostingView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    if (graph_->needsUpdate())
        graph_->update();
    else
        graph_->layout();
}

void HostingView::safeAreaInsetsDidChange() {
    // The environment carries the insets: a new root evaluation hands them down.
    graph_->setRoot(graph_->root());
}

void HostingView::traitCollectionDidChange(const ui::UITraitCollection& previous) {
    if (previous.userInterfaceStyle != traitCollection().userInterfaceStyle) graph_->setRoot(graph_->root());
}

void HostingView::didMoveToWindow() { setNeedsLayout(); }

}  // namespace declarative

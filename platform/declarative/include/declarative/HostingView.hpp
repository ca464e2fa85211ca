#pragma once

#include <memory>

#include "declarative/View.hpp"
#include "ui/UIView.hpp"

namespace declarative {

namespace detail {
class Graph;
}

// The ui view that shows a declarative view: it keeps the runtime's tree for its root view,
// lays the content out in its bounds (inside the safe area unless the content ignores it),
// and applies each update that state changes schedule (one per run-loop turn).
class HostingView : public ui::UIView {
public:
    explicit HostingView(View rootView);
    ~HostingView() override;
    static std::shared_ptr<HostingView> make(View rootView) {
        return std::make_shared<HostingView>(std::move(rootView));
    }

    const View& rootView() const;
    void setRootView(View rootView);

    // Applies a scheduled update now (the run loop does it on its next turn otherwise).
    void updateIfNeeded();
    // The size the content takes when offered `size` (a zero length: as small as it gets
    // along that axis; the layout fitting expanded size: as large).
    CGSize sizeThatFits(CGSize size) const override;
    // The content's ideal size, or none while it is not reported.
    CGSize intrinsicContentSize() const override;
    // Whether the content's ideal size is the view's intrinsic size (so by default). A hosting
    // view whose container sets its size (pinned on every edge, filling a screen) has no use
    // for it: with this off, its whole content is not measured at no proposed size for nothing.
    void setReportsIdealSize(bool reports);
    // Told when the content's size may have changed (the hosting controller follows it).
    std::function<void()> onContentSizeChange;

    void layoutSubviews() override;
    void safeAreaInsetsDidChange() override;
    void traitCollectionDidChange(const ui::UITraitCollection& previous) override;
    void didMoveToWindow() override;

private:
    std::shared_ptr<detail::Graph> graph_;
    bool reportsIdealSize_ = true;
};

}  // namespace declarative

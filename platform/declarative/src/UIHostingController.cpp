/*
 * Shows a declarative view inside a view controller. The root view is stored here and handed to
 * the hosting view that `loadView` creates. Size changes reported by that view come back to
 * `contentSizeMayHaveChanged`, which acts on the sizing options.
 */
#include "declarative/UIHostingController.hpp"

namespace declarative {

UIHostingController::UIHostingController(View rootView) : rootView_(std::move(rootView)) {}

UIHostingController::~UIHostingController() = default;

const View& UIHostingController::rootView() const { return rootView_; }

void UIHostingController::setRootView(View rootView) {
    rootView_ = std::move(rootView);
    // Before loading, storing is enough, because `loadView` reads the stored root view.
    if (auto view = std::dynamic_pointer_cast<HostingView>(viewIfLoaded())) view->setRootView(rootView_);
}

void UIHostingController::setSizingOptions(UIHostingControllerSizingOptions options) {
    sizingOptions_ = options;
    contentSizeMayHaveChanged();
}

CGSize UIHostingController::sizeThatFits(CGSize size) { return hostingView()->sizeThatFits(size); }

std::shared_ptr<HostingView> UIHostingController::hostingView() {
    // The cast is unchecked, so the controller's view has to be a `HostingView`.
    return std::static_pointer_cast<HostingView>(view());
}

void UIHostingController::loadView() {
    auto view = HostingView::make(rootView_);
    view->setBackgroundColor(ui::UIColor::systemBackground());
    // The controller holds the view and the view holds this callback; a strong pointer would keep
    // both alive forever.
    std::weak_ptr<UIViewController> weak = weak_from_this();
    view->onContentSizeChange = [weak] {
        if (auto controller = std::static_pointer_cast<UIHostingController>(weak.lock()))
            controller->contentSizeMayHaveChanged();
    };
    setView(view);
}

void UIHostingController::viewWillLayoutSubviews() { UIViewController::viewWillLayoutSubviews(); }

void UIHostingController::contentSizeMayHaveChanged() {
    auto view = std::dynamic_pointer_cast<HostingView>(viewIfLoaded());
    if (!view) return;
    if (contains(sizingOptions_, UIHostingControllerSizingOptions::preferredContentSize)) {
        const auto ideal = view->intrinsicContentSize();
        // Written just on a real change, so repeated reports of the same size have no effect.
        if (preferredContentSize != ideal) preferredContentSize = ideal;
    }
    if (contains(sizingOptions_, UIHostingControllerSizingOptions::intrinsicContentSize))
        view->invalidateIntrinsicContentSize();
}

}  // namespace declarative

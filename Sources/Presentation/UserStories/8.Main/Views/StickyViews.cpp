/*
 * Draws the same content as a hidden placeholder in the page and as a pinned copy on screen. Both
 * views write measured frames into the shared model, and the pinned one reads the resulting offset
 * back.
 */
#include "Presentation/UserStories/8.Main/Views/StickyViews.hpp"

#include "declarative/GeometryReader.hpp"
#include "declarative/Stacks.hpp"

namespace zova {

using namespace declarative;

namespace {

// The content made invisible, writing its window frame through `store` whenever it changes.
View measured(View content, std::function<void(const ui::CGRect&)> store) {
    // Zero opacity hides the content but keeps its layout space, which is what gets measured.
    return content.opacity(0).onGeometryChange<ui::CGRect>(
        [](const GeometryProxy& proxy) { return proxy.frame(CoordinateSpace::global); }, std::move(store));
}

}  // namespace

View StickyPlaceView::body() const {
    auto model = viewModel;
    return measured(content ? content() : EmptyView(), [model](const ui::CGRect& frame) {
        // Writing just on a real change avoids notifying observers of an equal frame.
        if (model->placeFrame.get() != frame) model->placeFrame.set(frame);
    });
}

View StickyView::body() const {
    auto model = viewModel;
    const auto made = content ? content() : EmptyView();
    // The measured copy stays unshifted while the second one moves. Measuring the moved copy would
    // feed the offset back into its own input.
    return ZStack(Alignment::bottom(), {measured(made,
                                                 [model](const ui::CGRect& frame) {
                                                     if (model->stickyFrame.get() != frame)
                                                         model->stickyFrame.set(frame);
                                                 }),
                                        made.offset(0, model->stickyOffset())});
}

}  // namespace zova

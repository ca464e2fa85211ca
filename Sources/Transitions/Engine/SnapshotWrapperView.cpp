/*
 * Wraps a picture so that it follows the wrapper's size. `make` builds the wrapper, adds the
 * picture and lays it out once; each later layout pass fits it again.
 */
#include "Transitions/Engine/SnapshotWrapperView.hpp"

namespace zova {

// The base class is initialized before the member, so the frame is read before the pointer is
// moved away.
SnapshotWrapperView::SnapshotWrapperView(std::shared_ptr<ui::UIView> contentView)
    : ui::UIView(contentView->frame()), contentView_(std::move(contentView)) {}

std::shared_ptr<SnapshotWrapperView> SnapshotWrapperView::make(std::shared_ptr<ui::UIView> contentView) {
    auto wrapper = std::make_shared<SnapshotWrapperView>(std::move(contentView));
    // The parameter has been moved from, so the picture is reached through the member.
    wrapper->addSubview(wrapper->contentView_);
    wrapper->layoutSubviews();  // the content sits in the wrapper's bounds from the start
    return wrapper;
}

void SnapshotWrapperView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    // Only the size is replaced, so the picture keeps its own bounds origin. In a 100 by 60
    // wrapper with a zero origin its centre becomes (50, 30).
    ui::CGRect contentBounds = contentView_->bounds();
    contentBounds.size = bounds().size;
    contentView_->setBounds(contentBounds);
    const ui::CGRect own = bounds();
    contentView_->setCenter({own.midX(), own.midY()});
}

}  // namespace zova

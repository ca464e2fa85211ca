/*
 * Stacks a cell's background, selected background and content view in that order, and attaches the
 * selected background just while the cell is selected or highlighted. Subviews cannot go in during
 * construction, so installation is written to be repeated and is tried again on moves to a
 * superview, on layout and when a background is set.
 */
#include "ui/UICollectionViewCell.hpp"

namespace ui {

UICollectionViewCell::UICollectionViewCell(const CGRect& frame) : UICollectionReusableView(frame) {
    contentView_ = UIView::make({{0, 0}, frame.size});
    contentView_->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
}

void UICollectionViewCell::installSubviewsIfNeeded() {
    // Does nothing until owned() holds, and later calls add just what is missing, so calling it
    // often is harmless.
    if (!owned()) return;
    bool installed = false;
    if (contentView_->superview().get() != this) {
        if (contentView_->translatesAutoresizingMaskIntoConstraints()) contentView_->setFrame(bounds());
        addSubview(contentView_);
        installed = true;
    }
    if (backgroundView_ && backgroundView_->superview().get() != this) {
        // Index 0 puts the background behind everything else, including a content view added
        // before it.
        backgroundView_->setFrame(bounds());
        insertSubview(backgroundView_, 0);
    }
    // Comes after the content view is in, since the selected background is placed relative to it.
    updateSelectedBackground();
    if (installed) contentViewDidInstall();
}

void UICollectionViewCell::didMoveToSuperview() {
    UICollectionReusableView::didMoveToSuperview();
    installSubviewsIfNeeded();
}

UICollectionViewCell::~UICollectionViewCell() = default;

void UICollectionViewCell::setBackgroundView(std::shared_ptr<UIView> view) {
    if (view == backgroundView_) return;
    // The old view is detached while the field still refers to it. A null replacement then simply
    // leaves the cell without a background.
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    installSubviewsIfNeeded();
}

void UICollectionViewCell::setSelectedBackgroundView(std::shared_ptr<UIView> view) {
    if (view == selectedBackgroundView_) return;
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    updateSelectedBackground();
}

void UICollectionViewCell::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    updateSelectedBackground();
}

void UICollectionViewCell::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    updateSelectedBackground();
}

// Clears both states so a reused cell does not carry them to another item; the collection view
// then sets them for the new index path.
void UICollectionViewCell::prepareForReuse() {
    UICollectionReusableView::prepareForReuse();
    setHighlighted(false);
    setSelected(false);
}

void UICollectionViewCell::layoutSubviews() {
    installSubviewsIfNeeded();
    UICollectionReusableView::layoutSubviews();
    // A content view laid out by constraints keeps the engine's frame.
    if (contentView_->translatesAutoresizingMaskIntoConstraints()) contentView_->setFrame(bounds());
    if (backgroundView_) backgroundView_->setFrame(bounds());
    if (selectedBackgroundView_) selectedBackgroundView_->setFrame(bounds());
}

// The selected background shows between the background and the content while the cell is
// selected or highlighted.
void UICollectionViewCell::updateSelectedBackground() {
    // Until the content view is installed there is nothing to insert below. The state is already
    // stored by then, and installSubviewsIfNeeded calls this again.
    if (!selectedBackgroundView_ || !owned() || contentView_->superview().get() != this) return;
    const bool shows = selected_ || highlighted_;
    const bool attached = selectedBackgroundView_->superview().get() == this;
    if (shows && !attached) {
        selectedBackgroundView_->setFrame(bounds());
        insertSubviewBelow(selectedBackgroundView_, contentView_);
    } else if (!shows && attached) {
        selectedBackgroundView_->removeFromSuperview();
    }
}

}  // namespace ui

/*
 * Implements a section header or footer: a content view with an optional wrapping label and an
 * optional background behind it. Subviews are attached on the first layout or measurement after a
 * shared_ptr owns the view, since that can't happen in the constructor. fittingHeight uses
 * constraints on the content view if there are some, otherwise the label's text.
 */
#include "ui/UITableViewHeaderFooterView.hpp"

#include <algorithm>
#include <cmath>

#include "ui/UILabel.hpp"
#include "ui/UILayoutPriority.hpp"

namespace ui {

UITableViewHeaderFooterView::UITableViewHeaderFooterView(std::optional<std::string> reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 28}), reuseIdentifier_(std::move(reuseIdentifier)) {
    contentView_ = UIView::make(bounds());
}

// Safe to call repeatedly: the content view is added once, and the background only when it isn't
// already a child of this view. Index 0 puts it behind the content.
void UITableViewHeaderFooterView::installParts() {
    if (weak_from_this().expired()) return;
    if (!installed_) {
        installed_ = true;
        addSubview(contentView_);
    }
    if (backgroundView_ && backgroundView_->superview().get() != this) insertSubview(backgroundView_, 0);
}

UITableViewHeaderFooterView::~UITableViewHeaderFooterView() = default;

const std::shared_ptr<UILabel>& UITableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = UILabel::make();
        // Zero means no line limit, so long titles wrap and the measured height grows with them.
        textLabel_->setNumberOfLines(0);
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

void UITableViewHeaderFooterView::setBackgroundView(std::shared_ptr<UIView> view) {
    if (view == backgroundView_) return;
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    // Before the first installation the view is only stored; installParts attaches it later.
    if (installed_) installParts();
    setNeedsLayout();
}

void UITableViewHeaderFooterView::layoutSubviews() {
    installParts();
    UIView::layoutSubviews();
    const CGRect b = bounds();
    contentView_->setFrame({0, 0, b.width(), b.height()});
    if (backgroundView_) backgroundView_->setFrame({0, 0, b.width(), b.height()});
    if (textLabel_) {
        textLabel_->setFrame({contentMargin, verticalPadding,
                              std::max<CGFloat>(0, b.width() - 2 * contentMargin),
                              std::max<CGFloat>(0, b.height() - 2 * verticalPadding)});
    }
}

// May attach subviews and, in the constrained case, change this view's frame.
CGFloat UITableViewHeaderFooterView::fittingHeight(CGFloat width) {
    installParts();
    if (!contentView_->constraints().empty()) {
        // Laid out at the width first, so text that wraps knows its width when it is measured.
        const CGRect frame = this->frame();
        if (frame.width() != width) setFrame({frame.minX(), frame.minY(), width, frame.height()});
        layoutIfNeeded();
        return std::ceil(contentView_
                             ->systemLayoutSizeFitting({width, 0}, layoutPriority::required,
                                                       layoutPriority::fittingSizeLevel)
                             .height);
    }
    // Without text the answer is a plain 0, with no padding added, so an empty header asks for no
    // room.
    if (!textLabel_ || textLabel_->text().empty()) return 0;
    const CGFloat textWidth = std::max<CGFloat>(0, width - 2 * contentMargin);
    return std::ceil(textLabel_->sizeThatFits({textWidth, UIView::layoutFittingExpandedSize.height}).height) +
           2 * verticalPadding;
}

CGSize UITableViewHeaderFooterView::sizeThatFits(CGSize size) const {
    // The cast is needed because measuring can install parts and resize the view.
    return {size.width, const_cast<UITableViewHeaderFooterView&>(*this).fittingHeight(size.width)};
}

}  // namespace ui

/*
 * Builds the separator's optional image display on demand and keeps its layout flexible. A
 * separator that is only coloured creates no subviews; the first image creates an image view and a
 * stack view that centres it. Later images reuse both.
 */
#include "Presentation/SharedElements/ScrollStack/ScrollStackSeparator.hpp"

#include "ui/NSLayoutConstraint.hpp"

namespace zova {

// Low priorities let the row's constraints override the intrinsic square.
ScrollStackSeparator::ScrollStackSeparator() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    for (auto axis : {ui::NSLayoutConstraintAxis::horizontal, ui::NSLayoutConstraintAxis::vertical}) {
        setContentHuggingPriority(ui::layoutPriority::defaultLow, axis);
        setContentCompressionResistancePriority(ui::layoutPriority::defaultLow, axis);
    }
}

const std::shared_ptr<ui::UIImageView>& ScrollStackSeparator::imageView() {
    if (!imageView_) {
        imageView_ = ui::UIImageView::make();
        imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    }
    return imageView_;
}

const std::shared_ptr<ui::UIStackView>& ScrollStackSeparator::stackView() {
    if (!stackView_) {
        stackView_ = ui::UIStackView::make();
        stackView_->setAlignment(ui::UIStackViewAlignment::center);
        stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The stack view has to be a subview before pinning, because constraints can be activated
        // only between views with a common ancestor.
        addSubview(stackView_);
        pinStackView();
    }
    return stackView_;
}

void ScrollStackSeparator::pinStackView() {
    auto& stack = *stackView_;
    ui::NSLayoutConstraint::activate({
        stack.topAnchor().constraintEqualTo(topAnchor()),
        stack.bottomAnchor().constraintEqualTo(bottomAnchor()),
        stack.leadingAnchor().constraintEqualTo(leadingAnchor()),
        stack.trailingAnchor().constraintEqualTo(trailingAnchor()),
    });
}

// The intrinsic size is derived from the thickness, so Auto Layout must be told to ask again.
void ScrollStackSeparator::setThickness(ui::CGFloat thickness) {
    if (thickness == thickness_) return;
    thickness_ = thickness;
    invalidateIntrinsicContentSize();
}

void ScrollStackSeparator::setImage(std::optional<ui::UIImage> image) {
    if (!image) return;
    image_ = std::move(image);
    setBackgroundColor(ui::UIColor::clear());
    // This call also creates imageView_, which the code below uses directly.
    imageView()->setImage(image_);
    const auto& stack = stackView();
    if (stack->arrangedSubviews().empty()) {
        stack->addArrangedSubview(imageView_);
        layoutIfNeeded();
    }
}

}  // namespace zova

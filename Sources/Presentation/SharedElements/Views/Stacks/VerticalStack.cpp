#include "Presentation/SharedElements/Views/Stacks/VerticalStack.hpp"

#include "ui/NSLayoutConstraint.hpp"

namespace zova {

namespace {

std::shared_ptr<ui::UIView> spacer(ui::CGFloat height) {
    auto view = ui::UIView::make();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    return view;
}

}  // namespace

VerticalStack::VerticalStack() : ui::UIStackView(ui::CGRect{}) {
    setAxis(ui::NSLayoutConstraintAxis::vertical);
}

void VerticalStack::didMoveToWindow() {
    prepareForWindow();
    if (!isLoaded_) {
        build(content());
        isLoaded_ = true;
    }
    setBackgroundColor(ui::UIColor::clear());
    didPrepareForWindow();
}

void VerticalStack::reload() {
    if (!subviews().empty()) {
        auto first = subviews().front();
        first->removeFromSuperview();
    }
    build(content());
}

void VerticalStack::build(const std::vector<StackItem>& items) {
    setAxis(ui::NSLayoutConstraintAxis::vertical);
    const auto arranged = arrangedSubviews();
    for (const auto& view : arranged) {
        removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    for (const auto& item : items) {
        if (const auto* gap = std::get_if<ui::CGFloat>(&item))
            addArrangedSubview(spacer(*gap));
        else if (const auto& view = std::get<std::shared_ptr<ui::UIView>>(item))
            addArrangedSubview(view);
    }
}

}  // namespace zova

/*
 * Shows a centred logo above a continue button and runs the caller's callback at most once. The
 * button reaches finish() through a weak pointer, and finish() empties the stored callback before
 * running it.
 */
#include "Presentation/AppShell/OnboardingPlaceholderController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/Shell/ShellColors.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

void OnboardingPlaceholderController::finish() {
    // With the member emptied first, a second tap finds nothing to run. The local variable keeps
    // the callback alive during the call, even if that call releases this controller.
    if (auto done = std::exchange(finish_, nullptr)) done();
}

void OnboardingPlaceholderController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(stackBackgroundColor());
    auto logo = ui::UIImageView::make(ui::UIImage::named("ZOVA_logo"));
    logo->contentMode = ui::UIViewContentMode::scaleAspectFit;
    // The controller holds the view that holds the button, so a strong capture would form a cycle.
    // shared_from_this() requires a controller owned by a shared_ptr, as make() provides.
    std::weak_ptr<OnboardingPlaceholderController> weak =
        std::static_pointer_cast<OnboardingPlaceholderController>(shared_from_this());
    auto button =
        ComponentsFactory::make()->primaryActionButton(localized("base_continue"), std::nullopt, [weak] {
            if (auto self = weak.lock()) self->finish();
        });
    logo->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(logo);
    root->addSubview(button);
    auto& safe = root->safeAreaLayoutGuide();
    // Trailing and bottom constants are negative to move inwards: a safe width of 375 gives a
    // button 327 wide.
    ui::NSLayoutConstraint::activate({
        logo->widthAnchor().constraintEqualToConstant(logoSide),
        logo->heightAnchor().constraintEqualToConstant(logoSide),
        logo->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        logo->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        button->leadingAnchor().constraintEqualTo(safe.leadingAnchor(), sideMargin),
        button->trailingAnchor().constraintEqualTo(safe.trailingAnchor(), -sideMargin),
        button->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -bottomMargin),
    });
}

}  // namespace zova

/*
 * Builds a plain screen for one tab when its view loads, taking icon and title from the page's row
 * in the tab table. Both sit inside the scroll view but are positioned against the root view, so
 * the scroll view's content does not decide where they appear.
 */
#include "Presentation/AppShell/Flow/TabBar/TabPlaceholderController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

void TabPlaceholderController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(stackBackgroundColor());
    scrollView_ = ui::UIScrollView::make();
    // Lets the list be dragged even when its content does not fill the height.
    scrollView_->alwaysBounceVertical = true;
    auto icon = ui::UIImageView::make(ui::UIImage::named(look(page_).selectedIcon));
    icon->contentMode = ui::UIViewContentMode::scaleAspectFit;
    auto title = ui::UILabel::make();
    title->setText(localized(look(page_).titleKey));
    title->setFont(Fonts::bold(titleSize));
    title->setTextColor(navigationBarTintColor());
    title->setTextAlignment(ui::NSTextAlignment::center);
    for (const auto& view :
         {std::static_pointer_cast<ui::UIView>(scrollView_), std::static_pointer_cast<ui::UIView>(icon),
          std::static_pointer_cast<ui::UIView>(title)})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The views join the hierarchy before the constraints are activated, since both ends of a
    // constraint need a common ancestor.
    root->addSubview(scrollView_);
    scrollView_->addSubview(icon);
    scrollView_->addSubview(title);
    // The icon's centre is raised by half its side: with 64 points it lies 32 above the middle, so
    // the icon's bottom edge meets the root's centre and the title starts 16 below it.
    ui::NSLayoutConstraint::activate({
        scrollView_->topAnchor().constraintEqualTo(root->topAnchor()),
        scrollView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        scrollView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        icon->widthAnchor().constraintEqualToConstant(iconSide),
        icon->heightAnchor().constraintEqualToConstant(iconSide),
        icon->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        icon->centerYAnchor().constraintEqualTo(root->centerYAnchor(), -iconSide / 2),
        title->topAnchor().constraintEqualTo(icon->bottomAnchor(), titleGap),
        title->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
    });
}

}  // namespace zova

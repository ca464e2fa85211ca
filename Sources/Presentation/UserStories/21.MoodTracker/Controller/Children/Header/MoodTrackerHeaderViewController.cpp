/*
 * Shows the title row by joining a presenter that holds the text to a controller that owns the
 * label. build() wires the two, and the controller's viewDidLoad() lays out the label and then
 * calls the presenter, which pushes the title back through setTitle().
 */
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Header/MoodTrackerHeaderViewController.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerLayout.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

std::shared_ptr<MoodTrackerHeaderViewController> MoodTrackerHeaderViewController::build(std::string title) {
    auto presenter = std::make_shared<MoodTrackerHeaderPresenter>(std::move(title));
    auto controller = std::make_shared<MoodTrackerHeaderViewController>(presenter);
    // Has to be set before the view loads: the presenter locks this pointer in viewDidLoad() and
    // shows no title if it is empty. It can only be filled here because the controller needs the
    // presenter for its own construction.
    presenter->view = controller;
    return controller;
}

// Creates the label on first use, so setTitle() and viewDidLoad() can each be the first to ask for
// it and still share one label.
const std::shared_ptr<ui::UILabel>& MoodTrackerHeaderViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = ui::UILabel::make();
        titleLabel_->setFont(Fonts::bold(Screen::current() == Screen::iPhone::iPhone5 ? 20 : 25));
        titleLabel_->setNumberOfLines(2);
        titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
        titleLabel_->setTextColor(Palette::text());
    }
    return titleLabel_;
}

void MoodTrackerHeaderViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& label = titleLabel();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(label);
    const ui::CGFloat inset = MoodTrackerLayout::rowSideInset();
    // Pinning both top and bottom ties the row's height to the label's, so a title that wraps to a
    // second line asks for a taller row.
    ui::NSLayoutConstraint::activate({
        label->topAnchor().constraintEqualTo(view()->topAnchor()),
        label->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
        label->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), inset),
        label->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -inset),
    });
    // Comes last because it calls straight back into setTitle(), which lays out the view and needs
    // the label in place.
    presenter_->viewDidLoad();
}

void MoodTrackerHeaderViewController::setTitle(const std::string& title) {
    titleLabel()->setText(title);
    view()->layoutIfNeeded();
}

}  // namespace zova

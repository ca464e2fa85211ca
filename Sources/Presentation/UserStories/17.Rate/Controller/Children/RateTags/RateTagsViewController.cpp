/*
 * Lays out a title above a list of chips and links the list with the presenter. Loading the view
 * builds both parts, then the presenter fills them through setTitle() and showTags(). A pressed
 * chip is flipped here first and its new state is then reported. While the row is being hidden,
 * the list's updates are held back, and they are released when the hiding ends or a showing
 * begins.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

namespace {
ui::CGFloat sideInset() { return KitDevice::isPad() ? 80 : 24; }
}  // namespace

const std::shared_ptr<ui::UILabel>& RateTagsViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = ui::UILabel::make();
        titleLabel_->setFont(Fonts::bold(22));
        titleLabel_->setTextColor(Palette::text());
    }
    return titleLabel_;
}

// The list's delegate comes from shared_from_this(), so the first call must come after a
// shared_ptr owns the controller.
const std::shared_ptr<TagListView>& RateTagsViewController::tagListView() {
    if (!tagListView_) {
        tagListView_ = componentsFactory_->createTagListView();
        tagListView_->delegate = std::static_pointer_cast<RateTagsViewController>(shared_from_this());
    }
    return tagListView_;
}

void RateTagsViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& title = titleLabel();
    const auto& list = tagListView();
    // Both children are cast to the same pointer type so that the braces form one list to loop
    // over.
    for (const std::shared_ptr<ui::UIView>& child :
         {std::static_pointer_cast<ui::UIView>(title), std::static_pointer_cast<ui::UIView>(list)}) {
        child->setTranslatesAutoresizingMaskIntoConstraints(false);
        view()->addSubview(child);
    }
    const auto inset = sideInset();
    const auto& root = view();
    // The constraints form one chain from top to bottom, so the row's height follows the list: a
    // list 100 points high makes a row of 24 + 20 + 100 + 8 = 152.
    ui::NSLayoutConstraint::activate({
        title->topAnchor().constraintEqualTo(root->topAnchor()),
        title->leadingAnchor().constraintEqualTo(root->leadingAnchor(), inset),
        title->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -inset),
        title->heightAnchor().constraintEqualToConstant(titleHeight),
        list->topAnchor().constraintEqualTo(title->bottomAnchor(), listGap),
        list->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -bottomInset),
        list->leadingAnchor().constraintEqualTo(root->leadingAnchor(), inset),
        list->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -inset),
    });
    presenter_->viewDidLoad();
}

void RateTagsViewController::setTitle(const std::string& title) { titleLabel()->setText(title); }

// Adds chips without clearing earlier ones, which suits the presenter's single call when the view
// loads.
void RateTagsViewController::showTags(const std::vector<Chip>& chips, const std::set<std::string>& selected) {
    const auto& list = tagListView();
    for (const auto& chip : chips) {
        auto tag = list->addTag(chip.title);
        if (chip.isHabit) list->applyHabitLook(*tag);
    }
    // Ticking goes by title, so it waits until every chip has been added.
    list->selectTags(selected);
    list->layoutIfNeeded();
}

void RateTagsViewController::tagPressed(const std::string& title, TagView& tagView, TagListView&) {
    // Flipped before the report, because the presenter passes on the state it is given: pressing
    // an unticked chip must report true.
    tagView.setSelected(!tagView.isSelected());
    presenter_->tagPressed(title, tagView.isSelected());
}

void RateTagsViewController::willBeginAnimationTransition(bool toHide) {
    if (toHide) {
        tagListView()->blockUpdating();
    } else {
        // Also released here and not only at the end of hiding, so a showing that begins before
        // the hiding has ended does not find the list still blocked.
        tagListView()->unblockUpdating();
        // Starts the row transparent, so that animateTransition() has something to fade in from.
        view()->setAlpha(0);
    }
}

void RateTagsViewController::animateTransition(bool toHide) {
    if (toHide) {
        view()->setAlpha(0);
    } else {
        // Clears whatever transform is left on the view; this class sets none of its own.
        view()->setTransform(ui::CGAffineTransform::identity());
        view()->setAlpha(1);
    }
}

void RateTagsViewController::didEndAnimationTransition(bool toHide) {
    if (toHide) tagListView()->unblockUpdating();
}

namespace RateTagsAssembly {

std::shared_ptr<RateTagsViewController> build(std::weak_ptr<IRateTagsPresenterDelegate> delegate,
                                              std::string title, std::vector<RateSessionTag> tags,
                                              std::set<RateSessionTag> chosenTags) {
    auto presenter = std::make_shared<RateTagsPresenter>(
        std::move(delegate),
        RateTagsPresenter::ConfigurationModel{std::move(title), std::move(tags), std::move(chosenTags)});
    auto controller =
        std::make_shared<RateTagsViewController>(presenter, std::make_shared<ComponentsFactory>());
    // Can only be set now, since the controller needs the presenter in its constructor; the link
    // is weak, so the two do not keep each other alive.
    presenter->view = controller;
    return controller;
}

}  // namespace RateTagsAssembly

}  // namespace zova

// The action sheet screen's configuration by the presenter, its list and its press tracking.
#include "Core/Drawing/SharedImages.hpp"
#include "Presentation/SharedElements/ContainerCells/CollectionViewCellRegistration.hpp"
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetViewController.hpp"
#include "ui/UIImage.hpp"

namespace zova {

using ui::NSLayoutConstraint;

// Computes the header's height by hand from its texts, then adds room for a slider, a date picker
// or just the bottom inset. The height goes into the constraint before the header view is
// configured, and the layout pass at the end applies both.
void ActionSheetViewController::configureHeader(const ActionHeaderConfigurationModel& model) {
    const ui::CGFloat width = view()->bounds().width() - (isPhone() ? 16 : 0);
    // The texts wrap at the width left between the two text insets; the huge height means the
    // measurement is never cut off vertically.
    const ui::CGSize box{width - 2 * ActionHeaderView::textInset, 1e7};
    auto measure = [&](const std::string& text, const ui::TextAttributes& attributes) {
        // Rounded up to whole points so the last line is not clipped: a measured 40.3 becomes 41.
        return std::ceil(ui::NSAttributedString(text, attributes).boundingRect(box).height());
    };
    const ui::CGFloat title = measure(model.title, ActionHeaderView::titleAttributes());
    const ui::CGFloat subtitle =
        model.subtitle ? measure(*model.subtitle, ActionHeaderView::subtitleAttributes()) : 0;
    // A missing subtitle, or one that measures zero, also drops the gap above it, so a title alone
    // gives verticalInset + title here.
    const ui::CGFloat gap = subtitle != 0 ? ActionHeaderView::subtitleGap : 0;
    ui::CGFloat height = ActionHeaderView::verticalInset + title + gap + subtitle;
    // A slider takes precedence when the model carries both. Its branch adds sliderGap twice
    // around the slider in place of the bottom inset that the other two branches add.
    if (model.sliderModel) {
        height += 2 * ActionHeaderView::sliderGap + ActionHeaderView::sliderHeight;
    } else if (model.pickerModel) {
        height += ActionHeaderView::verticalInset + ActionDatePickerView::height;
    } else {
        height += ActionHeaderView::verticalInset;
    }
    headerConstraints_.back()->setConstant(height);
    headerView_->configure(model);
    view()->layoutIfNeeded();
}

// Puts the cancel button in the root view and not in the card. It therefore carries its own
// rounded corners, which the two buttons inside the card do not.
void ActionSheetViewController::configureCancel(const ActionButtonConfigurationModel& model) {
    auto& root = *view();
    auto& button = *cancelButton_;
    button.setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(cancelButton_);
    // On a phone the button sits bottomInset() above the view's bottom edge; otherwise it ends
    // exactly at the safe area's bottom.
    NSLayoutConstraint::activate(
        {button.leadingAnchor().constraintEqualTo(root.leadingAnchor(), sideInset()),
         button.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -sideInset()),
         isPhone() ? button.bottomAnchor().constraintEqualTo(root.bottomAnchor(), -bottomInset())
                   : button.bottomAnchor().constraintEqualTo(root.safeAreaLayoutGuide().bottomAnchor())});
    // The flag is set and the button is already in the view tree before placeCard runs, so the
    // card can be placed with the cancel button taken into account.
    hasCancel_ = true;
    placeCard();
    button.configure(model);
    button.layer()->setCornerRadius(isPhone() ? 13 : 10);
    button.layer()->setCornerCurve(ui::CALayerCornerCurve::continuous);
    button.setClipsToBounds(true);
    root.layoutIfNeeded();
}

// Pins the button to the card's bottom, or on top of the preferred button when that one was
// configured earlier. configurePreferred handles the opposite order, so both end in the same
// stack.
void ActionSheetViewController::configureDestructive(const ActionButtonConfigurationModel& model) {
    auto& card = *actionsContainerView_;
    auto& button = *destructiveButton_;
    button.setTranslatesAutoresizingMaskIntoConstraints(false);
    card.addSubview(destructiveButton_);
    NSLayoutConstraint::activate({button.leadingAnchor().constraintEqualTo(card.leadingAnchor()),
                                  button.trailingAnchor().constraintEqualTo(card.trailingAnchor()),
                                  hasPreferred_
                                      ? button.bottomAnchor().constraintEqualTo(preferredButton_->topAnchor())
                                      : button.bottomAnchor().constraintEqualTo(card.bottomAnchor())});
    hasDestructive_ = true;
    // The destructive button is the topmost one whether or not a preferred button lies below it,
    // so the list always ends here.
    placeList(destructiveButton_);
    button.configure(model);
    view()->layoutIfNeeded();
}

void ActionSheetViewController::configurePreferred(const ActionButtonConfigurationModel& model) {
    auto& card = *actionsContainerView_;
    auto& button = *preferredButton_;
    button.setTranslatesAutoresizingMaskIntoConstraints(false);
    card.addSubview(preferredButton_);
    NSLayoutConstraint::activate({button.leadingAnchor().constraintEqualTo(card.leadingAnchor()),
                                  button.trailingAnchor().constraintEqualTo(card.trailingAnchor()),
                                  button.bottomAnchor().constraintEqualTo(card.bottomAnchor())});
    hasPreferred_ = true;
    if (hasDestructive_) {
        // The destructive button moves up above the preferred one.
        destructiveButton_->removeFromSuperview();
        // Leaving the card dropped the button's constraints to it, including the bottom one that
        // would clash with its new place. The button's own height constraint survives, so only the
        // edges are made again.
        card.addSubview(destructiveButton_);
        auto& destructive = *destructiveButton_;
        NSLayoutConstraint::activate({destructive.leadingAnchor().constraintEqualTo(card.leadingAnchor()),
                                      destructive.trailingAnchor().constraintEqualTo(card.trailingAnchor()),
                                      destructive.bottomAnchor().constraintEqualTo(button.topAnchor())});
    }
    // With both buttons the card reads, from the bottom up, preferred, destructive, list; with the
    // preferred button alone the list ends directly at it.
    placeList(hasDestructive_ ? destructiveButton_ : preferredButton_);
    button.configure(model);
    view()->layoutIfNeeded();
}

void ActionSheetViewController::reloadActions() {
    const auto count = static_cast<ui::CGFloat>(presenter_->normalActionsDataSource().size());
    // Returns before the list or its height constraint is touched, so a sheet without normal
    // actions needs neither.
    if (count == 0) return;
    actionsCollectionView()->reloadData();
    // Separators lie only between rows: three rows give 3 * rowHeight + 2 * separatorThickness(),
    // and a single row adds none.
    listHeight_->setConstant(count * rowHeight +
                             std::max<ui::CGFloat>(separatorThickness() * (count - 1), 0));
    // Gives the list its new size before a row is selected, since selecting also scrolls to that
    // row.
    view()->layoutIfNeeded();
    const auto& actions = presenter_->normalActionsDataSource();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].selected) continue;
        // Tells the collection view itself about the selection, so that selectAction later finds
        // this row among the selected ones. The loop stops at the first selected action; later
        // ones are not passed on.
        actionsCollectionView()->selectItem(foundation::IndexPath(std::ptrdiff_t(i), 0), false,
                                            ui::UICollectionViewScrollPosition::left);
        break;
    }
}

void ActionSheetViewController::selectAction(const foundation::IndexPath& indexPath,
                                             std::function<void()> completion) {
    const auto selected = actionsCollectionView()->indexPathsForSelectedItems();
    // A second tap on the selected row ends here, so the header stays as it is and the completion
    // does not run again.
    if (std::find(selected.begin(), selected.end(), indexPath) != selected.end()) return;
    const auto& actions = presenter_->normalActionsDataSource();
    // The header stays active unless the row's image equals the disabled melody image. A row
    // without an image, or an index outside the list, leaves it active.
    bool active = true;
    if (indexPath.item >= 0 && static_cast<std::size_t>(indexPath.item) < actions.size()) {
        const auto& image = actions[static_cast<std::size_t>(indexPath.item)].image;
        active = !(image && *image == SharedImages::melodyDisabled());
    }
    headerView_->setActive(active);
    actionsCollectionView()->selectItem(indexPath, false, ui::UICollectionViewScrollPosition::left);
    // Runs at once with the sheet still open, unlike the completions that wait for a dismissal.
    if (completion) completion();
}

bool ActionSheetViewController::isShownAsPopover() const {
    // The style alone is not enough: a screen shown in the overlay entry has no presenting
    // controller, and the presenter must then dismiss that entry instead.
    return modalPresentationStyle == ui::UIModalPresentationStyle::popover && presentingViewController();
}

void ActionSheetViewController::dismissPopover(std::function<void()> completion) {
    dismiss(true, std::move(completion));
}

std::ptrdiff_t ActionSheetViewController::numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) {
    return static_cast<std::ptrdiff_t>(presenter_->normalActionsDataSource().size());
}

std::shared_ptr<ui::UICollectionViewCell> ActionSheetViewController::cellForItemAt(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath) {
    const auto& actions = presenter_->normalActionsDataSource();
    // An index that no longer matches the presenter's list yields a blank cell instead of reading
    // past its end.
    if (indexPath.item < 0 || static_cast<std::size_t>(indexPath.item) >= actions.size())
        return std::make_shared<ui::UICollectionViewCell>();
    const auto& action = actions[static_cast<std::size_t>(indexPath.item)];
    auto cell = dequeueReusableCell<RowCell>(collectionView, indexPath);
    cell->configure(action);
    // Selection comes after configure because ActionButton shows its accessory only once its
    // stored model is a normal action that has one. The state is then passed to the contained
    // button explicitly.
    cell->setSelected(action.selected);
    cell->containedView()->setSelected(cell->isSelected());
    return cell;
}

std::optional<ui::CGSize> ActionSheetViewController::sizeForItemAt(ui::UICollectionView&,
                                                                   ui::UICollectionViewLayout&,
                                                                   const foundation::IndexPath&) {
    // Uses the same width as configureHeader, 16 less than the view on a phone, so rows and header
    // agree.
    return ui::CGSize{view()->bounds().width() - (isPhone() ? 16 : 0), rowHeight};
}

void ActionSheetViewController::scrollViewDidScroll(ui::UIScrollView&) { actionsScrolling_ = true; }

void ActionSheetViewController::scrollViewDidEndDragging(ui::UIScrollView&, bool willDecelerate) {
    // If the list keeps gliding after the finger lifts, the flag stays up until
    // scrollViewDidEndDecelerating clears it.
    if (!willDecelerate) actionsScrolling_ = false;
}

void ActionSheetViewController::scrollViewDidEndDecelerating(ui::UIScrollView&) { actionsScrolling_ = false; }

}  // namespace zova

/*
 * Shows the steps of a mood check-in as rows of one scroll stack and passes the user's taps on to
 * the presenter. Loading the view sets up the stack first, then lets the presenter run, then adds
 * the button and bar items that its state calls for. The stack, bar items and save button are made
 * on first use and kept. The view methods find their row by controller type and leave the stack
 * unchanged if it isn't there.
 */
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Header/MoodTrackerHeaderViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Picker/MoodTrackerPickerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/SelectedEmoji/MoodTrackerSelectedEmojiViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerLayout.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"

namespace zova {

namespace {

template <class Controller>
std::shared_ptr<ScrollStackRow> rowOf(ScrollStack& stack) {
    return stack.firstRowForControllerOfType<Controller>();
}

// Rows are identified by controller type and not by position, so their order can change without
// touching the callers. The result is null when the stack holds no controller of that type.
std::shared_ptr<ScrollStackRow> findRow(ScrollStack& stack, MoodTrackerRow row) {
    switch (row) {
        case MoodTrackerRow::header:
            return rowOf<MoodTrackerHeaderViewController>(stack);
        case MoodTrackerRow::selectedEmoji:
            return rowOf<MoodTrackerSelectedEmojiViewController>(stack);
        case MoodTrackerRow::tags:
            return rowOf<RateTagsViewController>(stack);
        case MoodTrackerRow::comment:
            return rowOf<RateCommentViewController>(stack);
        case MoodTrackerRow::picker:
            return rowOf<MoodTrackerPickerViewController>(stack);
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new row lacks a case.
    return nullptr;
}

// The back chevron in the bar's tint, as the bar's own back indicator (the picture is black
// line art, which would vanish on the dark bar).
ui::UIImage backImage() {
    auto image = ui::UIImage::named("icon_nav_back");
    return image ? image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate) : ui::UIImage{};
}

}  // namespace

// Works only while a shared pointer owns the screen, so it can't be called from the constructor.
std::shared_ptr<MoodTrackerViewController> MoodTrackerViewController::self() {
    return std::static_pointer_cast<MoodTrackerViewController>(shared_from_this());
}

// Creates the stack on first use, so a view method called before viewDidLoad() already has one to
// work on. The const queries read the member directly and never create it.
const std::shared_ptr<ScrollStackViewController>& MoodTrackerViewController::stackViewController() {
    if (!stackViewController_) stackViewController_ = std::make_shared<ScrollStackViewController>();
    return stackViewController_;
}

const std::shared_ptr<ui::UIBarButtonItem>& MoodTrackerViewController::closeButtonItem() {
    if (!closeButtonItem_) {
        // The screen owns the item and the item owns this closure, so a strong capture would form
        // a cycle and keep the screen alive. The other items and the save button follow the same
        // pattern.
        std::weak_ptr<MoodTrackerViewController> weak = self();
        closeButtonItem_ = makeCloseBarButtonItem([weak] {
            if (auto screen = weak.lock()) screen->closeButtonAction();
        });
    }
    return closeButtonItem_;
}

const std::shared_ptr<ui::UIBarButtonItem>& MoodTrackerViewController::doneButtonItem() {
    if (!doneButtonItem_) {
        std::weak_ptr<MoodTrackerViewController> weak = self();
        doneButtonItem_ = ui::UIBarButtonItem::make(localized("base_done"), ui::UIBarButtonItemStyle::done,
                                                    [weak](ui::UIBarButtonItem&) {
                                                        if (auto screen = weak.lock())
                                                            screen->saveButtonAction();
                                                    });
    }
    return doneButtonItem_;
}

const std::shared_ptr<BottomButton>& MoodTrackerViewController::saveButton() {
    if (!saveButton_) {
        std::weak_ptr<MoodTrackerViewController> weak = self();
        saveButton_ = componentsFactory_->primaryActionButton(localized("base_save"), std::nullopt, [weak] {
            if (auto screen = weak.lock()) screen->saveButtonAction();
        });
    }
    return saveButton_;
}

std::shared_ptr<ui::UIViewController> MoodTrackerViewController::rowController(MoodTrackerRow row) const {
    if (!stackViewController_) return nullptr;
    auto found = findRow(*stackViewController_->scrollStack(), row);
    return found ? found->controller() : nullptr;
}

// A row that doesn't exist counts as hidden, so callers needn't check for it first.
bool MoodTrackerViewController::isRowHidden(MoodTrackerRow row) const {
    if (!stackViewController_) return true;
    const auto& stack = stackViewController_->scrollStack();
    auto found = findRow(*stack, row);
    auto index = found ? stack->indexOfRow(*found) : std::nullopt;
    return !index || stack->isRowHidden(*index);
}

// Like the save and back actions, ends editing before the presenter is called, so the keyboard is
// already being dismissed when the screen starts to change.
void MoodTrackerViewController::closeButtonAction() {
    view()->endEditing(true);
    presenter_->close();
}

void MoodTrackerViewController::saveButtonAction() {
    view()->endEditing(true);
    presenter_->save();
}

void MoodTrackerViewController::backButtonAction() {
    view()->endEditing(true);
    presenter_->back();
}

void MoodTrackerViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    setupStack();
    presenter_->viewDidLoad();
    // Read after the presenter's own viewDidLoad(), so a state it sets there is the one that
    // counts. On the picker step no button is made and saveButtonBottomConstraint_ stays null,
    // which the keyboard handlers check for.
    const bool tagsStep = presenter_->state().kind == MoodTrackerState::Kind::tagsComment;
    if (tagsStep) setupSaveButton();
    setupForNavigationController();
}

void MoodTrackerViewController::setupStack() {
    const auto& child = stackViewController();
    embedFilling(*this, child);
    const auto& stack = child->scrollStack();
    // Automatic adjustment would add the safe area on top of the insets set below, which already
    // leave room for the navigation bar.
    stack->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    stack->showsVerticalScrollIndicator = false;
    stack->setBackgroundColor(ui::UIColor::clear());
    stack->keyboardDismissMode = ui::UIScrollViewKeyboardDismissMode::onDrag;
    // The gap belongs to each row's bottom inset. The chip's landing place and the comment height
    // are computed from the same rowSpacing(), so the three must change together.
    stack->setRowInsets({0, 0, MoodTrackerLayout::rowSpacing(), 0});
    stack->setSeparatorThickness(0);
    stack->setAutoHideLastRowSeparator(true);
    stack->setContentInset({MoodTrackerLayout::topInset(), 0, MoodTrackerLayout::bottomInset(), 0});
}

void MoodTrackerViewController::setupSaveButton() {
    const auto& button = saveButton();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(button);
    // Kept in a member because the keyboard handlers move the button by changing its constant. The
    // constant is negative because the button's bottom lies above the view's: -48 on a phone, -80
    // on a pad.
    saveButtonBottomConstraint_ =
        button->bottomAnchor().constraintEqualTo(view()->bottomAnchor(), -MoodTrackerLayout::bottomInset());
    const auto side = MoodTrackerLayout::buttonSideInset();
    ui::NSLayoutConstraint::activate({
        button->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), side),
        button->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -side),
        saveButtonBottomConstraint_,
    });
}

void MoodTrackerViewController::setupForNavigationController() {
    applyTransparentNavigationBarAppearance(*this);
    auto& item = navigationItem();
    switch (presenter_->state().kind) {
        case MoodTrackerState::Kind::picker:
            item.setHidesBackButton(true);
            item.setLeftBarButtonItem(closeButtonItem());
            break;
        case MoodTrackerState::Kind::tagsComment: {
            // The system back button would pop the screen at once; the custom item goes through
            // the presenter, which can run the back transition first.
            item.setHidesBackButton(true);
            // Kept after the first call, so setting up the bar again reuses the same item.
            if (!backButtonItem_) {
                std::weak_ptr<MoodTrackerViewController> weak = self();
                backButtonItem_ = ui::UIBarButtonItem::make(backImage(), ui::UIBarButtonItemStyle::plain,
                                                            [weak](ui::UIBarButtonItem&) {
                                                                if (auto screen = weak.lock())
                                                                    screen->backButtonAction();
                                                            });
            }
            item.setLeftBarButtonItem(backButtonItem_);
            item.setRightBarButtonItem(doneButtonItem());
            break;
        }
        default:
            break;
    }
}

void MoodTrackerViewController::setRows(const std::vector<std::shared_ptr<ui::UIViewController>>& rows) {
    stackViewController()->scrollStack()->setRows(rows);
}

// Shows or hides a row and hands the completion on to the stack. The header also fades: when shown
// it opens transparent and fades in afterwards, when hidden it fades out while the row closes.
void MoodTrackerViewController::setRowHidden(MoodTrackerRow row, bool hidden, bool animated,
                                             std::function<void()> completion) {
    const auto& stack = stackViewController()->scrollStack();
    auto found = findRow(*stack, row);
    auto index = found ? stack->indexOfRow(*found) : std::nullopt;
    // With no such row the call ends here and the completion isn't run, so don't hang essential
    // work on a row that may be absent.
    if (!index) return;
    auto content = found->controller() ? found->controller()->view() : nullptr;
    // Must come before the row opens, or the header would be visible at full strength and then
    // blink when the fade starts.
    if (row == MoodTrackerRow::header && content && !hidden) content->setAlpha(0);
    // The completion is called as the header's fade in starts, not when it ends.
    auto done = [row, hidden, content, completion = std::move(completion)](bool) {
        if (row == MoodTrackerRow::header && content && !hidden)
            ui::UIView::animate(headerFade, [content] { content->setAlpha(1); });
        if (completion) completion();
    };
    if (row == MoodTrackerRow::header && content && hidden)
        ui::UIView::animate(headerFade, [content] { content->setAlpha(0); });
    stack->setRowHidden(*index, hidden, animated, false, false, nullptr, std::move(done));
}

void MoodTrackerViewController::scrollToSelectedEmoji() {
    const auto& stack = stackViewController()->scrollStack();
    auto found = findRow(*stack, MoodTrackerRow::selectedEmoji);
    // The index is looked up on each call, since setRows() can replace the rows between calls.
    if (auto index = found ? stack->indexOfRow(*found) : std::nullopt) stack->scrollToRow(*index);
}

void MoodTrackerViewController::reloadSelectedEmoji() {
    const auto& stack = stackViewController()->scrollStack();
    auto found = findRow(*stack, MoodTrackerRow::selectedEmoji);
    if (auto index = found ? stack->indexOfRow(*found) : std::nullopt) stack->reloadRow(*index);
}

void MoodTrackerViewController::dismissScreen(bool animated, std::function<void()> completion) {
    dismiss(animated, std::move(completion));
}

// Asks for a page sheet on phones, so the screen stays a sheet there instead of adapting to full
// screen; other devices get the system's choice.
ui::UIModalPresentationStyle MoodTrackerViewController::adaptivePresentationStyle(
    ui::UIPresentationController&, const ui::UITraitCollection& traits) {
    return traits.userInterfaceIdiom == ui::UIUserInterfaceIdiom::phone
               ? ui::UIModalPresentationStyle::pageSheet
               : ui::UIModalPresentationStyle::automatic;
}

}  // namespace zova

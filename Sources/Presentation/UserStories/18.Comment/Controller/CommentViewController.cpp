/*
 * Shows a full-screen comment editor whose bottom edge moves up once to make room for the
 * keyboard. The screen is the text view's delegate: it puts each proposed edit to the presenter
 * and writes the shortened text itself when the edit is refused. Done, Cancel and the Escape key
 * go to the presenter, which calls back close(). Subviews are made on first use, and the keyboard
 * is observed between viewWillAppear and viewWillDisappear.
 */
#include "Presentation/UserStories/18.Comment/Controller/CommentViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIResponder.hpp"

namespace zova {

// Relies on shared_from_this, so the screen must already be owned by a shared_ptr; it cannot be
// used from the constructor.
std::shared_ptr<CommentViewController> CommentViewController::self() {
    return std::static_pointer_cast<CommentViewController>(shared_from_this());
}

// Built on first use and then reused. Here the editor is given its scrolling and loses the border
// and background, as it fills the screen instead of sitting in a row.
const std::shared_ptr<RateCommentView>& CommentViewController::rateCommentView() {
    if (!rateCommentView_) {
        rateCommentView_ = RateCommentView::make();
        rateCommentView_->textfield()->setScrollEnabled(true);
        rateCommentView_->textfield()->delegate = self();
        rateCommentView_->setShowBorder(false);
        rateCommentView_->setBackgroundColor(ui::UIColor::clear());
    }
    return rateCommentView_;
}

// Makes a text button that calls the given member function on this screen when tapped.
std::shared_ptr<ui::UIButton> CommentViewController::makeButton(const char* titleKey,
                                                                void (CommentViewController::*action)()) {
    auto button = ui::UIButton::make(ui::UIButtonType::custom);
    button->titleLabel()->setFont(Fonts::regular(17));
    button->setTitle(localized(titleKey), ui::UIControlState::normal);
    button->setTitleColor(Palette::accent(), ui::UIControlState::normal);
    // The screen owns the button and the button owns this handler, so a strong pointer here would
    // form a cycle that never frees either.
    std::weak_ptr<CommentViewController> weak = self();
    button->addTarget(
        [weak, action](ui::UIControl&) {
            if (auto screen = weak.lock()) (screen.get()->*action)();
        },
        ui::UIControlEvents::touchUpInside);
    return button;
}

const std::shared_ptr<ui::UIButton>& CommentViewController::doneButton() {
    if (!doneButton_) doneButton_ = makeButton("base_done", &CommentViewController::doneButtonAction);
    return doneButton_;
}

const std::shared_ptr<ui::UIButton>& CommentViewController::cancelButton() {
    if (!cancelButton_) cancelButton_ = makeButton("base_cancel", &CommentViewController::cancelButtonAction);
    return cancelButton_;
}

void CommentViewController::doneButtonAction() { presenter_->done(rateCommentView()->textfield()->text()); }

void CommentViewController::cancelButtonAction() { presenter_->cancel(); }

void CommentViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    // Blocks interactive dismissal, so that the user leaves through Done or Cancel and a draft is
    // not lost to a swipe.
    isModalInPresentation = true;
    view()->setBackgroundColor(Palette::screenBackground());
    for (const auto& subview : std::initializer_list<std::shared_ptr<ui::UIView>>{
             rateCommentView(), cancelButton(), doneButton()}) {
        // Without this, constraints made from the autoresizing mask would clash with the ones set
        // below.
        subview->setTranslatesAutoresizingMaskIntoConstraints(false);
        view()->addSubview(subview);
    }
    // Has to follow the loop above: constraints between the editor and the view can be activated
    // only once both are in the same hierarchy.
    layoutCommentView();
    auto& safeArea = view()->safeAreaLayoutGuide();
    ui::NSLayoutConstraint::activate({
        cancelButton()->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), cancelLeading),
        cancelButton()->topAnchor().constraintEqualTo(safeArea.topAnchor(), buttonTop),
        cancelButton()->heightAnchor().constraintEqualToConstant(buttonHeight),
        doneButton()->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -doneTrailing),
        doneButton()->topAnchor().constraintEqualTo(safeArea.topAnchor(), buttonTop),
        doneButton()->heightAnchor().constraintEqualToConstant(buttonHeight),
    });
    // Comes last because the presenter answers at once with update(), which fills the editor.
    presenter_->viewDidLoad();
}

// Made anew each time: the bottom follows the keyboard once its height is known.
void CommentViewController::layoutCommentView() {
    // The old set must go first, or the old and the new bottom constraint would both hold and
    // conflict. On the first call the list is empty.
    ui::NSLayoutConstraint::deactivate(commentConstraints_);
    const auto& box = rateCommentView();
    auto& safeArea = view()->safeAreaLayoutGuide();
    const ui::CGFloat top = KitDevice::isSmallPhone() ? smallPhoneEditorTop : editorTop;
    const ui::CGFloat side = KitDevice::isPad() ? tabletSideInset : 0;
    // Until a keyboard height is known, the editor ends at the safe area. After that the bottom is
    // measured from the view's own edge, because the keyboard's height includes the strip below
    // the safe area: a height of 300 puts the editor's end 300 above the edge.
    commentConstraints_ = {
        box->topAnchor().constraintEqualTo(safeArea.topAnchor(), top),
        box->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), side),
        box->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -side),
        keyboardHeight_ ? box->bottomAnchor().constraintEqualTo(view()->bottomAnchor(), -*keyboardHeight_)
                        : box->bottomAnchor().constraintEqualTo(safeArea.bottomAnchor()),
    };
    ui::NSLayoutConstraint::activate(commentConstraints_);
}

void CommentViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    std::weak_ptr<CommentViewController> weak = self();
    // Registered before viewDidAppear gives the editor focus, so the keyboard which that brings up
    // is not missed.
    keyboardWillShow_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        ui::UIResponder::keyboardWillShowNotification, [weak](const foundation::Notification& notification) {
            if (auto screen = weak.lock()) screen->keyboardWillAppear(notification);
        });
}

void CommentViewController::viewWillDisappear(bool animated) {
    ZovaStyledViewController::viewWillDisappear(animated);
    keyboardWillShow_ = {};
}

void CommentViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    // Brings the keyboard up without a tap, once the screen is in place.
    rateCommentView()->textfield()->becomeFirstResponder();
}

// Escape acts as Cancel and is reported as handled; other keys go on to the base class.
bool CommentViewController::pressKey(ui::UIKey key, ui::UIKeyModifierFlags modifiers) {
    if (key == ui::UIKey::escape) {
        cancelButtonAction();
        return true;
    }
    return ZovaStyledViewController::pressKey(key, modifiers);
}

// Only the first keyboard of this app that is tall enough counts, for the screen's whole life.
void CommentViewController::keyboardWillAppear(const foundation::Notification& notification) {
    if (!notification.value<bool>(ui::UIResponder::keyboardIsLocalUserInfoKey).value_or(false)) return;
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    // The height must be strictly above the minimum, and a refused keyboard leaves the field
    // unset, so a later one can still count. If the minimum were 100, heights of 60, 300 and 350
    // in turn would settle on 300.
    if (!end || end->height() <= minimumKeyboardHeight || keyboardHeight_) return;
    keyboardHeight_ = end->height();
    layoutCommentView();
}

void CommentViewController::update(const RateCommentView::ConfigurationModel& model) {
    rateCommentView()->configure(model);
}

void CommentViewController::close() {
    // Set before the text view gives up focus, so that whatever runs during the resign already
    // sees it.
    shouldEndEditing_ = true;
    // Reads the field, not the accessor, so that closing does not build an editor just to drop its
    // focus.
    if (rateCommentView_) rateCommentView_->textfield()->resignFirstResponder();
    dismiss(true);
}

// True lets the text view make the edit itself; false means the final text has been written here.
// With a limit of 5, pasting "xyz" after "abcd" would give 7 characters, so the text becomes
// "abcdx" with the caret at 5.
bool CommentViewController::shouldChangeTextIn(ui::UITextView& textView, ui::NSRange range,
                                               std::string_view replacement) {
    auto outcome = presenter_->shouldChangeText(textView.text(), range, replacement);
    if (outcome.allowed) return true;
    textView.setText(std::move(outcome.text));
    // Follows setText, since replacing the text can move the selection. The length of 0 makes it a
    // plain caret.
    textView.setSelectedRange({outcome.caret, 0});
    // Text set from code does not trigger the delegate's change callback, so it is called by hand.
    textViewDidChange(textView);
    return false;
}

// This screen holds the delegate's place, so it passes the change on to the text field's own
// handler.
void CommentViewController::textViewDidChange(ui::UITextView& textView) {
    rateCommentView()->textfield()->textViewDidChange(textView);
}

namespace CommentAssembly {

// The controller owns the presenter and the presenter points back weakly, so the caller's pointer
// decides how long both live.
std::shared_ptr<CommentViewController> build(RateCommentView::ConfigurationModel model,
                                             std::optional<int> charactersLimit,
                                             std::weak_ptr<ICommentPresenterDelegate> delegate) {
    auto presenter =
        std::make_shared<CommentPresenter>(std::move(delegate), std::move(model), charactersLimit);
    auto controller = std::make_shared<CommentViewController>(presenter, ComponentsFactory::make());
    controller->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    // Must be set before the view loads: the presenter's viewDidLoad fills the editor through this
    // pointer.
    presenter->view = controller;
    return controller;
}

}  // namespace CommentAssembly

}  // namespace zova

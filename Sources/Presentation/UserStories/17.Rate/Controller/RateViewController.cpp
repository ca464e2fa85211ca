/*
 * Puts the rating flow together on one screen: a scrolling stack of steps with a send button fixed
 * above its content. Each step is built on first use from the presenter's current rate model and
 * gets the presenter as its delegate, so the user's changes go straight there and do not pass
 * through this controller. Loading sets up the stack and the button before telling the presenter.
 * The rows appear when setupChildren() is called, and sending stays off until enableSendButton().
 */
#include "Presentation/UserStories/17.Rate/Controller/RateViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderViewController.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateStars/RateStarsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateLayout.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINavigationItem.hpp"

namespace zova {

// Works only once a shared_ptr owns the controller, so it must not be called from the constructor;
// the parts that need it are therefore made on first use.
std::shared_ptr<RateViewController> RateViewController::self() {
    return std::static_pointer_cast<RateViewController>(shared_from_this());
}

const std::shared_ptr<ScrollStackViewController>& RateViewController::stackViewController() {
    if (!stackViewController_) stackViewController_ = std::make_shared<ScrollStackViewController>();
    return stackViewController_;
}

const std::shared_ptr<HeaderViewController>& RateViewController::headerViewController() {
    if (!headerViewController_) {
        headerViewController_ = HeaderViewController::make();
        headerViewController_->titleLabel()->setText(localized("rateSession_rateSession"));
        headerViewController_->subtitleLabel()->setText(localized("rateSession_appreciateOfYourOpinion"));
    }
    return headerViewController_;
}

const std::shared_ptr<RateStarsViewController>& RateViewController::rateStarsViewController() {
    // The rating is read once, when the step is built; calling this again returns the same step
    // and does not reload the model.
    if (!rateStarsViewController_)
        rateStarsViewController_ = RateStarsAssembly::build(presenter_, presenter_->rateModel().rating);
    return rateStarsViewController_;
}

const std::shared_ptr<RateTagsViewController>& RateViewController::rateTagsViewController() {
    if (!rateTagsViewController_)
        rateTagsViewController_ =
            RateTagsAssembly::build(presenter_, localized("rateSession_whatToImprove"), presenter_->allTags(),
                                    presenter_->rateModel().tags);
    return rateTagsViewController_;
}

const std::shared_ptr<RateCommentViewController>& RateViewController::rateCommentViewController() {
    // The `regular` below is the box's insets, not its kind. The kind is rateSessionKind, so the
    // box is edited in place and starts at 140 points. Passing self() as host makes the editor
    // open from the whole screen and not from the row.
    if (!rateCommentViewController_)
        rateCommentViewController_ =
            RateCommentAssembly::build(presenter_,
                                       {presenter_->rateModel().comment, localized("ratesession_comment"),
                                        RateCommentView::RateCommentInsets::regular},
                                       RateLayout::commentCharactersLimit,
                                       RateCommentViewController::CommentKind::rateSessionKind, self());
    return rateCommentViewController_;
}

const std::shared_ptr<BottomButton>& RateViewController::sendButton() {
    if (!sendButton_) {
        // The button is owned by this screen and keeps the action, so the action holds the screen
        // weakly.
        std::weak_ptr<RateViewController> weak = self();
        sendButton_ = componentsFactory_->primaryActionButton(localized("base_send"), std::nullopt, [weak] {
            auto screen = weak.lock();
            // The flag is checked again at the tap, so sending does not depend on the button's own
            // state alone.
            if (screen && screen->sendEnabled_) screen->presenter_->sendTapped();
        });
        // The touch switch and the look are set as a pair here and must be changed as a pair in
        // enableSendButton().
        sendButton_->isUserInteractionEnabled = false;
        sendButton_->updateAvailability(false);
    }
    return sendButton_;
}

const std::shared_ptr<ui::UIBarButtonItem>& RateViewController::closeButtonItem() {
    if (!closeButtonItem_) {
        std::weak_ptr<RateViewController> weak = self();
        closeButtonItem_ = makeCloseBarButtonItem([weak] {
            if (auto screen = weak.lock()) screen->closeButtonAction();
        });
    }
    return closeButtonItem_;
}

void RateViewController::closeButtonAction() {
    // Editing ends first, so the keyboard is already being put away when the presenter starts to
    // close.
    endEditing();
    presenter_->closeTapped();
}

void RateViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    setupStack();
    setupSendButton();
    // Runs after the stack and the button are set up, so that whatever the presenter calls back
    // finds them in the view.
    presenter_->viewDidLoad();
    applyTransparentNavigationBarAppearance(*this);
    navigationItem().setRightBarButtonItem(closeButtonItem());
}

void RateViewController::setupStack() {
    const auto& child = stackViewController();
    embedFilling(*this, child);
    const auto& stack = child->scrollStack();
    // The space under the navigation bar comes from the content inset set below; automatic
    // adjustment would add the safe area on top of it.
    stack->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    stack->showsVerticalScrollIndicator = false;
    stack->setBackgroundColor(ui::UIColor::clear());
    stack->keyboardDismissMode = ui::UIScrollViewKeyboardDismissMode::onDrag;
    // The values run top, left, bottom, right, so the gap lies under each row and the steps set
    // their own side margins.
    stack->setRowInsets({0, 0, RateLayout::rowSpacing(), 0});
    stack->setSeparatorThickness(0);
    stack->setAutoHideLastRowSeparator(true);
    stack->setContentInset({RateLayout::topInset(), 0, 0, 0});
}

void RateViewController::setupSendButton() {
    const auto& button = sendButton();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added after the stack, so the button lies over the rows and gets touches before them.
    view()->addSubview(button);
    // Kept in a member so that the distance can be changed later. The constant is negative because
    // it is measured up from the bottom edge: -48 on a phone, -80 on a tablet.
    saveButtonBottomConstraint_ =
        button->bottomAnchor().constraintEqualTo(view()->bottomAnchor(), -RateLayout::bottomInset());
    const auto side = RateLayout::buttonSideInset();
    ui::NSLayoutConstraint::activate({
        button->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), side),
        button->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -side),
        saveButtonBottomConstraint_,
    });
    updateBottomInset();
}

// Hands the stack the full list each time, in the order header, stars, tags, comment. The steps
// are cached, so going from no tags to tags passes the same stars and comment controllers again,
// with what the user entered, and only puts the tags between them. Without tags, that step is not
// built at all.
void RateViewController::setupChildren(bool showTags) {
    std::vector<std::shared_ptr<ui::UIViewController>> rows{headerViewController(),
                                                            rateStarsViewController()};
    if (showTags) rows.push_back(rateTagsViewController());
    rows.push_back(rateCommentViewController());
    stackViewController()->scrollStack()->setRows(rows);
}

void RateViewController::enableSendButton() {
    // Goes one way only: nothing in this method turns sending off again, and repeated calls end
    // here.
    if (sendEnabled_) return;
    sendEnabled_ = true;
    sendButton()->isUserInteractionEnabled = true;
    sendButton()->updateAvailability(true);
}

void RateViewController::endEditing() {
    // Asks for the view only if it is loaded, since view() would otherwise load it just to end
    // editing.
    if (viewIfLoaded()) view()->endEditing(true);
}

// The qualified name calls the base class's own dismiss, with animation, and passes over any
// override.
void RateViewController::dismissScreen() { ui::UIViewController::dismiss(true); }

namespace RateAssembly {

std::shared_ptr<ui::UIViewController> build(std::weak_ptr<IRatePresenterDelegate> delegate,
                                            std::optional<RateSessionModel> rateModel,
                                            std::vector<RateSessionTag> allTags, ScreenServices screen) {
    auto router = std::make_shared<RateRouter>();
    // With no earlier rating the flow starts from a default-built model, so the presenter has a
    // model either way.
    auto presenter = std::make_shared<RatePresenter>(
        router, std::move(delegate), rateModel.value_or(RateSessionModel{}), std::move(allTags));
    auto controller = std::make_shared<RateViewController>(presenter, std::make_shared<ComponentsFactory>(),
                                                           std::move(screen));
    // The presenter and the router need the controller, which itself needs the presenter, so both
    // links are made once it exists.
    presenter->view = controller;
    router->transitionHandler = controller;
    auto navigation = NavigationController::make(controller);
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    // The caller gets the navigation controller, not the rating screen inside it, and that is the
    // one to present: the page sheet style is set on it.
    return navigation;
}

}  // namespace RateAssembly

}  // namespace zova

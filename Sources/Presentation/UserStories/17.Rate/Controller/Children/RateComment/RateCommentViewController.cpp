/*
 * Fits the comment box to its text and passes that text on to the presenter. Typing and a new
 * maximum height take the same path: the field is measured, the result is clamped and written to
 * one height constraint, and the enclosing rows are laid out again in an animation. The box is
 * built on first use and the constraint when the view loads, so the height methods allow for a
 * view that is not loaded yet.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"

#include <algorithm>
#include <limits>

#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// Built on first use and not in the constructor, because shared_from_this() needs a shared_ptr
// that already owns the controller.
const std::shared_ptr<RateCommentView>& RateCommentViewController::rateCommentView() {
    if (!rateCommentView_) {
        rateCommentView_ = RateCommentView::make();
        rateCommentView_->textfield()->setScrollEnabled(true);
        rateCommentView_->textfield()->delegate =
            std::static_pointer_cast<RateCommentViewController>(shared_from_this());
        rateCommentView_->setShowBorder(true);
        if (kind_ == CommentKind::regular) {
            // The controller owns the box, so a strong capture in the box's gesture could keep
            // both alive; with a weak one, a late tap finds no screen and does nothing.
            std::weak_ptr<RateCommentViewController> weak =
                std::static_pointer_cast<RateCommentViewController>(shared_from_this());
            PressStateAnimatable::addHighlightGesture(
                rateCommentView_,
                [weak](ui::UIGestureRecognizer&) {
                    if (auto screen = weak.lock()) screen->commentTapped();
                },
                1, compactHighlightDuration);
        }
    }
    return rateCommentView_;
}

void RateCommentViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    const auto& box = rateCommentView();
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(box);
    const ui::CGFloat inset = KitDevice::isPad() ? 80 : 24;
    commentHeightConstraint_ = box->heightAnchor().constraintEqualToConstant(
        kind_ == CommentKind::regular ? compactHeight : defaultHeight);
    ui::NSLayoutConstraint::activate({
        box->topAnchor().constraintEqualTo(view()->topAnchor()),
        box->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
        box->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), inset),
        box->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -inset),
        commentHeightConstraint_,
    });
    // Comes last, so that the box and its height constraint are in place when the presenter
    // answers with update().
    presenter_->viewDidLoad();
}

void RateCommentViewController::update(const RateCommentView::ConfigurationModel& model) {
    rateCommentView()->configure(model);
}

ui::CGFloat RateCommentViewController::commentHeight() const {
    return commentHeightConstraint_ ? commentHeightConstraint_->constant() : defaultHeight;
}

// Asks the field how tall its whole text would be at its present width. It reads the member
// directly, since a const method cannot build the box, so callers must make sure the box exists.
ui::CGFloat RateCommentViewController::fittedHeight() const {
    const auto& field = rateCommentView_->textfield();
    return field->sizeThatFits({field->frame().width(), std::numeric_limits<ui::CGFloat>::max()}).height;
}

void RateCommentViewController::textViewDidChange(ui::UITextView& textView) {
    // The controller has taken the field's delegate role, so it hands the change on to the field
    // before measuring it.
    rateCommentView_->textfield()->textViewDidChange(textView);
    // With the maximum at 200, a measured 90 gives 140, 170 stays 170 and 260 gives 200. The
    // maximum is applied last and so wins over the default: a maximum of 120 gives 120.
    setCommentHeight(std::min(commentMaxHeight_, std::max(defaultHeight, fittedHeight())));
    presenter_->textDidChange(textView.text());
}

void RateCommentViewController::commentTapped() {
    presenter_->commentTapped(rateCommentView()->textfield()->text());
}

void RateCommentViewController::setCommentMaxHeight(ui::CGFloat height) {
    if (height == commentMaxHeight_) return;
    commentMaxHeight_ = height;
    // Called only for its effect: fittedHeight() below needs the box to be built.
    rateCommentView();
    setCommentHeight(std::min(commentMaxHeight_, std::max(defaultHeight, fittedHeight())));
}

void RateCommentViewController::setCommentHeight(ui::CGFloat height) {
    if (commentHeightConstraint_) {
        // An unchanged height ends here, so typing that adds no line starts no animation.
        if (commentHeightConstraint_->constant() == height) return;
        commentHeightConstraint_->setConstant(height);
    }
    // The nearest enclosing scroll view's container lays the rows out again.
    std::shared_ptr<ui::UIView> container;
    // The search goes upwards from the row's superview, so the text field, itself a scroll view,
    // is never the one found. With no scroll view above, the new constant waits for the next
    // layout pass without animation.
    for (auto view = viewIfLoaded() ? viewIfLoaded()->superview() : nullptr; view; view = view->superview()) {
        if (std::dynamic_pointer_cast<ui::UIScrollView>(view)) {
            container = view->superview();
            break;
        }
    }
    if (!container) return;
    ui::UIView::animate(0.25, [container] { container->layoutIfNeeded(); });
}

namespace RateCommentAssembly {

std::shared_ptr<RateCommentViewController> build(std::weak_ptr<IRateCommentPresenterDelegate> delegate,
                                                 RateCommentView::ConfigurationModel model,
                                                 std::optional<int> charactersLimit,
                                                 RateCommentViewController::CommentKind kind,
                                                 std::weak_ptr<ui::UIViewController> host) {
    auto router = std::make_shared<RateCommentRouter>();
    auto presenter = std::make_shared<RateCommentPresenter>(router, std::move(delegate), std::move(model),
                                                            charactersLimit);
    auto controller = std::make_shared<RateCommentViewController>(presenter, kind);
    presenter->view = controller;
    // A host left at its default and one that has already been destroyed both count as expired.
    router->transitionHandler = host.expired() ? std::weak_ptr<ui::UIViewController>(controller) : host;
    return controller;
}

}  // namespace RateCommentAssembly

}  // namespace zova

/*
 * Moves a scroll view's content clear of the keyboard and puts its layout back afterwards. A frame
 * notification leads to keyboardWillShow, which saves the view's settings and animates to the
 * inset and offset worked out by keyboardContentInset and idealOffset. keyboardWillHide restores
 * from the same saved state, and in between keyboardVisible decides whether reapplyInset and
 * scrollToActiveTextField do anything. Separately, the return key searches the view tree for the
 * next input. observe has to come first, since the animations check the weak pointer it stores.
 */
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoiding.hpp"

#include <cmath>
#include <limits>

#include "foundation/DispatchQueue.hpp"
#include "foundation/Timer.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UITextView.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat minimumPadding = 20;
constexpr ui::CGFloat contentSizeSlack = 10;
constexpr double focusDelay = 0.1;

}  // namespace

void TPKeyboardAvoiding::observe(const std::weak_ptr<ui::UIScrollView>& weak, bool followEditing) {
    weak_ = weak;
    auto center = foundation::NotificationCenter::defaultCenter();
    // The observers are ended with this object, which lives as long as its view.
    auto self = this;
    observers_.push_back(
        center->addObserver(ui::UIResponder::keyboardWillChangeFrameNotification,
                            [self](const foundation::Notification& n) { self->keyboardWillShow(n); }));
    observers_.push_back(
        center->addObserver(ui::UIResponder::keyboardWillHideNotification,
                            [self](const foundation::Notification& n) { self->keyboardWillHide(n); }));
    if (!followEditing) return;
    for (const char* name :
         {ui::UITextView::textDidBeginEditingNotification, ui::UITextField::textDidBeginEditingNotification})
        observers_.push_back(center->addObserver(
            name, [self](const foundation::Notification&) { self->scrollToActiveTextField(); }));
}

std::optional<ui::CGRect> TPKeyboardAvoiding::keyboardFrame(
    const foundation::Notification& notification) const {
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    if (!end) return std::nullopt;
    // Brought into the scroll view's coordinates so that it can be compared with bounds(); an
    // empty result counts as no keyboard, and both handlers ignore it.
    const ui::CGRect converted = view_.convertFrom(*end, nullptr);
    if (converted.isEmpty()) return std::nullopt;
    return converted;
}

// Runs the changes with the keyboard's own timing, or with duration 0 and curve 0 when the
// notification lacks them. Curve 7, for example, becomes 0x70000. The changes are skipped once the
// view is gone, because they reach into it.
void TPKeyboardAvoiding::animate(const foundation::Notification& notification,
                                 std::function<void()> changes) {
    const double duration =
        notification.value<double>(ui::UIResponder::keyboardAnimationDurationUserInfoKey).value_or(0);
    const int curve = notification.value<int>(ui::UIResponder::keyboardAnimationCurveUserInfoKey).value_or(0);
    // The keyboard's curve goes into the curve field of the options.
    const auto options = static_cast<ui::UIViewAnimationOptions>(static_cast<std::uint32_t>(curve) << 16);
    auto weak = weak_;
    ui::UIView::animate(duration, 0, options, [weak, changes = std::move(changes)] {
        if (weak.lock()) changes();
    });
}

void TPKeyboardAvoiding::keyboardWillShow(const foundation::Notification& notification) {
    if (standsAside && standsAside()) return;
    const auto rect = keyboardFrame(notification);
    if (!rect) return;
    auto responder = firstResponder(view_);
    // With no focused input inside this view, nothing is changed.
    if (!responder) return;
    state_.keyboardRect = *rect;
    // Saved on the first showing only: a later frame change would otherwise record the keyboard's
    // inset as the one to restore.
    if (!state_.keyboardVisible) {
        state_.priorInset = view_.contentInset();
        state_.priorScrollIndicatorInsets = view_.verticalScrollIndicatorInsets;
        state_.priorPagingEnabled = view_.isPagingEnabled;
    }
    state_.keyboardVisible = true;
    view_.isPagingEnabled = false;
    if (plain_) {
        state_.priorContentSize = view_.contentSize();
        // idealOffset clamps against the content height, so a zero size would hold the view at its
        // top.
        if (view_.contentSize() == ui::CGSize{}) view_.setContentSize(contentSizeFromSubviews());
    }
    animate(notification, [this, responder] {
        const ui::UIEdgeInsets inset = keyboardContentInset();
        view_.setContentInset(inset);
        const ui::CGFloat viewing = view_.bounds().height() - inset.top - inset.bottom;
        view_.setContentOffset({view_.contentOffset().x, idealOffset(responder.get(), viewing)});
        view_.setScrollIndicatorInsets(inset);
        view_.layoutIfNeeded();
    });
}

void TPKeyboardAvoiding::keyboardWillHide(const foundation::Notification& notification) {
    if (!keyboardFrame(notification) || !state_.keyboardVisible) return;
    // Cleared before the animation, so that layout and setContentSize calls made by it no longer
    // see the keyboard as up; otherwise reapplyInset could bring the keyboard's room back.
    state_.keyboardRect = {};
    state_.keyboardVisible = false;
    animate(notification, [this] {
        view_.setContentInset(state_.priorInset);
        view_.setScrollIndicatorInsets(state_.priorScrollIndicatorInsets);
        view_.isPagingEnabled = state_.priorPagingEnabled;
        if (plain_) view_.setContentSize(state_.priorContentSize);
        view_.layoutIfNeeded();
    });
}

void TPKeyboardAvoiding::reapplyInset() {
    if (state_.keyboardVisible) view_.setContentInset(keyboardContentInset());
}

// Searches depth first, each child before its own subviews; `beneath` itself is not tested.
std::shared_ptr<ui::UIView> TPKeyboardAvoiding::firstResponder(const ui::UIView& beneath) {
    for (const auto& child : beneath.subviews()) {
        if (child->isFirstResponder()) return child;
        if (auto found = firstResponder(*child)) return found;
    }
    return nullptr;
}

ui::UIEdgeInsets TPKeyboardAvoiding::keyboardContentInset() const {
    ui::UIEdgeInsets inset = view_.contentInset();
    const ui::CGRect keyboard = state_.keyboardRect;
    // Only the part of the keyboard above the view's bottom edge counts. A keyboard 300 high
    // ending 50 below that edge gives 250; one ending at or above it gives the full 300.
    inset.bottom = keyboard.height() - std::max<ui::CGFloat>(keyboard.maxY() - view_.bounds().maxY(), 0);
    return inset;
}

// Centres the view in the visible height, with at least 20 points above it, then clamps to the
// scrollable range. Viewing height 400, no top inset and a view 40 high at y 500 give padding 180
// and offset 320; content 600 high lowers that to 200. The top clamp comes last, so short content
// rests at -top, as does a null view.
ui::CGFloat TPKeyboardAvoiding::idealOffset(const ui::UIView* view, ui::CGFloat viewingHeight) const {
    const ui::CGRect rect = view ? view->convert(view->bounds(), &view_) : ui::CGRect{};
    const ui::CGFloat padding = std::max((viewingHeight - rect.height()) / 2, minimumPadding);
    const ui::CGFloat top = view_.contentInset().top;
    ui::CGFloat offset = rect.minY() - padding - top;
    offset = std::min(offset, view_.contentSize().height - viewingHeight);
    return std::max(offset, -top);
}

void TPKeyboardAvoiding::scrollToActiveTextField() {
    if (!state_.keyboardVisible) return;
    const ui::UIEdgeInsets inset = view_.contentInset();
    const ui::CGFloat viewing = view_.bounds().height() - inset.top - inset.bottom;
    auto responder = firstResponder(view_);
    const ui::CGPoint target{0, idealOffset(responder.get(), viewing)};
    auto weak = weak_;
    foundation::DispatchQueue::main()->async([weak, target] {
        if (auto view = weak.lock()) view->setContentOffset(target, true);
    });
}

struct TPKeyboardAvoiding::Best {
    std::shared_ptr<ui::UIView> view;
    ui::CGFloat score = 0;
};

void TPKeyboardAvoiding::searchNext(const ui::UIView& parent, const ui::CGRect& current,
                                    const ui::UIView& after, Best& best) const {
    constexpr float epsilon = std::numeric_limits<float>::epsilon();
    auto sameRow = [&](const ui::CGRect& frame) {
        return std::fabs(static_cast<float>(frame.minY() - current.minY())) < epsilon;
    };
    // The score puts an input on the same row far above those below it, and otherwise favours a
    // short distance from the origin. From (20, 100), a field at (200, 100) scores about 999776,
    // one at (20, 160) about -161 and one at (20, 220) about -221.
    auto score = [&](const ui::CGRect& frame) {
        return (sameRow(frame) ? 1e6 : 0) -
               std::sqrt(frame.minX() * frame.minX() + frame.minY() * frame.minY());
    };
    ui::CGFloat levelScore = best.view ? best.score : score({});
    for (const auto& child : parent.subviews()) {
        const auto* field = dynamic_cast<const ui::UITextField*>(child.get());
        const auto* text = dynamic_cast<const ui::UITextView*>(child.get());
        const bool candidate = !child->isHidden() && child->isUserInteractionEnabled &&
                               ((field && field->isEnabled()) || (text && text->isEditable()));
        if (!candidate) {
            searchNext(*child, current, after, best);
            continue;
        }
        if (child.get() == &after) continue;
        const ui::CGRect frame = child->convert(child->bounds(), &view_);
        // Only inputs further right on the row or lower down qualify, so the search does not wrap
        // round to the start.
        const bool qualifies =
            (sameRow(frame) && frame.minX() > current.minX()) || frame.minY() > current.minY();
        if (!qualifies) continue;
        const ui::CGFloat mine = score(frame);
        if (!best.view || mine > levelScore) {
            best = {child, mine};
            levelScore = mine;
        }
    }
}

std::shared_ptr<ui::UIView> TPKeyboardAvoiding::nextInputView(const ui::UIView& after,
                                                              const ui::UIView& beneath) const {
    Best best;
    searchNext(beneath, after.convert(after.bounds(), &view_), after, best);
    return best.view;
}

bool TPKeyboardAvoiding::moveFocusToNextField(ui::UITextField& field) {
    auto responder = firstResponder(view_);
    auto next = responder ? nextInputView(*responder, view_) : nullptr;
    if (next) {
        std::weak_ptr<ui::UIView> weakNext = next;
        // Focus moves 0.1 seconds later, and only if the next input still exists by then; the
        // current one is not resigned here.
        foundation::Timer::scheduledTimer(focusDelay, false, [weakNext](foundation::Timer&) {
            if (auto view = weakNext.lock()) view->becomeFirstResponder();
        });
        return true;
    }
    field.resignFirstResponder();
    return true;
}

void TPKeyboardAvoiding::touchesEnded() {
    if (auto responder = firstResponder(view_)) responder->resignFirstResponder();
}

ui::CGSize TPKeyboardAvoiding::contentSizeFromSubviews() const {
    // Our scroll indicators are drawn, not subviews, so every subview counts.
    ui::CGRect union_{0, 0, 0, 0};
    for (const auto& child : view_.subviews()) union_ = union_.unionWith(child->frame());
    return {union_.width(), union_.height() + contentSizeSlack};
}

}  // namespace zova

/*
 * Keeps the windows of one screen: their stacking order, visibility, key window, root controllers
 * and safe area insets. Each window has an entry, made by whichever changing call names it first,
 * and the drawing order is sorted from the entries when asked for. Showing, hiding or removing a
 * window, or swapping its root, also drives the root controller's appearance: disappearing ends
 * within the call, while appearing ends on a later turn of the run loop. The key window is held
 * weakly and is tracked apart from visibility.
 */
#include "ui/UIWindowScene.hpp"

#include <algorithm>

#include "foundation/FatalError.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

namespace {

constexpr const char* didBecomeKeyNotification = "UIWindowDidBecomeKeyNotification";
constexpr const char* didResignKeyNotification = "UIWindowDidResignKeyNotification";

void postAbout(const char* name, const std::shared_ptr<UIWindow>& window) {
    foundation::NotificationCenter::defaultCenter()->post(name, window);
}

// "Did appear" comes once the view is laid out in its window, on a later turn of the loop.
void finishAppearingLater(const std::shared_ptr<UIViewController>& controller,
                          const std::shared_ptr<UIWindow>& window) {
    // Weak captures let the controller and window go before the task runs. The state test skips a
    // controller that was hidden, or otherwise finished, in the meantime.
    foundation::RunLoop::main().perform(
        [weakController = std::weak_ptr(controller), weakWindow = std::weak_ptr(window)] {
            auto controller = weakController.lock();
            if (!controller || controller->appearance() != UIViewController::Appearance::appearing) return;
            if (auto window = weakWindow.lock()) window->layoutIfNeeded();
            controller->endAppearanceTransition();
        });
}

// Sends "will" and "did" in one call, since no later layout needs to be waited for.
void disappearNow(UIViewController& controller) {
    controller.beginAppearanceTransition(false, false);
    controller.endAppearanceTransition();
}

}  // namespace

struct UIWindowScene::Entry {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    UIWindowLevel level = windowLevel::normal;
    std::uint64_t order = 0;
    bool shown = false;

    // Both flags must agree: a window merely added has shown false and does not count, and one
    // hidden directly through UIWindow stops counting as well.
    bool visible() const { return shown && !window->isHidden(); }
};

UIWindowScene::UIWindowScene(std::shared_ptr<UIScreen> screen)
    : screen_(std::move(screen)), statusBar_(*this) {
    foundation::precondition(screen_ != nullptr, "UIWindowScene needs a screen");
}

UIWindowScene::~UIWindowScene() = default;

UIWindowScene::Entry* UIWindowScene::entry(const UIWindow& window) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.window.get() == &window; });
    return it == entries_.end() ? nullptr : &*it;
}

const UIWindowScene::Entry* UIWindowScene::entry(const UIWindow& window) const {
    return const_cast<UIWindowScene*>(this)->entry(window);
}

UIWindowScene::Entry& UIWindowScene::ensureEntry(const std::shared_ptr<UIWindow>& window) {
    foundation::precondition(window != nullptr, "UIWindowScene: no window");
    // Calling again for a known window returns its entry unchanged, which is why every changing
    // method can start here.
    if (auto* found = entry(*window)) return *found;
    // A window made without a frame fills the screen, as it does once given a scene.
    if (window->frame().isEmpty()) window->setFrame(screen_->bounds());
    entries_.push_back(Entry{window, nullptr, windowLevel::normal, nextOrder_++, false});
    // Must follow the frame change above, because the insets are worked out from the window's
    // frame.
    applyScreen(*window);
    return entries_.back();
}

// Sorts back to front, by level first and then by order. At one level, order 5 lies in front of
// order 2; a window at a higher level lies in front of both.
std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const {
    std::vector<const Entry*> sorted;
    for (const auto& e : entries_) sorted.push_back(&e);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        return a->level != b->level ? a->level < b->level : a->order < b->order;
    });
    std::vector<std::shared_ptr<UIWindow>> result;
    for (const auto* e : sorted) result.push_back(e->window);
    return result;
}

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::visibleWindows() const {
    auto all = windows();
    std::erase_if(all, [this](const std::shared_ptr<UIWindow>& w) { return !entry(*w)->visible(); });
    return all;
}

void UIWindowScene::addWindow(const std::shared_ptr<UIWindow>& window) { (void)ensureEntry(window); }

void UIWindowScene::removeWindow(const std::shared_ptr<UIWindow>& window) {
    if (!window) return;
    auto* found = entry(*window);
    if (!found) return;
    // The root hears of its disappearance while the window still has its entry, so lookups from
    // its callbacks still work.
    if (found->visible() && found->root) disappearNow(*found->root);
    auto keep = window;
    std::erase_if(entries_, [&](const Entry& e) { return e.window == window; });
    // The entry is already erased, so the removed window cannot be picked again. The frontmost
    // visible window becomes key; with none visible there is no key window. Because key_ is reset
    // first, makeKey sees no previous window and does not post the resign notification a second
    // time.
    if (key_.lock() == window) {
        key_.reset();
        postAbout(didResignKeyNotification, window);
        auto visible = visibleWindows();
        if (!visible.empty()) makeKey(visible.back());
    }
}

void UIWindowScene::makeKeyAndVisible(const std::shared_ptr<UIWindow>& window) {
    setHidden(window, false);
    makeKey(window);
}

void UIWindowScene::makeKey(const std::shared_ptr<UIWindow>& window) {
    (void)ensureEntry(window);
    auto previous = key_.lock();
    if (previous == window) return;
    // Stored before posting, so observers of either notification already read the new key window.
    // Resigning is posted before becoming.
    key_ = window;
    if (previous) postAbout(didResignKeyNotification, previous);
    postAbout(didBecomeKeyNotification, window);
    CALayer::noteChange();
}

void UIWindowScene::setHidden(const std::shared_ptr<UIWindow>& window, bool hidden) {
    auto& e = ensureEntry(window);
    // Taken before either flag changes, so that a call which leaves the visibility as it was sends
    // no appearance callbacks and does not restack.
    const bool wasVisible = e.visible();
    e.shown = !hidden;
    window->setHidden(hidden);
    if (e.visible() == wasVisible) return;
    // A window shown again comes to the front of its level.
    if (!hidden) e.order = nextOrder_++;
    CALayer::noteChange();
    if (!e.root) return;
    if (e.visible()) {
        e.root->beginAppearanceTransition(true, false);
        finishAppearingLater(e.root, window);
    } else {
        disappearNow(*e.root);
    }
}

// For a visible window the order is: old root "will disappear", old view out, new root "will
// appear", new view in, old root "did disappear", and the new root's "did appear" on a later turn.
// For a window that is not visible only the views are swapped. A null controller just removes the
// old root.
void UIWindowScene::setRootViewController(const std::shared_ptr<UIWindow>& window,
                                          std::shared_ptr<UIViewController> controller) {
    auto& e = ensureEntry(window);
    if (e.root == controller) return;
    const bool visible = e.visible();
    auto old = std::move(e.root);
    if (old && visible) old->beginAppearanceTransition(false, false);
    // The old view is taken out only if it still sits directly in this window; it may have been
    // moved elsewhere since. viewIfLoaded avoids loading a view just to remove it.
    if (old && old->isViewLoaded() && old->viewIfLoaded()->superview() == window)
        old->viewIfLoaded()->removeFromSuperview();
    e.root = std::move(controller);
    if (e.root && visible) e.root->beginAppearanceTransition(true, false);
    installRootView(e);
    if (old && visible) old->endAppearanceTransition();
    if (e.root && visible) finishAppearingLater(e.root, window);
}

void UIWindowScene::installRootView(Entry& e) {
    if (!e.root) return;
    // Loads the view if nothing has asked for it yet, as happens for a window that is not visible.
    const auto& view = e.root->view();
    view->setFrame(e.window->bounds());
    view->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    // Index 0 puts the root view behind subviews the window already has.
    e.window->insertSubview(view, 0);
}

// Asking about an unknown window gives null and adds no entry, unlike the setters.
std::shared_ptr<UIViewController> UIWindowScene::rootViewController(const UIWindow& window) const {
    const auto* e = entry(window);
    return e ? e->root : nullptr;
}

void UIWindowScene::setWindowLevel(const std::shared_ptr<UIWindow>& window, UIWindowLevel level) {
    auto& e = ensureEntry(window);
    if (e.level == level) return;
    e.level = level;
    CALayer::noteChange();
}

UIWindowLevel UIWindowScene::windowLevel(const UIWindow& window) const {
    const auto* e = entry(window);
    return e ? e->level : windowLevel::normal;
}

void UIWindowScene::applyScreen(UIWindow& window) const {
    window.setWindowTraits(screen_->traitCollection());
    // The part of the screen's insets the window overlaps.
    const auto insets = screen_->safeAreaInsets();
    const auto screen = screen_->bounds();
    const auto frame = window.frame();
    auto clampInset = [](CGFloat value) { return std::max<CGFloat>(0, value); };
    // Each side keeps what is left of the screen's inset inside the window. With a top inset of
    // 59, a window starting at y 20 gets 39, and one starting at y 100 gets 0 instead of -41. On
    // an 844 high screen with a bottom inset of 34, a window ending at 844 gets 34 and one ending
    // at 820 gets 10.
    window.setWindowSafeAreaInsets({
        clampInset(insets.top - frame.minY()),
        clampInset(insets.left - frame.minX()),
        clampInset(frame.maxY() - (screen.height() - insets.bottom)),
        clampInset(frame.maxX() - (screen.width() - insets.right)),
    });
}

void UIWindowScene::screenDidChange(const CGRect& oldBounds) {
    for (auto& e : entries_) {
        // Only windows that exactly filled the old bounds follow the new size; others keep their
        // frame. All get fresh traits and insets, after any frame change.
        if (e.window->frame() == oldBounds) e.window->setFrame(screen_->bounds());
        applyScreen(*e.window);
    }
    CALayer::noteChange();
}

}  // namespace ui

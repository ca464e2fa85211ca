#pragma once

#include <memory>
#include <vector>

#include "ui/CGRect.hpp"
#include "ui/UISceneActivationState.hpp"
#include "ui/UIStatusBarManager.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowLevel.hpp"

namespace ui {

class UIScreen;
class UIViewController;

// The app's place on a screen and the windows it shows there: which is key, how they stack
// (by level, then in the order they were shown) and each one's root view controller. The
// window members the platform puts on `UIWindow` itself (`rootViewController`,
// `makeKeyAndVisible`, `isKeyWindow`, `windowLevel`) are kept here, per window.
//
// A window the scene shows gets the screen's traits and safe-area insets; a window that
// fills the screen follows it when the screen is resized. The scene holds its windows until
// `removeWindow`. Main thread only.
class UIWindowScene : public std::enable_shared_from_this<UIWindowScene> {
public:
    explicit UIWindowScene(std::shared_ptr<UIScreen> screen);
    ~UIWindowScene();
    UIWindowScene(const UIWindowScene&) = delete;
    UIWindowScene& operator=(const UIWindowScene&) = delete;
    static std::shared_ptr<UIWindowScene> make(std::shared_ptr<UIScreen> screen) {
        return std::make_shared<UIWindowScene>(std::move(screen));
    }

    const std::shared_ptr<UIScreen>& screen() const { return screen_; }
    UISceneActivationState activationState() const { return activationState_; }
    void setActivationState(UISceneActivationState state) { activationState_ = state; }

    // Back to front.
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    // The visible ones, back to front: what a host draws.
    std::vector<std::shared_ptr<UIWindow>> visibleWindows() const;
    std::shared_ptr<UIWindow> keyWindow() const { return key_.lock(); }

    // Adds the window (if new) without showing it.
    void addWindow(const std::shared_ptr<UIWindow>& window);
    // Lets go of the window; the next visible window from the front becomes key if it was.
    void removeWindow(const std::shared_ptr<UIWindow>& window);
    // Shows the window, makes it key and lets its root controller appear.
    void makeKeyAndVisible(const std::shared_ptr<UIWindow>& window);
    void makeKey(const std::shared_ptr<UIWindow>& window);
    bool isKeyWindow(const UIWindow& window) const { return keyWindow().get() == &window; }
    // Hides or shows the window; its root controller disappears or appears with it.
    void setHidden(const std::shared_ptr<UIWindow>& window, bool hidden);

    // The controller whose view fills the window. Replacing it lets the old one disappear and
    // the new one appear (when the window is visible); its view is sized to the window.
    void setRootViewController(const std::shared_ptr<UIWindow>& window,
                               std::shared_ptr<UIViewController> controller);
    std::shared_ptr<UIViewController> rootViewController(const UIWindow& window) const;

    void setWindowLevel(const std::shared_ptr<UIWindow>& window, UIWindowLevel level);
    UIWindowLevel windowLevel(const UIWindow& window) const;

    const UIStatusBarManager& statusBarManager() const { return statusBar_; }

    // The screen's size changed: windows that filled the old bounds fill the new ones, and
    // every window gets the screen's traits again.
    void screenDidChange(const CGRect& oldBounds);

private:
    struct Entry;
    std::shared_ptr<UIScreen> screen_;
    UISceneActivationState activationState_ = UISceneActivationState::unattached;
    std::vector<Entry> entries_;
    std::weak_ptr<UIWindow> key_;
    std::uint64_t nextOrder_ = 0;
    UIStatusBarManager statusBar_;

    Entry* entry(const UIWindow& window);
    const Entry* entry(const UIWindow& window) const;
    Entry& ensureEntry(const std::shared_ptr<UIWindow>& window);
    void applyScreen(UIWindow& window) const;
    void installRootView(Entry& entry);
};

}  // namespace ui

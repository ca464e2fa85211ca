#pragma once

#include <memory>
#include <string>

#include "ui/UIStatusBarStyle.hpp"
#include "ui/UITraitCollection.hpp"
#include "ui/UIView.hpp"

namespace ui {

// Manages one screen's view: loads it on first access, hears when it appears and disappears
// and when it lays out, and says how the status bar should look over it. Always held by
// `std::shared_ptr`; main thread only.
//
// The view made by the default `loadView` reports its layout passes and trait changes to the
// controller (`viewWillLayoutSubviews`, `viewDidLayoutSubviews`, `traitCollectionDidChange`).
// A view a subclass installs itself reports nothing of the kind unless it calls
// `viewWillLayoutSubviews`/`viewDidLayoutSubviews` from its own `layoutSubviews`.
class UIViewController : public std::enable_shared_from_this<UIViewController> {
public:
    // Where the controller is between the appearance callbacks.
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    UIViewController();
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;
    static std::shared_ptr<UIViewController> make() { return std::make_shared<UIViewController>(); }

    // The root view, loaded on first access: `loadView`, then `viewDidLoad` once.
    const std::shared_ptr<UIView>& view();
    const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded();
    // Called from `loadView` (or before the view is first asked for) to install the root view.
    void setView(std::shared_ptr<UIView> view);
    // Makes the root view: a plain view of the main screen's size. Overrides call `setView`.
    virtual void loadView();
    virtual void viewDidLoad() {}

    // Appearance, in the platform's order: will, then did (never a "did" without its "will").
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    // Around the root view's `layoutSubviews`.
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void traitCollectionDidChange(const UITraitCollection& /*previous*/) {}
    // The root view's traits (the main screen's while the view is in no window).
    UITraitCollection traitCollection() const;

    // Drives the appearance callbacks, as a window or a container does: `begin` calls "will",
    // `end` the matching "did". A begin that changes nothing (appearing while appeared) calls
    // nothing, so callbacks never repeat.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    Appearance appearance() const { return appearance_; }

    // The status bar over this screen. The window's status bar reads these again after
    // `setNeedsStatusBarAppearanceUpdate`.
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual UIStatusBarAnimation preferredStatusBarUpdateAnimation() const { return UIStatusBarAnimation::fade; }
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate();
    // How many updates were asked for (what the window's status bar has to catch up with).
    int statusBarAppearanceUpdateCount() const { return statusBarUpdates_; }

    std::string title;

private:
    std::shared_ptr<UIView> view_;
    Appearance appearance_ = Appearance::disappeared;
    bool animatedTransition_ = false;
    bool loading_ = false;
    int statusBarUpdates_ = 0;
};

}  // namespace ui

#pragma once

#include "Presentation/AppShell/Base/Controllers/ScreenServices.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "foundation/NotificationCenter.hpp"

namespace zova {

// The base of screens that want the shared hooks: it hears the app becoming active, says
// whether an appearance or a disappearance is under way, asks the account service it was given
// to write the user's timestamp while one is pending ("shouldSyncUserTimestamp"), and runs
// `setupForNavigationController` on every appearance.
class ZovaViewController : public ZovaStyledViewController {
public:
    explicit ZovaViewController(ScreenServices services) : services_(std::move(services)) {}
    ~ZovaViewController() override;

    // True between `viewWillAppear` and `viewDidAppear`.
    bool isAppearing() const { return isAppearing_; }
    // True between `viewWillDisappear` and `viewDidDisappear`.
    bool isDisappearing() const { return isDisappearing_; }

    // Runs whenever the app becomes active (after the view has loaded). Does nothing by default.
    virtual void applicationDidBecomeActive() {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    // What the screen was given; a screen hands its debug log on to the screens it hosts.
    const ScreenServices& screenServices() const { return services_; }

private:
    ScreenServices services_;
    bool isAppearing_ = false;
    bool isDisappearing_ = false;
    foundation::NotificationObserver becomeActiveObserver_;

    void applicationDidBecomeActiveNotification() { applicationDidBecomeActive(); }
};

}  // namespace zova

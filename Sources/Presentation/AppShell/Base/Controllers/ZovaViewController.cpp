/*
 * Ties a screen's shared behaviour to its lifecycle callbacks. Loading the view starts the
 * app-activation observer and destruction ends it, while the appearance callbacks keep the two
 * transition flags and run the timestamp and navigation hooks. Each override calls its base first,
 * and a subclass that overrides one must call this version or lose that behaviour.
 */
#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"

#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "foundation/UserDefaults.hpp"
#include "ui/UIApplication.hpp"

namespace zova {

ZovaViewController::~ZovaViewController() { becomeActiveObserver_.remove(); }

void ZovaViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    // A weak capture keeps the observer from holding the screen alive. It points to the base type,
    // hence the cast back in the closure.
    std::weak_ptr<UIViewController> weak = weak_from_this();
    becomeActiveObserver_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        ui::UIApplication::didBecomeActiveNotification, [weak](const foundation::Notification&) {
            if (auto self = std::dynamic_pointer_cast<ZovaViewController>(weak.lock()))
                self->applicationDidBecomeActiveNotification();
        });
}

void ZovaViewController::viewWillAppear(bool animated) {
    ZovaStyledViewController::viewWillAppear(animated);
    isAppearing_ = true;
    // A pending timestamp write is retried on every appearance until the account service
    // clears the flag. Anything stored that is not a date means nothing is pending.
    if (services_.accountService &&
        foundation::UserDefaults::standard()->date(UserSettingsKey::shouldSyncUserTimestamp)) {
        // The provider may return null, in which case this appearance writes nothing and the flag
        // is left for the next one.
        if (auto account = services_.accountService()) account->syncUserTimestampNow();
    }
    setupForNavigationController();
}

void ZovaViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    isAppearing_ = false;
}

void ZovaViewController::viewWillDisappear(bool animated) {
    ZovaStyledViewController::viewWillDisappear(animated);
    isDisappearing_ = true;
}

void ZovaViewController::viewDidDisappear(bool animated) {
    ZovaStyledViewController::viewDidDisappear(animated);
    isDisappearing_ = false;
}

}  // namespace zova

/*
 * Turns the default centre's keyboard notifications into two optional callbacks, after dropping
 * those not marked as local.
 */
#include "Presentation/UserStories/13.Login/Controller/KeyboardObserver.hpp"

#include "ui/UIResponder.hpp"

namespace zova {
namespace {

// A notification without the key counts as not local, so it is dropped rather than passed on.
bool isLocal(const foundation::Notification& notification) {
    return notification.value<bool>(ui::UIResponder::keyboardIsLocalUserInfoKey).value_or(false);
}

}  // namespace

KeyboardObserver::KeyboardObserver() {
    const auto center = foundation::NotificationCenter::defaultCenter();
    willShow_ = center->addObserver(ui::UIResponder::keyboardWillShowNotification,
                                    [this](const foundation::Notification& notification) {
                                        // The callback is tested at delivery, not at registration,
                                        // so it may be set after construction or left empty.
                                        if (isLocal(notification) && onWillAppear) onWillAppear(notification);
                                    });
    willHide_ = center->addObserver(ui::UIResponder::keyboardWillHideNotification,
                                    [this](const foundation::Notification& notification) {
                                        if (isLocal(notification) && onWillDisappear)
                                            onWillDisappear(notification);
                                    });
}

}  // namespace zova

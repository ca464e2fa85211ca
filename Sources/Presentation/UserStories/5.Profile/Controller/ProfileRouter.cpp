/*
 * Opens the screens reached from the profile tab, using maker functions supplied from outside.
 * Most routes go through push, present or presentInNavigation, which lock the weak navigation
 * controller, call the maker and show what it returns. A missing controller, maker or screen makes
 * the route do nothing. Sign-in sets its own presentation style, and reminders run as a stored
 * flow that reports back when it closes.
 */
#include "Presentation/UserStories/5.Profile/Controller/ProfileRouter.hpp"

#include "Services/MetricsManager/ProfileMetricsEvents.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"

namespace zova {

std::shared_ptr<ProfileRouter> ProfileRouter::make(Dependencies dependencies) {
    return std::make_shared<ProfileRouter>(std::move(dependencies));
}

// The tracker is optional; without one, events are dropped and navigation goes on.
void ProfileRouter::track(const std::string& event, const Properties& properties) {
    if (dependencies_.track) dependencies_.track(event, properties);
}

// The maker is called only once there is a controller to push on, so no screen is built in vain.
void ProfileRouter::push(const Maker& maker) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !maker) return;
    if (auto screen = maker()) navigation->pushViewController(screen, true);
}

void ProfileRouter::presentInNavigation(const Maker& maker) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !maker) return;
    auto screen = maker();
    if (!screen) return;
    // Wrapped in its own navigation controller, so the modal screen has a bar and a stack separate
    // from the profile's.
    navigation->present(NavigationController::make(std::move(screen)), true);
}

void ProfileRouter::present(const Maker& maker) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !maker) return;
    if (auto screen = maker()) navigation->present(std::move(screen), true);
}

void ProfileRouter::openCalendar() {
    track(ProfileMetricsEvents::calendarShown, {{"from", "Профиль"}});
    push(dependencies_.makeCalendar);
}

void ProfileRouter::openAccount(std::weak_ptr<IAccountPresenterDelegate> delegate) {
    track(ProfileMetricsEvents::accountShown);
    // Checked here because push sees only the lambda below, which is never empty, and calling an
    // empty maker inside it would throw.
    if (!dependencies_.makeAccount) return;
    // Capturing by reference is sound because push calls the maker before it returns.
    push([&] { return dependencies_.makeAccount(std::move(delegate)); });
}

void ProfileRouter::presentSignIn(std::function<void()> signedIn) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !dependencies_.makeSignIn) return;
    auto module = dependencies_.makeSignIn(std::move(signedIn));
    if (!module) return;
    // The style has to be set before presenting, as UIKit reads it at that moment.
    module->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    navigation->present(module, true);
}

// A second tap while a flow runs replaces the stored one.
void ProfileRouter::openReminders(std::function<void()> ended) {
    auto navigation = transitionHandler.lock();
    if (!navigation || !dependencies_.makeReminders) return;
    reminders_ = dependencies_.makeReminders(navigation);
    if (!reminders_) return;
    // Callback and delegate are in place before start, so a flow that closes at once still reports
    // its end.
    remindersEnded_ = std::move(ended);
    reminders_->delegate = weak_from_this();
    reminders_->start();
}

void ProfileRouter::remindersCoordinatorDidClose() {
    // Moved to a local first, so the callback may open reminders again and store a new one without
    // destroying the function that is running.
    if (auto ended = std::move(remindersEnded_)) ended();
}

void ProfileRouter::openGiftSharing() { presentInNavigation(dependencies_.makeGiftSharing); }

void ProfileRouter::openStatsSharing() {
    track(ProfileMetricsEvents::sharingShown, {{"from", "profile"}});
    present(dependencies_.makeStatsSharing);
}

void ProfileRouter::startSupportMail() {
    auto navigation = transitionHandler.lock();
    if (navigation && dependencies_.startSupportMail) dependencies_.startSupportMail(navigation);
}

}  // namespace zova

#include "LaunchDelegate.hpp"

#include <cstdio>

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/Shell/SplashScreenController.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/PermissionPrompts.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "foundation/UserDefaults.hpp"
#include "media/MPRISService.hpp"
#include "notifications/DesktopNotificationPresenter.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

// Reminders: the app asks its own permission questions, delivers due notices through the
// desktop's notification service (recorded when there is none), and tops up the batches.
void startReminders() {
    installPermissionPrompts();
    std::shared_ptr<notifications::NotificationPresenter> presenter =
        notifications::DesktopNotificationPresenter::makeIfAvailable();
    if (!presenter) presenter = std::make_shared<notifications::RecordingNotificationPresenter>();
    // The reminder service becomes the centre's delegate before delivery starts.
    auto reminders = Locator::shared().resolve<NotificationsManager>();
    notifications::UNUserNotificationCenter::current()->startDelivery(presenter);
    reminders->rescheduleIfNeeded(false);
}

// The steps every launch runs before the first screen.
void runLaunchSequence() {
    AppConfiguration::verifyScheme();
    // A language chosen for one run only never survives into the next launch.
    foundation::UserDefaults::standard()->removeObject(UserSettingsKey::customLanguage);
    // Resolving the debug log writes its session header.
    (void)Locator::shared().resolve<IDebugLogsService>();
    AppConfiguration::syncWidgetLanguage();
    // The desktop's media keys and panel reach the player through the session bus, when there is one.
    media::MPRISService::startIfAvailable();
    startReminders();
}

}  // namespace

bool LaunchDelegate::didFinishLaunching(ui::UIApplication& application,
                                        const ui::UIApplicationLaunchOptions&) {
    runLaunchSequence();
    const auto& scene = application.windowScene();
    window = ui::UIWindow::make(scene->screen()->bounds());
    // The splash stays until the app coordinator routes to the first real screen.
    scene->setRootViewController(window, SplashScreenController::make());
    scene->makeKeyAndVisible(window);
    return true;
}

bool LaunchDelegate::open(ui::UIApplication&, const foundation::URL& url,
                          const ui::UIApplicationOpenURLOptions&) {
    // Nothing routes links yet; say what kind arrived so a launch with --open can be checked.
    // Only the scheme and host: the rest of a link may carry a sign-in token.
    std::fprintf(stderr, "zova: a %s link for %s arrived; nothing handles links yet\n", url.scheme().c_str(),
                 url.host().value_or("no host").c_str());
    return false;
}

void LaunchDelegate::willTerminate(ui::UIApplication&) {
    // The bus thread ends while everything it calls into is still alive.
    media::MPRISService::stop();
    notifications::UNUserNotificationCenter::current()->stopDelivery();
}

}  // namespace zova

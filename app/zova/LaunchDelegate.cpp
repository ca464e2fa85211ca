#include "LaunchDelegate.hpp"

#include "CompositionRoot/AppShellDependencies.hpp"
#include "CompositionRoot/HealthPermissionPrompt.hpp"
#include "Core/Constants/AppConstants.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/PermissionPrompts.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "media/MPRISService.hpp"
#include "notifications/DesktopNotificationPresenter.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "ui/UIApplication.hpp"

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
    // The desktop hands the app its own links: the app's scheme and the web pages of its hosts.
    auto application = ui::UIApplication::shared();
    auto schemes = application->ownURLSchemes();
    schemes.insert(std::string(AppConstants::appScheme));
    application->setOwnURLSchemes(std::move(schemes));
    application->setUniversalLinkHosts(AppConstants::universalLinkHosts());
    // Resolving the debug log writes its session header.
    (void)Locator::shared().resolve<IDebugLogsService>();
    AppConfiguration::syncWidgetLanguage();
    // The desktop's media keys and panel reach the player through the session bus, when there is one.
    media::MPRISService::startIfAvailable();
    // The health store's question, for whichever screen first asks to save mindful sessions.
    installHealthPermissionPrompt();
    startReminders();
}

}  // namespace

std::shared_ptr<ui::UIApplicationDelegate> makeLaunchDelegate() {
    auto dependencies = makeAppDelegateDependencies();
    dependencies.beforeLaunch = runLaunchSequence;
    dependencies.willTerminate = [] {
        // The bus thread ends while everything it calls into is still alive.
        media::MPRISService::stop();
        notifications::UNUserNotificationCenter::current()->stopDelivery();
    };
    return AppDelegate::make(std::move(dependencies));
}

}  // namespace zova

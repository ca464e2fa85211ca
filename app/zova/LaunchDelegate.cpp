#include "LaunchDelegate.hpp"

#include <cstdio>

#include "CompositionRoot/AppShellDependencies.hpp"
#include "CompositionRoot/HealthPermissionPrompt.hpp"
#include "CompositionRoot/TrackingPermissionPrompt.hpp"
#include "Core/Constants/AppConstants.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/PermissionPrompts.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "cloud/Functions.hpp"
#include "cloud/backend/BackendDiagnostics.hpp"
#include "media/MPRISService.hpp"
#include "notifications/DesktopNotificationPresenter.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

// The app's own permission questions (notifications, calendar, health, tracking). They need a window to
// be asked in: a run without one installs none, so every question gets the platform's answer
// for nobody to ask at once (no, asked again by a later run) and a launch never waits on an
// alert nobody can see.
void installPermissionQuestions() {
    installPermissionPrompts();
    installHealthPermissionPrompt();
    installTrackingPermissionPrompt();
}

// Reminders: delivers due notices through the desktop's notification service (recorded when
// there is none), and tops up the batches.
void startReminders() {
    std::shared_ptr<notifications::NotificationPresenter> presenter =
        notifications::DesktopNotificationPresenter::makeIfAvailable();
    if (!presenter) presenter = std::make_shared<notifications::RecordingNotificationPresenter>();
    // The reminder service becomes the centre's delegate before delivery starts.
    auto reminders = Locator::shared().resolve<NotificationsManager>();
    notifications::UNUserNotificationCenter::current()->startDelivery(presenter);
    reminders->rescheduleIfNeeded(false);
}

// A catalogue server that misbehaves and a back-end file that is damaged, unreadable or locked
// are each told once: on standard error and in the debug log. The content client's own
// development lines go to the debug log's trace.
void tellLaunchProblems() {
    auto debugLogs = Locator::shared().resolve<IDebugLogsService>();
    auto warn = [debugLogs](std::string_view text) {
        std::fprintf(stderr, "zova: %.*s\n", static_cast<int>(text.size()), text.data());
        debugLogs->log(text, DebugLogKind::warning);
    };
    ContentDiagnostics::setWarningSink(warn);
    // The content client's development lines are traces: in the debug log's trace (echoed only
    // when the app runs verbose), not on the terminal.
    ContentDiagnostics::setSink([debugLogs](std::string_view line) { debugLogs->trace(line); });
    cloud::backend::BackendDiagnostics::setSink(
        [warn](cloud::backend::BackendDiagnostics::Cause, std::string_view text) { warn(text); });
}

// A new install's back end starts with the shipped daily practices and recommendations, before
// anything asks for them.
void provisionSharedLists() {
    auto debugLogs = Locator::shared().resolve<IDebugLogsService>();
    SharedListsProvisioning::provision(cloud::Functions::functions(), [debugLogs](const std::string& text) {
        std::fprintf(stderr, "zova: %s\n", text.c_str());
        debugLogs->log(text, DebugLogKind::warning);
    });
}

// The steps every launch runs before the first screen.
void runLaunchSequence(bool inWindow) {
    AppConfiguration::verifyScheme();
    AppConfiguration::applyFormattingLocale();
    // The desktop hands the app its own links: the app's scheme and the web pages of its hosts.
    auto application = ui::UIApplication::shared();
    auto schemes = application->ownURLSchemes();
    schemes.insert(std::string(AppConstants::appScheme));
    application->setOwnURLSchemes(std::move(schemes));
    application->setUniversalLinkHosts(AppConstants::universalLinkHosts());
    // Resolving the debug log writes its session header.
    (void)Locator::shared().resolve<IDebugLogsService>();
    tellLaunchProblems();
    provisionSharedLists();
    AppConfiguration::syncWidgetLanguage();
    // The desktop's media keys and panel reach the player through the session bus, when there is one.
    media::MPRISService::startIfAvailable();
    if (inWindow) installPermissionQuestions();
    startReminders();
}

}  // namespace

std::shared_ptr<ui::UIApplicationDelegate> makeLaunchDelegate(bool inWindow) {
    auto dependencies = makeAppDelegateDependencies();
    dependencies.beforeLaunch = [inWindow] { runLaunchSequence(inWindow); };
    dependencies.willTerminate = [] {
        // The bus thread ends while everything it calls into is still alive.
        media::MPRISService::stop();
        notifications::UNUserNotificationCenter::current()->stopDelivery();
    };
    return AppDelegate::make(std::move(dependencies));
}

}  // namespace zova

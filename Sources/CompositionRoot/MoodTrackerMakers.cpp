/*
 * Supplies the mood tracker with its record store, account data, analytics, toast and sign-up
 * screen, and adapts its coordinator to the navigation service. One dependency struct is assembled
 * from the locator, with the screen's part built separately and nested inside it. Most closures
 * resolve their service when they run, so they use whatever is registered at that moment. The
 * navigation flow reads the assembled struct back from the locator, which means it must be
 * registered before such a flow is made.
 */
#include "CompositionRoot/MoodTrackerMakers.hpp"

#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Toast/ZovaAlertViewController.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughAssembly.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/Firestore.hpp"
#include "intents/AppIntentCenter.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

constexpr double savedToastSeconds = 1.5;
constexpr ui::CGFloat savedToastWidth = 200;
constexpr float savedToastZPosition = 1001;

std::shared_ptr<UserAccountService> accounts() { return Locator::shared().resolve<UserAccountService>(); }

// Only three session tags stand for a habit with a stored date. Every other tag gives none, which
// setLastHabitActivity below takes as the sign to write nothing.
AccountStore::HabitKind habitKind(RateSessionTag tag) {
    switch (tag) {
        case RateSessionTag::alcohol:
            return AccountStore::HabitKind::alcohol;
        case RateSessionTag::smoking:
            return AccountStore::HabitKind::smoking;
        case RateSessionTag::gambling:
            return AccountStore::HabitKind::gambling;
        default:
            return AccountStore::HabitKind::none;
    }
}

// Puts the toast on the key window, not on a screen, so it needs no presenting controller. With no
// key window the confirmation is silently dropped. The message label is hidden because the title
// carries the whole text.
void showSavedToast() {
    auto window = currentKeyWindow();
    if (!window) return;
    auto toast = ZovaAlertViewController::make();
    toast->imageView()->setImage(ui::UIImage::named("success_icon"));
    toast->titleLabel()->setText(localized("successes_moodSaved"));
    toast->messageLabel()->setHidden(true);
    toast->setBoxWidth(savedToastWidth);
    toast->view()->layer()->setZPosition(savedToastZPosition);
    toast->show(window, savedToastSeconds, false);
}

MoodTrackerPresenter::Dependencies screenDependencies() {
    MoodTrackerPresenter::Dependencies screen;
    screen.store = Locator::shared().resolve<IMoodRecordStore>();
    screen.isAnonymous = [] { return accounts()->isAnonymous(); };
    screen.accountName = [] {
        // An absent name has two causes that the screen cannot tell apart: no account has been
        // fetched, or the fetched account has no first name.
        auto account = accounts()->accountStore()->fetchedUserAccount();
        return account ? account->firstName() : std::nullopt;
    };
    screen.personalGoal = []() -> std::optional<std::string> {
        // Empty both when there are no onboarding answers at all and when the answers lack the
        // personal goal. Otherwise the stored answer is copied into the result.
        const auto& answers = accounts()->onboardingAnswers();
        if (!answers) return std::nullopt;
        const auto found = answers->find(OnboardingQuestionID::personalGoal);
        return found == answers->end() ? std::nullopt : std::optional(found->second);
    };
    screen.isHabitIndicatorEnabled = [] { return accounts()->accountStore()->isDayCountersEnabled(); };
    screen.setLastHabitActivity = [](RateSessionTag tag, foundation::Date date) {
        // For example, the smoking tag sets the last activity date of the smoking habit, while a
        // tag outside the three habits leaves the account store untouched.
        const auto habit = habitKind(tag);
        if (habit != AccountStore::HabitKind::none)
            accounts()->accountStore()->setFetchedLastActivity(habit, date);
    };
    screen.track = [](std::string_view event, const vendors::Properties& properties) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, properties);
    };
    screen.showSavedToast = showSavedToast;
    screen.debugLog = [](const std::string& line) {
        Locator::shared().resolve<IDebugLogsService>()->log(line);
    };
    return screen;
}

// Adapts the coordinator to the navigation service's interface. It shares ownership of the
// coordinator, so the coordinator lives at least as long as this flow object does, and start runs
// it with default arguments.
class NavigationMoodTrackerFlow final : public NavigationService::MoodTrackerFlow {
public:
    explicit NavigationMoodTrackerFlow(std::shared_ptr<MoodTrackerCoordinator> coordinator)
        : coordinator_(std::move(coordinator)) {}
    void start() override { coordinator_->start({}); }

private:
    std::shared_ptr<MoodTrackerCoordinator> coordinator_;
};

}  // namespace

std::shared_ptr<IMoodRecordStore> makeMoodRecordStore() {
    return std::make_shared<CloudMoodRecordStore>(
        cloud::Firestore::firestore(), cloud::Auth::auth(),
        [](const foundation::Error& error, const std::string& path) {
            // The path passed with the error is attached to the crash report under the key "path",
            // so a report tells which location the error belongs to.
            cloud::Crashlytics::crashlytics()->record(error, {{"path", path}});
        });
}

MoodTrackerCoordinator::Dependencies makeMoodTrackerDependencies() {
    auto& locator = Locator::shared();
    MoodTrackerCoordinator::Dependencies dependencies;
    dependencies.userSettings = locator.resolve<UserSettings>();
    dependencies.track = [](std::string_view event, const vendors::Properties& properties) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, properties);
    };
    dependencies.donateMoodActivity = [] { intents::AppIntentCenter::shared().donate(MoodActivityIntent()); };
    // The metrics manager is resolved right here, unlike in the track closure above, so it must be
    // registered before this function runs.
    dependencies.walkthrough = WalkthroughAssembly::dependencies(locator.resolve<MetricsManager>(), {});
    dependencies.screen = screenDependencies();
    dependencies.openSignUp = presentMoodTrackerSignUp;
    dependencies.screenServices = makeScreenServices();
    return dependencies;
}

void presentMoodTrackerSignUp(const std::shared_ptr<ui::UIViewController>& from,
                              std::function<void(bool)> completion) {
    // With no screen to present from, the function returns without calling the completion, so a
    // caller cannot count on an answer in that case.
    if (!from) return;
    auto module = makeLoginModule(LoginAssemblyState::defaultFlow,
                                  std::string(rawValue(MetricsSignUpFrom::moodTracker)),
                                  [completion = std::move(completion)](const LoginOutputEvent& event) {
                                      // Login events other than the closing one are ignored. On
                                      // closing, the reason decides the answer: authSuccess gives
                                      // true and any other reason gives false. An empty completion
                                      // is accepted.
                                      if (event.kind != LoginOutputEvent::Kind::didClose || !completion)
                                          return;
                                      completion(event.reason.kind == LoginClosingReason::Kind::authSuccess);
                                  });
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    from->present(module.navigationController, true);
}

std::shared_ptr<NavigationService::MoodTrackerFlow> makeNavigationMoodTrackerFlow(
    std::weak_ptr<ui::UIViewController> screen, MetricsFrom from) {
    // A screen that is already gone yields no flow, so callers must check for null. The test comes
    // first, before a coordinator is built around a dead pointer.
    if (screen.expired()) return nullptr;
    return std::make_shared<NavigationMoodTrackerFlow>(MoodTrackerCoordinator::make(
        std::move(screen), from, *Locator::shared().resolve<MoodTrackerCoordinator::Dependencies>()));
}

}  // namespace zova

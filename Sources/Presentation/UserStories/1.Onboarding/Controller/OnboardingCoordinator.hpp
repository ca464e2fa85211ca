#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Locator/AppDependency.hpp"
#include "Core/Settings/Language.hpp"
#include "Presentation/AppShell/Flow/Launch/Coordinator.hpp"
#include "Presentation/SharedElements/ScrollViewController/ScrollViewController.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/StartViewController.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/WelcomeViewController.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingControllable.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingDataMapper.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPageList.hpp"
#include "Presentation/UserStories/1.Onboarding/Presenter/OnboardingQuestionViewModel.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsInteraction.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/NotificationsViewController.hpp"
#include "Presentation/UserStories/12.Reminders/Presenter/RemindersViewControllerDelegate.hpp"
#include "Presentation/UserStories/19.Walkthrough/Presenter/WalkthroughPresenter.hpp"
#include "Presentation/UserStories/32.Personalisation/Presenter/PersonalisationPresenter.hpp"
#include "Services/UserAccount/UserAccount.hpp"

namespace zova {

class IDebugLogsService;
class UserSettings;

// Runs the onboarding of a new or unfinished user: computes the pages from the device's
// languages, the account and the answers so far, shows them one after the other in the onboarding
// window's pager (only forward), records every answer, and says when the last page is done.
class OnboardingCoordinator : public Coordinator,
                              public RemindersViewControllerDelegate,
                              public IWalkthroughPresenterDelegate,
                              public IPersonalisationPresenterDelegate,
                              public StartViewControllerDelegate,
                              public NotificationsViewController::Delegate {
public:
    using Page = OnboardingPage;

    static constexpr double languageAnswerDelay = 1.0;
    static constexpr double signInSettleDelay = 0.5;
    // The "from" of the reminder events sent here.
    static constexpr std::string_view remindersFrom = "Из онбординга";

    struct Dependencies {
        AppDependency appDependency;
        std::shared_ptr<UserSettings> userSettings;
        // Whether the current user is anonymous (read once, for the welcome page).
        std::function<bool()> isAnonymous;
        // The gender-and-age test and the extended questions, read for every page list.
        std::function<bool()> genderAgeAvailable;
        std::function<bool()> extendedQuestions;
        // The device's preferred languages that the app supports, and the app's current one.
        std::function<std::vector<Language>()> preferredLanguages;
        std::function<Language()> currentLanguage;
        // The order the language question offers the languages in.
        std::function<std::vector<Language>()> languagesForChoice;
        // Applies another app language (texts, stored choice); `done` runs when it is in force.
        std::function<void(Language, std::function<void()> done)> setLanguage;
        // Stores the app language with the account; `done` runs either way.
        std::function<void(std::function<void()> done)> updateAccountLanguage;
        // Reads the signed-in user's account again; none when it fails.
        std::function<void(std::function<void(std::optional<UserAccount>)>)> fetchAccount;
        // Presents the sign-in screen over `from`; `signedIn` runs once it closed after a sign-in.
        // Empty: the welcome page offers no sign-in.
        std::function<void(const std::shared_ptr<ui::UIViewController>& from, std::function<void()> signedIn)>
            presentSignIn;
        // The e-mail verification page; `done` runs when it is verified or cancelled. Empty: skipped.
        std::function<std::shared_ptr<ui::UIViewController>(std::function<void()> done)>
            makeEmailVerification;
        // The account page (the sign-in screen inside the flow); `done` runs once it starts to
        // close, however it closes. Empty: the page is passed.
        std::function<std::shared_ptr<ui::UIViewController>(std::function<void()> done)> makeAccountPage;
        // Starts loading the catalogue (once the account carries the language).
        std::function<void()> startCatalogueLoad;
        // The window loader.
        std::function<void(bool visible)> showLoader;
        // The notification permission's alert and settings page.
        NotificationsInteraction::Dependencies permission;
        // The Facebook user data's gender ("m", "f" or ""), when that sink is on.
        std::function<void(const std::string&)> setGender;
        // The first page an active debug scenario names (test installs only). Empty: none.
        std::function<std::optional<OnboardingPage>()> debugScenarioFirstPage;
        // Where the question pages' hosts write their release line (none: nowhere).
        std::shared_ptr<IDebugLogsService> debugLogs = nullptr;
    };

    static std::shared_ptr<OnboardingCoordinator> make(
        Dependencies dependencies, std::shared_ptr<ScrollViewController> scrollViewController,
        std::optional<UserAccount> account, bool languageFromAccount);
    OnboardingCoordinator(Dependencies dependencies,
                          std::shared_ptr<ScrollViewController> scrollViewController,
                          std::optional<UserAccount> account, bool languageFromAccount);

    // Told once, when there is no page left (the closure stands for the flow's weak delegate).
    std::function<void()> onboardingDidFinish;

    void start() override;
    void showPage(Page page);
    void showNextPage(std::optional<std::string> answer);
    void finish();

    std::vector<Page> pages() const;
    Page page() const { return page_; }
    bool deviceHasSupportedLanguage() const { return deviceHasSupportedLanguage_; }
    bool shouldShowWelcomeScreen() const;
    bool shouldSkipQuestions() const { return shouldSkipQuestions_; }
    const std::shared_ptr<ScrollViewController>& scrollViewController() const {
        return scrollViewController_;
    }

    // What the pages report.
    void handleAnswer(const std::vector<OnboardingAnswer>& answers, OnboardingQuestionID question,
                      const std::shared_ptr<OnboardingQuestionViewModel>& viewModel);
    void handleWelcome(WelcomeViewController::OutputEvent event);
    void walkthroughDidFinish(WalkthroughKind kind, bool isDismissed, bool isCompleted) override;
    void personalisationDidFinish() override;
    void updateReminders(const MeditationRemindersStatus& meditation,
                         const AffirmationRemindersStatus& affirmations) override;
    void closeReminders() override { showNextPage(std::nullopt); }
    void remindersDidDisappear() override {}
    void startViewControllerDidTapNext(StartViewController&) override { showNextPage(std::nullopt); }
    void startViewControllerDidFinish(StartViewController&) override { showNextPage(std::nullopt); }
    void advance(NotificationsViewController::Step) override { showNextPage(std::nullopt); }
    void updateMeditationReminders(const MeditationRemindersStatus&, std::function<void(bool)>) override {}
    void updateAffirmationReminders(const AffirmationRemindersStatus&, std::function<void(bool)>) override {}

private:
    std::weak_ptr<OnboardingCoordinator> weakSelf();
    void later(double seconds, std::function<void(OnboardingCoordinator&)> work);
    bool accountAnsweredGoal(const std::optional<UserAccount>& account) const;
    void push(const std::shared_ptr<ui::UIViewController>& controller, bool controllable);
    void showQuestion(Page page);
    void showWelcome();
    void showSelling();
    void showPersonalisation();
    void showReminders();
    void showEmailVerification();
    void showAccount();
    void showStart();
    void showNotifications();
    void handleLanguage(const OnboardingAnswer& answer,
                        const std::shared_ptr<OnboardingQuestionViewModel>& viewModel);
    void continueAfterLanguage(const std::string& answer);
    void signedInFromWelcome();
    void requestRemindersPermission(const MeditationRemindersStatus& meditation,
                                    const AffirmationRemindersStatus& affirmations);
    void scheduleReminders(const MeditationRemindersStatus& meditation,
                           const AffirmationRemindersStatus& affirmations);

    Dependencies dependencies_;
    std::shared_ptr<ScrollViewController> scrollViewController_;
    bool deviceHasSupportedLanguage_ = false;
    std::optional<UserAccount> accountAtStart_;
    mutable std::optional<bool> shouldShowWelcomeScreen_;
    std::unique_ptr<IOnboardingDataMapper> questionsDataMapper_;
    Page page_ = Page::personalGoal;
    bool shouldSkipQuestions_ = false;
    bool finished_ = false;
    // The page screens' objects that nothing else keeps.
    std::shared_ptr<WalkthroughPresenter> walkthrough_;
    std::shared_ptr<PersonalisationPresenter> personalisation_;
    std::shared_ptr<NotificationsInteraction> permission_;
};

}  // namespace zova

// The screens of the onboarding's pages, each pushed into the onboarding window's pager.
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/NavigationBar/PassThroughNavigationBar.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingCoordinator.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingManager.hpp"
#include "Presentation/UserStories/1.Onboarding/Views/OnboardingQuestionView.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersListViewController.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughAssembly.hpp"
#include "Presentation/UserStories/32.Personalisation/Controller/PersonalisationViewController.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "foundation/Date.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

// A stack for one page whose clear bar lets every touch outside its items through to the page.
std::shared_ptr<NavigationController> passThroughNavigation(std::shared_ptr<ui::UIViewController> root) {
    auto navigation = std::make_shared<NavigationController>([] { return PassThroughNavigationBar::make(); });
    // Clear on every system: this platform's default bar draws a material even at the edge.
    const auto& bar = navigation->navigationBar();
    // Both appearances are set because the bar uses the standard one once content scrolls beneath
    // it and the other while content rests at the edge.
    bar->setStandardAppearance(transparentScrollEdgeNavigationBarAppearance());
    bar->setScrollEdgeAppearance(transparentScrollEdgeNavigationBarAppearance());
    navigation->setViewControllers({std::move(root)});
    return navigation;
}

}  // namespace

// Builds the view model, its hosting controller and a navigation stack around it, then queues the
// push. Answers come back through the view model's callback to handleAnswer.
void OnboardingCoordinator::showQuestion(Page page) {
    auto question = questionsDataMapper_->question(page);
    // Read before the question is moved into the view model below; afterwards the local question
    // can't be relied on.
    const auto id = question.id;
    std::weak_ptr<OnboardingCoordinator> weak = weakSelf();
    // The callback holds the coordinator weakly, so a page that outlives it reports to nobody. It
    // passes the model's own shared pointer along, which lets handleLanguage collapse the list
    // later.
    auto viewModel = OnboardingQuestionViewModel::make(
        std::move(question),
        [weak, id](OnboardingQuestionViewModel& model, const std::vector<OnboardingAnswer>& answers) {
            if (auto self = weak.lock())
                self->handleAnswer(
                    answers, id,
                    std::static_pointer_cast<OnboardingQuestionViewModel>(model.shared_from_this()));
        });
    auto controller = ZovaHostingController<OnboardingQuestionView>::make(
        OnboardingQuestionView{viewModel,
                               {.isPad = KitDevice::isPad(), .bottomSafeAreaInset = bottomSafeAreaInset()}},
        dependencies_.debugLogs);
    // The page runs up under the empty bar.
    auto insets = controller->additionalSafeAreaInsets();
    // Only the top inset is replaced; the other sides keep the values the controller already had.
    insets.top = KitDevice::isSystem26OrLater() ? -54 : -44;
    controller->setAdditionalSafeAreaInsets(insets);
    auto navigation = passThroughNavigation(controller);
    // Logged when the page is built, before the push is queued, and only for the language page.
    if (page == Page::chooseLanguage && dependencies_.appDependency.metrics)
        dependencies_.appDependency.metrics->mixpanelMetric().log(MetricsEvent::onboardingChooseLanguageShown,
                                                                  std::nullopt, foundation::Date::now());
    // Built a moment later, as the page's task on the main queue.
    foundation::DispatchQueue::main()->async([weak, navigation, viewModel] {
        // Checked again here because the coordinator or its pager may have gone between queuing
        // this block and running it.
        auto self = weak.lock();
        if (!self || !self->scrollViewController_) return;
        self->scrollViewController_->push(navigation, [viewModel] {
            // Both wait for the push to complete, so neither plays on a page that is still
            // arriving. The appearance animation starts one main queue turn after the rotation.
            viewModel->startHeaderRotation();
            foundation::DispatchQueue::main()->async([viewModel] { viewModel->animateAppearance(); });
        });
    });
}

void OnboardingCoordinator::showWelcome() {
    if (dependencies_.appDependency.metrics)
        dependencies_.appDependency.metrics->mixpanelMetric().log(MetricsEvent::onboardingWelcomeShown,
                                                                  std::nullopt, foundation::Date::now());
    auto welcome = WelcomeViewController::make();
    // Sign-in is offered only when the hook exists, the same hook handleWelcome needs to act on
    // the tap.
    welcome->offersSignIn = static_cast<bool>(dependencies_.presentSignIn);
    // A weak capture, so the page's callback doesn't keep the coordinator alive.
    welcome->output = [weak = weakSelf()](WelcomeViewController::OutputEvent event) {
        if (auto self = weak.lock()) self->handleWelcome(event);
    };
    push(welcome, false);
}

// Shows the walkthrough in its selling form, with the coordinator as its listener;
// walkthroughDidFinish then moves the onboarding on.
void OnboardingCoordinator::showSelling() {
    const auto& metrics = dependencies_.appDependency.metrics;
    auto module = WalkthroughAssembly::build(
        WalkthroughAssembly::dependencies(
            metrics,
            [manager = dependencies_.appDependency.onboardingManager]() -> std::optional<std::string> {
                // The goal is looked up each time the walkthrough asks, so it reflects the answers
                // stored by then. No manager or no stored goal gives no value.
                if (!manager) return std::nullopt;
                const auto& answers = manager->answers();
                const auto found = answers.find(OnboardingQuestionID::personalGoal);
                if (found == answers.end()) return std::nullopt;
                return found->second;
            }),
        WalkthroughKind::selling, true, WalkthroughPresentation::onboarding, weakSelf());
    // Held in a member so the presenter outlives this call.
    walkthrough_ = module.presenter;
    push(module.navigationController, false);
}

// Shows the personalisation page and, alongside it, starts the catalogue load. The two are
// independent: the page moves on through personalisationDidFinish, whatever the load is doing.
void OnboardingCoordinator::showPersonalisation() {
    PersonalisationPresenter::Dependencies dependencies;
    dependencies.dataSourceFactory = std::make_shared<PersonalisationDataSourceFactory>();
    // The closure takes its own copy of metrics, so it doesn't depend on this local reference or
    // on the coordinator.
    if (const auto& metrics = dependencies_.appDependency.metrics)
        dependencies.logShown = [metrics] {
            metrics->mixpanelMetric().log(MetricsEvent::personalisationShown);
        };
    auto presenter = PersonalisationPresenter::make(std::move(dependencies));
    auto controller = PersonalisationViewController::make(presenter);
    // The presenter is wired to its view and delegate before the push, so it is ready when the
    // page comes up.
    presenter->view = controller;
    presenter->delegate = weakSelf();
    personalisation_ = presenter;
    push(controller, true);
    // Marked as completed as soon as the page has been handed to the pager, not when the user
    // finishes it.
    if (dependencies_.userSettings)
        dependencies_.userSettings->personalizationCompleted.setWrappedValue(true);
    // The catalogue loads once the account carries the language, whether that write worked or not.
    auto load = [weak = weakSelf()] {
        // The hop to the main queue means the load starts there whichever thread the account
        // update calls back on.
        foundation::DispatchQueue::main()->async([weak] {
            auto self = weak.lock();
            if (self && self->dependencies_.startCatalogueLoad) self->dependencies_.startCatalogueLoad();
        });
    };
    // With no way to update the account there is nothing to wait for, so the load is queued
    // directly.
    if (dependencies_.updateAccountLanguage)
        dependencies_.updateAccountLanguage(load);
    else
        load();
}

void OnboardingCoordinator::showReminders() {
    foundation::DispatchQueue::main()->async([weak = weakSelf()] {
        auto self = weak.lock();
        // The conditional produces a new pointer value, and binding it to the reference keeps it
        // alive to the end of the block.
        const auto& notifications = self ? self->dependencies_.appDependency.notificationsManager : nullptr;
        // Without a notifications manager the reminders page is skipped and the onboarding moves
        // on. A coordinator that is already gone ends the block quietly.
        if (!notifications) {
            if (self) self->showNextPage(std::nullopt);
            return;
        }
        std::weak_ptr<RemindersViewControllerDelegate> delegate = self;
        auto model = RemindersListViewModel::make(RemindersListViewModel::State::selectMeditationTime,
                                                  *notifications, delegate);
        auto list = RemindersListViewController::make(model, false, delegate);
        list->onboardingDisplaying = true;
        auto navigation = passThroughNavigation(list);
        // The push comes first, so the metric below is logged only for a page that was really
        // handed over.
        self->push(navigation, false);
        if (const auto& metrics = self->dependencies_.appDependency.metrics)
            metrics->logRemindersShown(MetricsToRemindersScreen::onboarding);
    });
}

void OnboardingCoordinator::showEmailVerification() {
    // With no factory for the page the step is passed over, through later with a zero delay
    // instead of a direct call to showNextPage.
    if (!dependencies_.makeEmailVerification)
        return later(0, [](auto& self) { self.showNextPage(std::nullopt); });
    auto controller = dependencies_.makeEmailVerification([weak = weakSelf()] {
        if (auto self = weak.lock()) self->showNextPage(std::nullopt);
    });
    controller->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    push(controller, false);
}

void OnboardingCoordinator::showAccount() {
    if (!dependencies_.makeAccountPage) return later(0, [](auto& self) { self.showNextPage(std::nullopt); });
    // The sign-in screen reports every way it closes once; the page moves on only the first time.
    auto moved = std::make_shared<bool>(false);
    // The flag is shared rather than captured by value, so every copy of the callback sees the
    // same one. It is set before showNextPage, so a second report arriving during that call is
    // ignored too.
    auto controller = dependencies_.makeAccountPage([weak = weakSelf(), moved] {
        auto self = weak.lock();
        if (!self || *moved) return;
        *moved = true;
        self->showNextPage(std::nullopt);
    });
    controller->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    push(controller, false);
}

void OnboardingCoordinator::showStart() {
    auto start = StartViewController::make();
    start->delegate = weakSelf();
    // The start page gets the pager itself, which has to be set before the page is pushed.
    start->pager = scrollViewController_;
    push(start, true);
}

void OnboardingCoordinator::showNotifications() {
    // The page is made with the same permission dependencies that the reminders step copies for
    // its own request.
    auto notifications = NotificationsViewController::make(dependencies_.permission);
    notifications->delegate = weakSelf();
    push(notifications, false);
}

// The kind and both flags are ignored: however the walkthrough ends, the next page follows.
void OnboardingCoordinator::walkthroughDidFinish(WalkthroughKind, bool, bool) { showNextPage(std::nullopt); }

void OnboardingCoordinator::personalisationDidFinish() { showNextPage(std::nullopt); }

}  // namespace zova

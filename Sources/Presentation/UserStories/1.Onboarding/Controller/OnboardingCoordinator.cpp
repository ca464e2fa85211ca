/*
 * Drives the onboarding from page to page. Starting picks the first page, showing a page records
 * it as the current one and puts its screen up, and advancing computes the page list afresh and
 * looks for the page after the current one. The inputs to that list are thus read again at each
 * step, apart from the welcome decision and the language check, which are kept. When nothing
 * follows, the flow finishes and reports it once. That can happen inside start(), so
 * onboardingDidFinish should be set beforehand.
 */
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingCoordinator.hpp"

#include <algorithm>
#include <chrono>

#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingManager.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

std::shared_ptr<OnboardingCoordinator> OnboardingCoordinator::make(
    Dependencies dependencies, std::shared_ptr<ScrollViewController> scrollViewController,
    std::optional<UserAccount> account, bool languageFromAccount) {
    return std::make_shared<OnboardingCoordinator>(std::move(dependencies), std::move(scrollViewController),
                                                   std::move(account), languageFromAccount);
}

OnboardingCoordinator::OnboardingCoordinator(Dependencies dependencies,
                                             std::shared_ptr<ScrollViewController> scrollViewController,
                                             std::optional<UserAccount> account, bool languageFromAccount)
    : dependencies_(std::move(dependencies)),
      scrollViewController_(std::move(scrollViewController)),
      accountAtStart_(std::move(account)) {
    if (scrollViewController_) scrollViewController_->direction = ScrollViewController::Direction::vertical;
    const auto preferred =
        dependencies_.preferredLanguages ? dependencies_.preferredLanguages() : std::vector<Language>{};
    // The language counts as known when it came from the account or when exactly one preferred
    // language is supported. None, or two and more, leave it open.
    deviceHasSupportedLanguage_ = languageFromAccount || preferred.size() == 1;
    questionsDataMapper_ = std::make_unique<OnboardingDataMapper>(
        dependencies_.languagesForChoice ? dependencies_.languagesForChoice() : std::vector<Language>{});
}

std::weak_ptr<OnboardingCoordinator> OnboardingCoordinator::weakSelf() {
    return std::static_pointer_cast<OnboardingCoordinator>(shared_from_this());
}

// Runs the work on the main queue after the delay, and drops it if the coordinator has gone by
// then. Even a delay of 0 waits for a later turn of the queue.
void OnboardingCoordinator::later(double seconds, std::function<void(OnboardingCoordinator&)> work) {
    const auto delay =
        std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(seconds));
    foundation::DispatchQueue::main()->asyncAfter(delay, [weak = weakSelf(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

bool OnboardingCoordinator::shouldShowWelcomeScreen() const {
    // Decided once: signing in during onboarding keeps the welcome page in later lists.
    if (!shouldShowWelcomeScreen_) {
        // An unset dependency counts as a no, so without isAnonymous the welcome page is left out.
        const bool anonymous = dependencies_.isAnonymous && dependencies_.isAnonymous();
        const bool byToken = dependencies_.userSettings &&
                             dependencies_.userSettings->signedInByCustomTokenRecently.wrappedValue();
        shouldShowWelcomeScreen_ = anonymous && !byToken;
    }
    return *shouldShowWelcomeScreen_;
}

// Reads the goal, the settings and the test flags at call time, so two calls can give different
// lists.
std::vector<OnboardingPage> OnboardingCoordinator::pages() const {
    const auto& manager = dependencies_.appDependency.onboardingManager;
    const bool emailPending =
        dependencies_.userSettings && dependencies_.userSettings->userNeedsEmailVerification();
    return OnboardingPageList::pages({
        .deviceHasSupportedLanguage = deviceHasSupportedLanguage_,
        .shouldShowWelcomeScreen = shouldShowWelcomeScreen(),
        .genderAgeAvailable = dependencies_.genderAgeAvailable && dependencies_.genderAgeAvailable(),
        .goal = manager ? manager->personalGoal() : OnboardingGoal::notAnswered,
        .extendedQuestions = dependencies_.extendedQuestions && dependencies_.extendedQuestions(),
        .needsEmailVerification = emailPending || page_ == Page::emailVerification,
        .shouldSkipQuestions = shouldSkipQuestions_,
    });
}

bool OnboardingCoordinator::accountAnsweredGoal(const std::optional<UserAccount>& account) const {
    return account && account->fetchedOnboarding &&
           account->fetchedOnboarding->contains(OnboardingQuestionID::personalGoal);
}

void OnboardingCoordinator::start() {
    const auto list = pages();
    if (!list.empty()) {
        // A page named by the debug scenario replaces the first of the list. With an empty list
        // page_ keeps its initial value.
        const auto named =
            dependencies_.debugScenarioFirstPage ? dependencies_.debugScenarioFirstPage() : std::nullopt;
        page_ = named.value_or(list.front());
    }
    // The language question goes first even for an account that has answered the goal.
    if (page_ != Page::chooseLanguage && accountAnsweredGoal(accountAtStart_)) {
        // Answered before, here or on another device: everything up to the selling pages is skipped.
        page_ = Page::selling;
        // Advancing from the selling page, without showing it, opens whatever follows it, or
        // finishes if nothing does.
        showNextPage(std::nullopt);
        return;
    }
    showPage(page_);
}

void OnboardingCoordinator::showNextPage(std::optional<std::string> answer) {
    // Logged before page_ changes, so the answer is recorded under the page it was given on.
    if (answer && dependencies_.appDependency.metrics)
        dependencies_.appDependency.metrics->logOnboardingContinue(rawValue(page_), *answer);
    if (const auto next = OnboardingPageList::next(pages(), page_)) return showPage(*next);
    finish();
}

void OnboardingCoordinator::finish() {
    // Later calls do nothing, so the owner can't be told twice.
    if (finished_) return;
    finished_ = true;
    if (onboardingDidFinish) onboardingDidFinish();
}

void OnboardingCoordinator::push(const std::shared_ptr<ui::UIViewController>& controller, bool controllable) {
    if (!scrollViewController_) return;
    // The closure handed to the pager holds the page weakly, so it doesn't prolong the page's
    // life. Just controllable pages that implement OnboardingControllable hear that they have
    // appeared.
    std::weak_ptr<ui::UIViewController> weak = controller;
    scrollViewController_->push(controller, [weak, controllable] {
        auto shown = weak.lock();
        if (!shown || !controllable) return;
        if (auto page = std::dynamic_pointer_cast<OnboardingControllable>(shown)) page->pageDidAppear();
    });
}

void OnboardingCoordinator::showPage(Page page) {
    if (dependencies_.userSettings)
        dependencies_.userSettings->set(std::string(rawValue(page)), UserSettingsKey::lastOnboardingPage);
    // Set before the screen is built, because pages() and showNextPage() take their position from
    // it.
    page_ = page;
    if (isQuestionPage(page)) return showQuestion(page);
    switch (page) {
        case Page::welcomeScreen:
            return showWelcome();
        case Page::selling:
            return showSelling();
        case Page::personalisation:
            return showPersonalisation();
        case Page::reminders:
            return showReminders();
        case Page::emailVerification:
            return showEmailVerification();
        case Page::start:
            return showStart();
        case Page::notifications:
            return showNotifications();
        case Page::account:
            return showAccount();
        default:
            // A page without a screen here is passed over. Advancing on a later turn of the queue
            // lets this call return first, so a run of such pages doesn't nest calls.
            return later(0, [](auto& self) { self.showNextPage(std::nullopt); });
    }
}

}  // namespace zova

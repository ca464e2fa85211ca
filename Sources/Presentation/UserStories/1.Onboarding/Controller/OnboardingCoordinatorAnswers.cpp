// What the onboarding does with the answers and outcomes its pages report.
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingCoordinator.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingManager.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

// Stores the answer under its question and asks for the next page. An empty list stores nothing
// but still moves on, with no answer handed to showNextPage. The language question takes its own
// path, because the page must not move before the language is settled.
void OnboardingCoordinator::handleAnswer(const std::vector<OnboardingAnswer>& answers,
                                         OnboardingQuestionID question,
                                         const std::shared_ptr<OnboardingQuestionViewModel>& viewModel) {
    // Only the first of the picked answers counts.
    const auto answer = answers.empty() ? std::nullopt : std::optional<std::string>(answers.front().id);
    // With no picked language this returns without moving, so the language page stays, unlike the
    // other questions.
    if (question == OnboardingQuestionID::language) {
        if (!answers.empty()) handleLanguage(answers.front(), viewModel);
        return;
    }
    // A missing manager only skips the storing; the answer still reaches showNextPage below.
    const auto& manager = dependencies_.appDependency.onboardingManager;
    if (answer && manager) {
        if (question == OnboardingQuestionID::experience) {
            // Experience is stored through its own typed setter. An id that maps to no experience
            // is recorded as notAnswered instead of being dropped.
            manager->setExperience(onboardingExperience(*answer).value_or(OnboardingExperience::notAnswered));
        } else {
            // Gender goes to two places: the setGender hook here and the manager below. An id that
            // names no gender skips the hook but is still stored by setAnswer.
            if (question == OnboardingQuestionID::gender && dependencies_.setGender) {
                if (const auto gender = onboardingGender(*answer))
                    dependencies_.setGender(*gender == OnboardingGender::male     ? "m"
                                            : *gender == OnboardingGender::female ? "f"
                                                                                  : "");
            }
            manager->setAnswer(*answer, question);
        }
    }
    showNextPage(answer);
}

void OnboardingCoordinator::handleLanguage(const OnboardingAnswer& answer,
                                           const std::shared_ptr<OnboardingQuestionViewModel>& viewModel) {
    const auto chosen = onboardingLanguage(answer.id);
    // An id that names no language leaves the page on screen.
    if (!chosen) return;
    // Matches the onboarding's language to the app's by raw value, falling back to the first of
    // allLanguages when none matches.
    const auto language = languageFromRawValue(rawValue(*chosen)).value_or(allLanguages.front());
    // The collapse runs in a later turn of the main queue, and the captured pointer keeps the view
    // model alive until then.
    auto collapse = [viewModel] {
        foundation::DispatchQueue::main()->async([viewModel] {
            if (viewModel) viewModel->animateCollapseToSelection();
        });
    };
    // Copied, because the answer is only a reference and the callbacks below run after this method
    // has returned.
    const auto id = answer.id;
    const auto current =
        dependencies_.currentLanguage ? dependencies_.currentLanguage() : allLanguages.front();
    // Nothing to switch, or nothing to switch with: the account is still updated, and the page
    // moves on after the same delay as a real switch.
    if (language == current || !dependencies_.setLanguage) {
        if (dependencies_.updateAccountLanguage) dependencies_.updateAccountLanguage({});
        collapse();
        later(languageAnswerDelay, [id](auto& self) { self.continueAfterLanguage(id); });
        return;
    }
    // On a real switch the delay starts only in setLanguage's callback, so the page can't move on
    // before the switch reports back. If the coordinator is gone by then, nothing happens.
    dependencies_.setLanguage(language, [weak = weakSelf(), id] {
        auto self = weak.lock();
        if (!self) return;
        if (self->dependencies_.updateAccountLanguage) self->dependencies_.updateAccountLanguage({});
        self->later(languageAnswerDelay, [id](auto& alive) { alive.continueAfterLanguage(id); });
    });
    // Every later question comes in the new language.
    questionsDataMapper_ = std::make_unique<OnboardingDataMapper>(
        dependencies_.languagesForChoice ? dependencies_.languagesForChoice() : std::vector<Language>{});
    // Starts without waiting for the callback above, so the page reacts to the tap at once.
    collapse();
}

// Both language paths end here. An account that had its goal answered at the start jumps to
// selling, and the language id is then not passed on.
void OnboardingCoordinator::continueAfterLanguage(const std::string& answer) {
    if (accountAnsweredGoal(accountAtStart_)) {
        page_ = Page::selling;
        return showNextPage(std::nullopt);
    }
    showNextPage(answer);
}

void OnboardingCoordinator::handleWelcome(WelcomeViewController::OutputEvent event) {
    if (event == WelcomeViewController::OutputEvent::getStarted) {
        if (accountAnsweredGoal(accountAtStart_)) page_ = Page::selling;
        return showNextPage(std::nullopt);
    }
    // Reached for every event other than getStarted. Sign-in needs both the hook and a pager to
    // present on; without either the welcome page stays as it is.
    if (!dependencies_.presentSignIn || !scrollViewController_) return;
    dependencies_.presentSignIn(scrollViewController_, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->signedInFromWelcome();
    });
}

// After a sign-in from the welcome page: a user who answered before skips the questions.
void OnboardingCoordinator::signedInFromWelcome() {
    // The loader covers the settle delay and the fetch, so each path that still has a coordinator
    // must hide it before moving on.
    if (dependencies_.showLoader) dependencies_.showLoader(true);
    later(signInSettleDelay, [](auto& self) {
        if (!self.dependencies_.fetchAccount) {
            if (self.dependencies_.showLoader) self.dependencies_.showLoader(false);
            return self.showNextPage(std::nullopt);
        }
        self.dependencies_.fetchAccount([weak = self.weakSelf()](std::optional<UserAccount> account) {
            auto alive = weak.lock();
            if (!alive) return;
            // Decided from the account just fetched, not from accountAtStart_, which was taken
            // before this sign-in. page_ has to be set before showNextPage is called.
            alive->shouldSkipQuestions_ = alive->accountAnsweredGoal(account);
            if (alive->dependencies_.showLoader) alive->dependencies_.showLoader(false);
            if (alive->shouldSkipQuestions_) alive->page_ = Page::selling;
            alive->showNextPage(std::nullopt);
        });
    });
}

}  // namespace zova

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingAnswerValues.hpp"
#include "Services/UserAccount/UserAccount.hpp"

namespace zova {

class MeditationStorage;
class NotificationsManager;
class UserAccountService;
class UserSettings;

// Keeps the answers given during this onboarding (in memory only; the lasting copy is the
// account's), hands every change to the account service, which stores it with the signed-in or
// anonymous user and derives the affirmation goal, and sets the saved session length from the
// experience answer. One per dependency record; main thread.
class OnboardingManager {
public:
    struct Dependencies {
        std::shared_ptr<MeditationStorage> meditationStorage;
        std::shared_ptr<NotificationsManager> notificationsManager;
        std::shared_ptr<UserSettings> userSettings;
        // The account service whose answers and document are written; none: answers stay here.
        std::function<std::shared_ptr<UserAccountService>()> accountService;
    };

    static constexpr std::int64_t shortLength = 10;
    static constexpr std::int64_t longLength = 15;

    explicit OnboardingManager(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}
    static std::shared_ptr<OnboardingManager> make(Dependencies dependencies) {
        return std::make_shared<OnboardingManager>(std::move(dependencies));
    }

    // The stored goal answer; `notAnswered` when there is none or it names no goal.
    OnboardingGoal personalGoal() const;
    const OnboardingAnswers& answers() const { return answers_; }
    // Stores `answerID` under `question` (replacing an earlier answer) and passes the whole set on;
    // "notAnswered" does nothing.
    void setAnswer(const std::string& answerID, OnboardingQuestionID question);
    // Stores the experience unless it is `notAnswered`, then sets the saved length: 15 after "aLot",
    // else 10.
    void setExperience(OnboardingExperience experience);
    // Onboarding is over: "doneOnboarding" true and the custom-token sign-in no longer recent.
    void markOnboardingDone();

    const std::shared_ptr<NotificationsManager>& notificationsManager() const {
        return dependencies_.notificationsManager;
    }
    const std::shared_ptr<MeditationStorage>& meditationStorage() const {
        return dependencies_.meditationStorage;
    }

private:
    void storeAnswers();

    Dependencies dependencies_;
    OnboardingAnswers answers_;
};

}  // namespace zova

/*
 * Collects answers in one map keyed by question and passes the whole set to the account service
 * after a change. Both setters end in storeAnswers, and personalGoal reads the same map back.
 * setExperience and markOnboardingDone also write user settings, and skip that step when none were
 * supplied.
 */
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingManager.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

OnboardingGoal OnboardingManager::personalGoal() const {
    const auto found = answers_.find(OnboardingQuestionID::personalGoal);
    if (found == answers_.end()) return OnboardingGoal::notAnswered;
    return onboardingGoal(found->second).value_or(OnboardingGoal::notAnswered);
}

void OnboardingManager::setAnswer(const std::string& answerID, OnboardingQuestionID question) {
    if (answerID == notAnsweredID) return;
    answers_[question] = answerID;
    storeAnswers();
}

void OnboardingManager::setExperience(OnboardingExperience experience) {
    if (experience != OnboardingExperience::notAnswered) {
        answers_[OnboardingQuestionID::experience] = std::string(rawValue(experience));
        storeAnswers();
    }
    // Read from the map, not from the parameter, so a `notAnswered` call keeps the effect of an
    // earlier answer: after `aLot` it sets 15 again, with nothing stored it sets 10.
    const auto found = answers_.find(OnboardingQuestionID::experience);
    const bool aLot = found != answers_.end() && found->second == rawValue(OnboardingExperience::aLot);
    if (dependencies_.userSettings)
        dependencies_.userSettings->savedMeditationAudioLength.setWrappedValue(aLot ? longLength
                                                                                    : shortLength);
}

void OnboardingManager::storeAnswers() {
    auto service = dependencies_.accountService ? dependencies_.accountService() : nullptr;
    if (!service) return;
    // The answers go in first because the goal synced next is derived from them.
    service->setOnboardingAnswers(answers_);
    service->syncAffirmationGoal();
    // Not awaited: the page moves on while the document is written.
    foundation::DispatchQueue::main()->async(
        [weak = std::weak_ptr<UserAccountService>(service), answers = answers_] {
            // The block has its own copy of the answers, so later changes don't alter this write.
            // The weak pointer doesn't keep the service alive; once it is gone, nothing is saved.
            if (auto alive = weak.lock()) alive->saveOnboardingAnswers(answers);
        });
}

void OnboardingManager::markOnboardingDone() {
    if (!dependencies_.userSettings) return;
    dependencies_.userSettings->set(true, UserSettingsKey::doneOnboarding);
    dependencies_.userSettings->signedInByCustomTokenRecently.setWrappedValue(false);
}

}  // namespace zova

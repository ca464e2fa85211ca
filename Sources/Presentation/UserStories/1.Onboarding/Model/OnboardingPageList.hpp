#pragma once

#include <optional>
#include <vector>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingAnswerValues.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPage.hpp"

namespace zova {

// Which pages make up the onboarding, computed afresh from the answers, settings and flags of the
// moment (so an answer given meanwhile changes the list), and which page follows another.
namespace OnboardingPageList {

struct Inputs {
    bool deviceHasSupportedLanguage = true;
    bool shouldShowWelcomeScreen = false;
    // The gender-and-age test's value is "true".
    bool genderAgeAvailable = false;
    OnboardingGoal goal = OnboardingGoal::notAnswered;
    // The exercise and preferences group (and the experience question).
    bool extendedQuestions = false;
    // The user still has to verify an e-mail address, or that page is the current one.
    bool needsEmailVerification = false;
    bool shouldSkipQuestions = false;
};

std::vector<OnboardingPage> pages(const Inputs& inputs);
// The page after the last occurrence of `current`; none when it is missing or the last.
std::optional<OnboardingPage> next(const std::vector<OnboardingPage>& pages, OnboardingPage current);

}  // namespace OnboardingPageList

}  // namespace zova

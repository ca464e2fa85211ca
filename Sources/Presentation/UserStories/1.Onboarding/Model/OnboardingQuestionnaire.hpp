#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingAnswerValues.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPage.hpp"
#include "Services/UserAccount/OnboardingQuestionID.hpp"

namespace zova {

// The questionnaire's vocabulary: every fixed question with its text key, its answers (id and
// title key) in display order and its choice kind. The language question is built from the app's
// languages instead (the data mapper).
struct OnboardingAnswerEntry {
    std::string_view id;
    std::string_view titleKey;
};

struct OnboardingQuestionEntry {
    OnboardingQuestionID id;
    std::string_view questionKey;
    std::vector<OnboardingAnswerEntry> answers;
    bool isMultiChoice = false;
};

namespace OnboardingQuestionnaire {

inline constexpr std::string_view languageQuestionKey = "onboarding_language_question";
inline constexpr std::string_view languageDescriptionKey = "onboarding_language_description";

// The entry of every question but `language`; none for `language`.
const OnboardingQuestionEntry* entry(OnboardingQuestionID id);
// The question a question page shows; none for a page without a question.
std::optional<OnboardingQuestionID> questionID(OnboardingPage page);
// The three pages a goal opens, in order; none for `notAnswered`.
std::vector<OnboardingPage> goalPages(OnboardingGoal goal);

}  // namespace OnboardingQuestionnaire

}  // namespace zova

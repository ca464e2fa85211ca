#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/UserAccount/OnboardingQuestionID.hpp"

namespace zova {

// One answer of a question: `id` is what is stored, `title` the text shown (already localised).
struct OnboardingAnswer {
    std::string id;
    std::string title;
    friend bool operator==(const OnboardingAnswer&, const OnboardingAnswer&) = default;
};

// One question as a page shows it. Only the language question carries `questions` and
// `descriptions` (its text in each offered language, index for index with `answers`).
struct OnboardingQuestion {
    OnboardingQuestionID id = OnboardingQuestionID::personalGoal;
    std::string question;
    std::optional<std::vector<std::string>> questions;
    std::optional<std::string> description;
    std::optional<std::vector<std::string>> descriptions;
    std::vector<OnboardingAnswer> answers;
    bool isMultiChoice = false;
    friend bool operator==(const OnboardingQuestion&, const OnboardingQuestion&) = default;
};

}  // namespace zova

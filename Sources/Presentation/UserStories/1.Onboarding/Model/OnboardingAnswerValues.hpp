#pragma once

#include <optional>
#include <string_view>

namespace zova {

// The answer ids of the questions other subsystems read; raw value = case name. "notAnswered"
// stands for a question left without an answer and is never stored.
enum class OnboardingGoal {
    notAnswered,
    stress,
    sleep,
    focus,
    selfEsteem,
    happiness,
    alcohol,
    smoking,
    gambling
};
enum class OnboardingExperience { notAnswered, no, aLittle, aLot };
enum class OnboardingGender { notAnswered, male, female, other, preferNotToAnswer };
enum class OnboardingLanguage { notAnswered, it, ru, en, nl, es, de, ja, fr, ptBR };

inline constexpr std::string_view notAnsweredID = "notAnswered";

std::string_view rawValue(OnboardingGoal value);
std::string_view rawValue(OnboardingExperience value);
std::string_view rawValue(OnboardingGender value);
std::string_view rawValue(OnboardingLanguage value);  // "pt-BR" for `ptBR`

// Each reads exactly its raw values; nothing for any other text.
std::optional<OnboardingGoal> onboardingGoal(std::string_view rawValue);
std::optional<OnboardingExperience> onboardingExperience(std::string_view rawValue);
std::optional<OnboardingGender> onboardingGender(std::string_view rawValue);
std::optional<OnboardingLanguage> onboardingLanguage(std::string_view rawValue);

}  // namespace zova

/*
 * Converts the answer enums to their texts and back through one table per enum, where an
 * enumerator's number is the index of its text. Both directions read the same table, so a value
 * turned into text parses back to itself.
 */
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingAnswerValues.hpp"

#include <array>
#include <cstddef>

namespace zova {

namespace {

// The order must match the enum: sleep is number 2 and kGoals[2] is "sleep". A case inserted in
// only one of the two places would shift the meaning of those after it.
constexpr std::array<std::string_view, 9> kGoals = {
    "notAnswered", "stress", "sleep", "focus", "selfEsteem", "happiness", "alcohol", "smoking", "gambling"};
constexpr std::array<std::string_view, 4> kExperiences = {"notAnswered", "no", "aLittle", "aLot"};
constexpr std::array<std::string_view, 5> kGenders = {"notAnswered", "male", "female", "other",
                                                      "preferNotToAnswer"};
constexpr std::array<std::string_view, 10> kLanguages = {"notAnswered", "it", "ru", "en", "nl",
                                                         "es",          "de", "ja", "fr", "pt-BR"};

template <typename Value, std::size_t N>
std::optional<Value> parse(const std::array<std::string_view, N>& names, std::string_view text) {
    // The comparison is exact, so "Sleep" finds nothing. "notAnswered" does match, at index 0, and
    // gives a value, not nullopt.
    for (std::size_t index = 0; index < N; ++index)
        if (names[index] == text) return static_cast<Value>(index);
    return std::nullopt;
}

}  // namespace

// at() checks the range, so a number cast to the enum from outside the table, such as 9 here,
// throws std::out_of_range.
std::string_view rawValue(OnboardingGoal value) { return kGoals.at(static_cast<std::size_t>(value)); }
std::string_view rawValue(OnboardingExperience value) {
    return kExperiences.at(static_cast<std::size_t>(value));
}
std::string_view rawValue(OnboardingGender value) { return kGenders.at(static_cast<std::size_t>(value)); }
std::string_view rawValue(OnboardingLanguage value) { return kLanguages.at(static_cast<std::size_t>(value)); }

std::optional<OnboardingGoal> onboardingGoal(std::string_view text) {
    return parse<OnboardingGoal>(kGoals, text);
}
std::optional<OnboardingExperience> onboardingExperience(std::string_view text) {
    return parse<OnboardingExperience>(kExperiences, text);
}
std::optional<OnboardingGender> onboardingGender(std::string_view text) {
    return parse<OnboardingGender>(kGenders, text);
}
std::optional<OnboardingLanguage> onboardingLanguage(std::string_view text) {
    return parse<OnboardingLanguage>(kLanguages, text);
}

}  // namespace zova

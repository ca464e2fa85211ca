/*
 * Turns the questionnaire's entries into localized questions, building each on first request and
 * answering later requests from its slot. question() leads from the page to a question id and from
 * there to one of two builders. Nothing here empties a slot, so a question keeps the texts it was
 * first built with.
 */
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingDataMapper.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestionnaire.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TextCase.hpp"

namespace zova {

std::optional<std::string> OnboardingDataMapper::ownName(Language language) {
    // The same code serves as the locale and as the identifier to look up, so each language is
    // named in its own words: "fr" gives "Français" once capitalized.
    const foundation::Locale locale{std::string(rawValue(language))};
    auto name = locale.localizedStringForIdentifier(rawValue(language));
    if (!name || name->empty()) return std::nullopt;
    auto title = foundation::capitalized(*name, locale);
    // Nothing is trimmed: a blank before the bracket stays.
    if (const auto bracket = title.find('('); bracket != std::string::npos) title.resize(bracket);
    return title;
}

OnboardingQuestion OnboardingDataMapper::makeLanguageQuestion(const LanguageOrder& languages) {
    OnboardingQuestion question{.id = OnboardingQuestionID::language,
                                .question = "",
                                .questions = std::vector<std::string>{},
                                .description = "",
                                .descriptions = std::vector<std::string>{},
                                .answers = {},
                                .isMultiChoice = false};
    for (const auto language : languages) {
        auto name = ownName(language);
        // The skip comes before the first push_back, so a language without a name is left out of
        // all three lists. They stay equally long, and one index means the same language in each.
        if (!name) continue;
        question.questions->push_back(localizedFor(OnboardingQuestionnaire::languageQuestionKey, language));
        question.descriptions->push_back(
            localizedFor(OnboardingQuestionnaire::languageDescriptionKey, language));
        question.answers.push_back({std::string(rawValue(language)), std::move(*name)});
    }
    return question;
}

OnboardingQuestion OnboardingDataMapper::makeFixedQuestion(OnboardingQuestionID id) {
    const auto* entry = OnboardingQuestionnaire::entry(id);
    if (!entry) foundation::fatalError("no fixed onboarding question for " + std::string(key(id)));
    OnboardingQuestion question{.id = id,
                                .question = localized(entry->questionKey),
                                .questions = std::nullopt,
                                .description = std::nullopt,
                                .descriptions = std::nullopt,
                                .answers = {},
                                .isMultiChoice = entry->isMultiChoice};
    for (const auto& answer : entry->answers)
        question.answers.push_back({std::string(answer.id), localized(answer.titleKey)});
    return question;
}

OnboardingQuestion OnboardingDataMapper::question(OnboardingPage page) {
    const auto id = OnboardingQuestionnaire::questionID(page);
    if (!id)
        foundation::fatalError("the onboarding page " + std::string(rawValue(page)) + " has no question");
    // The slot belongs to the question id and not to the page, so pages with the same question
    // would share it. It is taken by reference because the assignments below have to fill the
    // stored slot.
    auto& slot = slots_.at(static_cast<std::size_t>(*id));
    if (!slot) {
        if (*id == OnboardingQuestionID::language)
            slot = makeLanguageQuestion(languages_.empty() ? AppConfiguration::languagesForChoice()
                                                           : languages_);
        else
            slot = makeFixedQuestion(*id);
    }
    // Returns a copy, so a caller's changes do not reach the slot.
    return *slot;
}

std::size_t OnboardingDataMapper::builtCount() const {
    // Counts the filled slots without building any: asking for the same page twice still counts as
    // one.
    return static_cast<std::size_t>(
        std::ranges::count_if(slots_, [](const auto& slot) { return slot.has_value(); }));
}

}  // namespace zova

#pragma once

#include <array>
#include <optional>

#include "Core/Settings/Language.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPage.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestion.hpp"

namespace zova {

class IOnboardingDataMapper {
public:
    virtual ~IOnboardingDataMapper() = default;
    // The question a question page shows; asking for a page without one is a programming error.
    // Fills the mapper's cache, so the caller keeps the mapper in storage of its own.
    virtual OnboardingQuestion question(OnboardingPage page) = 0;
};

// The questionnaire's catalogue: builds each question, with its texts in the language current at
// that moment, the first time its page asks for it, and hands out copies afterwards. A new mapper
// is how the questions come in another language.
class OnboardingDataMapper final : public IOnboardingDataMapper {
public:
    // The languages the language question offers, in order; the app's choice order when empty.
    using LanguageOrder = std::vector<Language>;

    OnboardingDataMapper() = default;
    explicit OnboardingDataMapper(LanguageOrder languages) : languages_(std::move(languages)) {}

    OnboardingQuestion question(OnboardingPage page) override;
    // How many questions have been built so far.
    std::size_t builtCount() const;

    static OnboardingQuestion makeLanguageQuestion(const LanguageOrder& languages);
    static OnboardingQuestion makeFixedQuestion(OnboardingQuestionID id);
    // The language's own name for itself, each word capitalised and cut before a "(".
    static std::optional<std::string> ownName(Language language);

private:
    LanguageOrder languages_;
    std::array<std::optional<OnboardingQuestion>, 32> slots_;
};

}  // namespace zova

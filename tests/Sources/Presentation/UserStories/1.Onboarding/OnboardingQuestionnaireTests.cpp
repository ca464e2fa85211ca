// The questionnaire's catalogue: which question each page shows, its texts and answers, how the
// mapper builds each once, and the language question built from the app's languages.
#include <gtest/gtest.h>

#include <set>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingDataMapper.hpp"
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPage.hpp"
#include "foundation/FatalError.hpp"

using zova::Language;
using zova::OnboardingDataMapper;
using zova::OnboardingPage;
using zova::OnboardingQuestionID;
using P = OnboardingPage;

// Each row gives a page, the question id it must map to and the number of answers. The ids differ
// from the page names in places, such as alcoholAffects giving alcoholWhatAffected, so the pairing
// is spelled out here.
TEST(OnboardingQuestionnaire, PagesShowTheirQuestionsWithTheirChoiceKind) {
    const std::vector<std::tuple<OnboardingPage, OnboardingQuestionID, std::size_t>> cases = {
        {P::personalGoal, OnboardingQuestionID::personalGoal, 8},
        {P::experience, OnboardingQuestionID::experience, 3},
        {P::sleepPreparation, OnboardingQuestionID::sleepPreparation, 2},
        {P::alcoholAffects, OnboardingQuestionID::alcoholWhatAffected, 5},
        {P::alcoholMotives, OnboardingQuestionID::alcoholQuitMotivation, 6},
        {P::smokingReasons, OnboardingQuestionID::smokingUrgeSituations, 6},
        {P::smokingMotives, OnboardingQuestionID::smokingQuitMotivation, 6},
        {P::gamblingMotives, OnboardingQuestionID::gamblingQuitMotivation, 5},
        {P::gender, OnboardingQuestionID::gender, 3},
        {P::infoPreferences, OnboardingQuestionID::infoPreferences, 5},
    };
    OnboardingDataMapper mapper({Language::english});
    for (const auto& [page, id, answers] : cases) {
        const auto question = mapper.question(page);
        EXPECT_EQ(question.id, id) << rawValue(page);
        EXPECT_EQ(question.answers.size(), answers) << rawValue(page);
        // Of these ten pages personalGoal alone may take several answers, so the expected flag is
        // derived from the id instead of filling another column.
        EXPECT_EQ(question.isMultiChoice, id == OnboardingQuestionID::personalGoal) << rawValue(page);
        // All three are optionals and their presence is what counts: a description holding an
        // empty string would fail here just as a filled one would.
        EXPECT_FALSE(question.questions || question.description || question.descriptions) << rawValue(page);
        EXPECT_FALSE(question.question.empty());
        std::set<std::string> ids;
        for (const auto& answer : question.answers) ids.insert(answer.id);
        // The set drops duplicates, so two answers sharing an id would make it smaller than the
        // answer list.
        EXPECT_EQ(ids.size(), question.answers.size()) << "answer ids are unique within " << rawValue(page);
    }
    EXPECT_EQ(mapper.question(P::personalGoal).answers.front().id, "sleep");
    EXPECT_EQ(mapper.question(P::experience).answers.back().id, "aLot");
}

// Walks every page by index, so a page added to the enum has to be counted below as a question or
// as a stop.
TEST(OnboardingQuestionnaire, EveryQuestionPageHasAQuestionAndTheOthersStopTheProgram) {
    int questions = 0;
    int stops = 0;
    // While this object is in scope a fatal error arrives as a FatalErrorRaised exception, which
    // lets the loop go on past a page without a question.
    const foundation::ScopedFatalErrorCapture capture;
    OnboardingDataMapper mapper({Language::english});
    for (std::size_t index = 0; index < zova::onboardingPageCount; ++index) {
        // The cast relies on the page values running from 0 without gaps up to
        // onboardingPageCount.
        const auto page = static_cast<OnboardingPage>(index);
        EXPECT_EQ(zova::onboardingPage(rawValue(page)), page);
        if (zova::isQuestionPage(page)) {
            mapper.question(page);
            ++questions;
        } else {
            EXPECT_THROW(mapper.question(page), foundation::FatalErrorRaised) << rawValue(page);
            ++stops;
        }
    }
    // Each page raises exactly one of the two counters, so these numbers also fix the page count
    // at 32 + 8 = 40.
    EXPECT_EQ(questions, 32);
    EXPECT_EQ(stops, 8);
    // The lookup takes exact names: a wrong capital or a mere part of a name gives nullopt.
    EXPECT_EQ(zova::onboardingPage("PersonalGoal"), std::nullopt);
    EXPECT_EQ(zova::onboardingPage("goal"), std::nullopt);
}

TEST(OnboardingQuestionnaire, AQuestionIsBuiltOnceAndKeepsItsTexts) {
    OnboardingDataMapper mapper({Language::english});
    const auto first = mapper.question(P::sleepIssues);
    EXPECT_EQ(mapper.builtCount(), 1u);
    // Equality alone would also hold for a question built afresh; the unchanged count after it
    // shows that the stored one was used.
    EXPECT_EQ(mapper.question(P::sleepIssues), first);
    EXPECT_EQ(mapper.builtCount(), 1u);
    mapper.question(P::sleepAnxiety);
    EXPECT_EQ(mapper.builtCount(), 2u) << "slots fill one at a time";
}

TEST(OnboardingQuestionnaire, TheLanguageQuestionOffersEachLanguageInItself) {
    // The order is deliberately neither alphabetical nor English first, because the answers must
    // come out in the order the languages were passed in.
    OnboardingDataMapper mapper({Language::russian, Language::german, Language::english, Language::portugal});
    const auto question = mapper.question(P::chooseLanguage);
    EXPECT_EQ(question.id, OnboardingQuestionID::language);
    EXPECT_FALSE(question.isMultiChoice);
    // The single texts are present but empty, since the wording sits in the questions and
    // descriptions lists with one entry per language.
    EXPECT_EQ(question.question, "");
    EXPECT_EQ(question.description, "");
    std::vector<std::string> ids;
    for (const auto& answer : question.answers) ids.push_back(answer.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ru", "de", "en", "pt-BR"}));
    // Asserted before the lists are dereferenced below.
    ASSERT_TRUE(question.questions && question.descriptions);
    EXPECT_EQ(question.questions->size(), 4u);
    EXPECT_EQ(question.descriptions->size(), 4u);
    EXPECT_EQ(question.answers[0].title, "Русский");
    EXPECT_EQ(question.answers[1].title, "Deutsch");
    // Cut before its bracket, the blank kept.
    EXPECT_EQ(question.answers[3].title, "Português ");
    // The lists follow the language order above, so 0 is the Russian text and 2 the English one.
    EXPECT_NE(question.questions->at(0), question.questions->at(2)) << "each text in its own language";
}

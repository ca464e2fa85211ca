/*
 * Builds the page sequence from a fixed five-page list by inserting and erasing around anchor
 * pages, and finds a page's successor in such a list. The order of the steps matters: a later
 * insertion behind the same anchor pushes the earlier one back.
 */
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingPageList.hpp"

#include <algorithm>
#include <iterator>

#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestionnaire.hpp"

namespace zova::OnboardingPageList {

namespace {

using Page = OnboardingPage;

// Right after the first occurrence of `anchor`; at index 1 when it is missing.
void insertAfterFirst(std::vector<Page>& list, Page anchor, const std::vector<Page>& inserted) {
    const auto found = std::ranges::find(list, anchor);
    const auto index = found == list.end() ? std::min<std::size_t>(1, list.size())
                                           : static_cast<std::size_t>(found - list.begin()) + 1;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), inserted.begin(), inserted.end());
}

// Right after the last occurrence of `anchor`; nothing when it is missing.
void insertAfterLast(std::vector<Page>& list, Page anchor, Page inserted) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), anchor);
    if (found == list.rend()) return;
    // base() of a reverse iterator is the forward position just behind the element found, which is
    // where the new page belongs.
    list.insert(found.base(), inserted);
}

}  // namespace

std::vector<OnboardingPage> pages(const Inputs& inputs) {
    std::vector<Page> list{Page::personalGoal, Page::experience, Page::selling, Page::personalisation,
                           Page::reminders};
    if (!inputs.deviceHasSupportedLanguage) list.insert(list.begin(), Page::chooseLanguage);
    if (inputs.shouldShowWelcomeScreen) {
        // The language choice stays in front when it is present, which puts the welcome screen at
        // index 1 instead of 0.
        const bool languageFirst = list.front() == Page::chooseLanguage;
        list.insert(list.begin() + (languageFirst ? 1 : 0), Page::welcomeScreen);
    }
    if (inputs.genderAgeAvailable) insertAfterFirst(list, Page::personalGoal, {Page::gender, Page::age});
    // Runs after the gender and age step, so the goal's pages end up ahead of those two: for
    // `sleep` the list begins personalGoal, sleepIssues, sleepAnxiety, sleepPreparation, gender,
    // age.
    if (const auto goal = OnboardingQuestionnaire::goalPages(inputs.goal); !goal.empty())
        insertAfterFirst(list, Page::personalGoal, goal);
    // `experience` is in the starting list in either case, because it is the anchor for the three
    // extended pages; without them it is taken out again.
    if (inputs.extendedQuestions)
        insertAfterFirst(list, Page::experience,
                         {Page::exerciseFrequency, Page::exerciseDuration, Page::infoPreferences});
    else
        std::erase(list, Page::experience);
    if (inputs.needsEmailVerification)
        insertAfterLast(list, inputs.shouldSkipQuestions ? Page::selling : Page::welcomeScreen,
                        Page::emailVerification);
    return list;
}

std::optional<OnboardingPage> next(const std::vector<OnboardingPage>& pages, OnboardingPage current) {
    const auto found = std::ranges::find(pages.rbegin(), pages.rend(), current);
    if (found == pages.rend() || found == pages.rbegin()) return std::nullopt;
    // One step back in reverse order is one step forward in the list: in {selling, reminders},
    // `selling` yields `reminders`. The check above has ruled out rbegin(), the last page, from
    // which this step would leave the range.
    return *std::prev(found);
}

}  // namespace zova::OnboardingPageList

/*
 * Holds the fixed wiring of the questionnaire: which question a page carries, which text keys and
 * answers belong to a question, and which pages a goal adds. A page gets to its row in two steps,
 * questionID for the question's id and then entry for the row with that id. goalPages is
 * independent of the table and feeds OnboardingPageList::pages, which places the result behind the
 * goal page. The data is constant, so the functions can be called in any order and give the same
 * result for the same argument.
 */
#include "Presentation/UserStories/1.Onboarding/Model/OnboardingQuestionnaire.hpp"

#include <algorithm>
#include <utility>

namespace zova::OnboardingQuestionnaire {

namespace {

using ID = OnboardingQuestionID;
using Page = OnboardingPage;

// Each row holds the question's id, the key of its text, its answers as pairs of stored id and
// text key, and a flag that is true for `personalGoal` alone. Stored ids and keys are separate
// names: `aLot` is saved, while its text comes from a key ending in `much_answer`. Renaming an id
// therefore affects answers already stored, and the code that compares them:
// OnboardingManager::setExperience looks for the raw value of `aLot`, and personalGoal turns a
// goal id it can't match into `notAnswered`. Some keys serve several questions, such as
// `answers_other`, so a changed text shows up in all of them.
const std::vector<OnboardingQuestionEntry>& entries() {
    // clang-format off
    static const std::vector<OnboardingQuestionEntry> table = {
        {OnboardingQuestionID::personalGoal, "onboarding_goal_question", {{"sleep", "onboarding_goal_answers_sleep_answer"}, {"stress", "onboarding_goal_answers_stress_answer"}, {"alcohol", "onboarding_goal_answers_alcohol_answer"}, {"smoking", "onboarding_goal_answers_smoking_answer"}, {"gambling", "onboarding_goal_answers_gambling_answer"}, {"happiness", "onboarding_goal_answers_happiness_answer"}, {"selfEsteem", "onboarding_goal_answers_selfEsteem_answer"}, {"focus", "onboarding_goal_answers_focus_answer"}}, true},
        {OnboardingQuestionID::experience, "onboarding_experience_question", {{"no", "onboarding_experience_answers_no_answer"}, {"aLittle", "onboarding_experience_answers_little_answer"}, {"aLot", "onboarding_experience_answers_much_answer"}}, false},
        {OnboardingQuestionID::sleepIssues, "onboarding_sleepIssues_question", {{"seldom", "onboarding_sleepIssues_answers_seldom_answer"}, {"often", "onboarding_sleepIssues_answers_often_answer"}, {"everyday", "onboarding_sleepIssues_answers_everyday_answer"}}, false},
        {OnboardingQuestionID::sleepAnxiety, "onboarding_sleepAnxiety_question", {{"insomnia", "onboarding_sleepAnxiety_answers_insomnia_answer"}, {"apnea", "onboarding_sleepAnxiety_answers_apnea_answer"}, {"everything", "onboarding_sleepAnxiety_answers_everything_answer"}}, false},
        {OnboardingQuestionID::sleepPreparation, "onboarding_sleepPreparation_question", {{"yes", "onboarding_sleepPreparation_answers_yes_answer"}, {"no", "onboarding_sleepPreparation_answers_no_answer"}}, false},
        {OnboardingQuestionID::focusDevelopmentWish, "onboarding_focusDevelopmentWish_question", {{"abilityToFocus", "onboarding_focusDevelopmentWish_answers_abilityToFocus_answer"}, {"speedOfSolvingProblems", "onboarding_focusDevelopmentWish_answers_speedOfSolvingProblems_answer"}, {"creativityAndIntuition", "onboarding_focusDevelopmentWish_answers_creativityAndIntuition_answer"}}, false},
        {OnboardingQuestionID::focusAttentionArea, "onboarding_focusAttentionArea_question", {{"work", "onboarding_focusAttentionArea_answers_work_answer"}, {"learning", "onboarding_focusAttentionArea_answers_learning_answer"}, {"sport", "onboarding_focusAttentionArea_answers_sport_answer"}, {"relationships", "onboarding_focusAttentionArea_answers_relationships_answer"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::focusSkillPriority, "onboarding_focusSkillPriority_question", {{"prioritization", "onboarding_focusSkillPriority_answers_prioritization_answer"}, {"notGettingDistracted", "onboarding_focusSkillPriority_answers_notGettingDistracted_answer"}, {"lessProcrastination", "onboarding_focusSkillPriority_answers_lessProcrastination_answer"}}, false},
        {OnboardingQuestionID::happinessAreaOfWorries, "onboarding_happinessAreaOfWorries_question", {{"workAndDevelopment", "onboarding_happinessAreaOfWorries_answers_workAndDevelopment_answer"}, {"relationships", "onboarding_happinessAreaOfWorries_answers_relationships_answer"}, {"health", "onboarding_happinessAreaOfWorries_answers_health_answer"}, {"relatives", "onboarding_happinessAreaOfWorries_answers_relatives_answer"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::happinessOftenEncounters, "onboarding_happinessOftenEncounters_question", {{"disturbingThoughts", "onboarding_happinessOftenEncounters_answers_disturbingThoughts_answer"}, {"physicalDiscomfort", "onboarding_happinessOftenEncounters_answers_physicalDiscomfort_answer"}, {"moodSwings", "onboarding_happinessOftenEncounters_answers_moodSwings_answer"}, {"insomnia", "onboarding_happinessOftenEncounters_answers_insomnia_answer"}, {"other", "onboarding_happinessOftenEncounters_answers_other_answer"}}, false},
        {OnboardingQuestionID::happinessImportance, "onboarding_happinessImportance_question", {{"moreRejoicing", "onboarding_happinessImportance_answers_moreRejoicing_answer"}, {"lessNegativity", "onboarding_happinessImportance_answers_lessNegativity_answer"}, {"innerReasons", "onboarding_happinessImportance_answers_innerReasons_answer"}, {"dontKnow", "onboarding_happinessImportance_answers_dontKnow_answer"}}, false},
        {OnboardingQuestionID::stressType, "onboarding_stressType_question", {{"rareAcuteStress", "onboarding_stressType_answers_rareAcuteStress_answer"}, {"regularStress", "onboarding_stressType_answers_regularStress_answer"}, {"averageStress", "onboarding_stressType_answers_averageStress_answer"}}, false},
        {OnboardingQuestionID::stressAreaOfWorries, "onboarding_stressAreaOfWorries_question", {{"work", "onboarding_stressAreaOfWorries_answers_work_answer"}, {"health", "onboarding_stressAreaOfWorries_answers_health_answer"}, {"relationships", "onboarding_stressAreaOfWorries_answers_relationships_answer"}, {"worldEvents", "onboarding_stressAreaOfWorries_answers_worldEvents_answer"}, {"other", "onboarding_stressAreaOfWorries_answers_other_answer"}}, false},
        {OnboardingQuestionID::stressConsequences, "onboarding_stressConsequences_question", {{"disturbingThoughts", "onboarding_stressConsequences_answers_disturbingThoughts_answer"}, {"physicalDiscomfort", "onboarding_stressConsequences_answers_physicalDiscomfort_answer"}, {"moodSwings", "onboarding_stressConsequences_answers_moodSwings_answer"}, {"insomnia", "onboarding_stressConsequences_answers_insomnia_answer"}}, false},
        {OnboardingQuestionID::selfEsteemAreaOfWorries, "onboarding_selfEsteemAreaOfWorries_question", {{"appearanceAndAttractiveness", "onboarding_selfEsteemAreaOfWorries_answers_appearanceAndAttractiveness_answer"}, {"achievementsAndSuccesses", "onboarding_selfEsteemAreaOfWorries_answers_achievementsAndSuccesses_answer"}, {"respectInSociety", "onboarding_selfEsteemAreaOfWorries_answers_respectInSociety_answer"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::selfEsteemRoleModel, "onboarding_selfEsteemRoleModel_question", {{"distantOrCloseAcquaintances", "onboarding_selfEsteemRoleModel_answers_distantOrCloseAcquaintances_answer"}, {"unattainableWorldIdeals", "onboarding_selfEsteemRoleModel_answers_unattainableWorldIdeals_answer"}, {"ownViews", "onboarding_selfEsteemRoleModel_answers_ownViews_answer"}, {"nobody", "onboarding_selfEsteemRoleModel_answers_nobody_answer"}}, false},
        {OnboardingQuestionID::selfEsteemUnderminingReason, "onboarding_selfEsteemUnderminingReason_question", {{"phrasesOfOthers", "onboarding_selfEsteemUnderminingReason_answers_phrasesOfOthers_answer"}, {"poorResults", "onboarding_selfEsteemUnderminingReason_answers_poorResults_answer"}, {"gossipsBehindTheBack", "onboarding_selfEsteemUnderminingReason_answers_gossipsBehindTheBack_answer"}, {"frequentSelfCriticism", "onboarding_selfEsteemUnderminingReason_answers_frequentSelfCriticism_answer"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::alcoholWhatTriggers, "onboarding_alcohol_whatTriggers_title", {{"stress", "onboarding_alcohol_whatTriggers_stress"}, {"sadness", "onboarding_alcohol_whatTriggers_sadness"}, {"anxiety", "onboarding_base_answer_anxiety"}, {"boredom", "onboarding_alcohol_whatTriggers_boredom"}, {"wantingToRelax", "onboarding_alcohol_whatTriggers_wantingToRelax"}, {"socialEvents", "onboarding_alcohol_whatTriggers_socialEvents"}}, false},
        {OnboardingQuestionID::alcoholWhatAffected, "onboarding_alcohol_howAffected_title", {{"sleep", "onboarding_alcohol_howAffected_sleep"}, {"energy", "onboarding_alcohol_howAffected_energy"}, {"weight", "onboarding_alcohol_health_weight"}, {"increasedAnxiety", "onboarding_alcohol_howAffected_increasedAnxiety"}, {"highBloodPressure", "onboarding_smoking_smokingRelatedEffects_highBloodPressure"}}, false},
        {OnboardingQuestionID::alcoholQuitMotivation, "onboarding_alcohol_motivation_title", {{"improveHealth", "onboarding_alcohol_motivation_health"}, {"improveRelationships", "onboarding_alcohol_motivation_relationships"}, {"focusOnWork", "onboarding_alcohol_motivation_focus"}, {"saveMoney", "smoking_onboarding_answer_savemoney"}, {"lookBetter", "onboarding_alcohol_motivation_lookBetter"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::smokingHowLong, "smoking_onboarding_howLongSmoking_title", {{"lessThan5", "smoking_onboarding_answer_lessthan5"}, {"from5To10", "smoking_onboarding_answer_5and10"}, {"from11To20", "smoking_onboarding_answer_11and20"}, {"from21To30", "smoking_onboarding_answer_21and30"}, {"over30", "smoking_onboarding_answer_over30"}}, false},
        {OnboardingQuestionID::smokingUrgeSituations, "onboarding_smoking_urgeSituations_title", {{"stressedOrAnxious", "onboarding_smoking_urgeSituations_stressed"}, {"workBreaks", "onboarding_smoking_urgeSituations_breaks"}, {"afterMeals", "onboarding_smoking_urgeSituations_afterMeals"}, {"whileDrinking", "onboarding_smoking_urgeSituations_alcohol"}, {"aroundOtherSmokers", "onboarding_smoking_urgeSituations_others"}, {"differentSituations", "onboarding_smoking_urgeSituations_differentSituations"}}, false},
        {OnboardingQuestionID::smokingQuitMotivation, "onboarding_smoking_quitMotivation_title", {{"health", "onboarding_alcohol_motivation_health"}, {"saveMoney", "smoking_onboarding_answer_savemoney"}, {"caringForLovedOnes", "onboarding_smoking_quitMotivation_caringForLovedOnes"}, {"lookBetter", "onboarding_alcohol_motivation_lookBetter"}, {"increaseFitness", "smoking_onboarding_answer_fitness"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::gamblingGames, "onboarding_gambling_games_title", {{"onlineGames", "onboarding_gambling_game_onlinegames"}, {"sportsBetting", "onboarding_gambling_game_sportsbetting"}, {"offlineCasino", "onboarding_gambling_game_offlinecasino"}, {"lotteries", "onboarding_gambling_game_lotteries"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::gamblingBiggestBet, "onboarding_gambling_biggestBet_title", {{"under100", "onboarding_gambling_biggestBet_under100"}, {"from100To500", "onboarding_gambling_biggestBet_100to500"}, {"from500To1000", "onboarding_gambling_biggestBet_500to1000"}, {"over1000", "onboarding_gambling_biggestBet_over1000"}, {"preferNotToSay", "onboarding_gambling_biggestBet_preferNotToSay"}}, false},
        {OnboardingQuestionID::gamblingQuitMotivation, "onboarding_gambling_quitMotivation_title", {{"financialStability", "onboarding_gambling_whatMotivates_financialStability"}, {"relationships", "onboarding_alcohol_motivation_relationships"}, {"reducingStress", "onboarding_gambling_whatMotivates_reducingStress"}, {"focusAtWork", "onboarding_gambling_whatMotivates_focusAtWork"}, {"other", "answers_other"}}, false},
        {OnboardingQuestionID::gender, "onboarding_gender_question", {{"male", "onboarding_gender_answers_male_answer"}, {"female", "onboarding_gender_answers_female_answer"}, {"preferNotToAnswer", "onboarding_gender_answers_preferNotToAnswer_answer"}}, false},
        {OnboardingQuestionID::age, "onboarding_age_question", {{"under21", "onboarding_age_answers_under21_answer"}, {"between21And30", "onboarding_age_answers_between21And30_answer"}, {"between31And40", "onboarding_age_answers_between31And40_answer"}, {"between41And60", "onboarding_age_answers_between41And60_answer"}, {"over60", "onboarding_age_answers_over60_answer"}}, false},
        {OnboardingQuestionID::exerciseFrequency, "onboarding_exerciseFrequency_question", {{"everyday", "onboarding_exerciseFrequency_answers_everyday_answer"}, {"severalTimesAWeek", "onboarding_exerciseFrequency_answers_severalTimesAWeek_answer"}, {"dontKnow", "onboarding_exerciseFrequency_answers_dontKnow_answer"}}, false},
        {OnboardingQuestionID::exerciseDuration, "onboarding_exerciseDuration_question", {{"around5MinPerDay", "onboarding_exerciseDuration_answers_around5MinPerDay_answer"}, {"from10To15MinPerDay", "onboarding_exerciseDuration_answers_from10To15MinPerDay_answer"}, {"over20MinPerDay", "onboarding_exerciseDuration_answers_over20MinPerDay_answer"}}, false},
        {OnboardingQuestionID::infoPreferences, "onboarding_infoPreferences_question", {{"meditations", "onboarding_infoPreferences_answers_meditations_answer"}, {"bedtimeStories", "onboarding_infoPreferences_answers_bedtimeStories_answer"}, {"musicAndSoundscapes", "onboarding_infoPreferences_answers_musicAndSoundscapes_answer"}, {"breathing", "onboarding_infoPreferences_answers_breathing_answer"}, {"moodTracker", "onboarding_infoPreferences_answers_moodTracker_answer"}}, false},
    };
    // clang-format on
    return table;
}

// Pages whose question has another name; every other question page carries the question of its
// own name.
constexpr std::array<std::pair<Page, ID>, 7> kRenamed = {{
    {Page::alcoholAffects, ID::alcoholWhatAffected},
    {Page::alcoholMotives, ID::alcoholQuitMotivation},
    {Page::smokingReasons, ID::smokingUrgeSituations},
    {Page::smokingMotives, ID::smokingQuitMotivation},
    {Page::gamblingMotives, ID::gamblingQuitMotivation},
    {Page::chooseLanguage, ID::language},
    {Page::personalGoal, ID::personalGoal},
}};

}  // namespace

// Returns the row for `id`, or null when the table has none. The language question is such a case:
// questionID gives `language` for the `chooseLanguage` page, yet no row carries that id, so a
// caller that chains the two functions has to handle null. The pointer refers to the table itself
// and stays valid until the program's static objects are destroyed, so the caller neither frees it
// nor needs a copy.
const OnboardingQuestionEntry* entry(OnboardingQuestionID id) {
    // This must stay a reference: with a copied vector, the pointer returned below would refer to
    // a row destroyed at the end of this function.
    const auto& table = entries();
    // The search goes through the rows in order and compares only their `id` member. If an id were
    // entered twice, the first row would win and the second would never be found.
    const auto found = std::ranges::find(table, id, &OnboardingQuestionEntry::id);
    return found == table.end() ? nullptr : &*found;
}

// Resolves a page in three stages: pages without a question give nothing, renamed pages are
// answered from kRenamed, and the rest are looked up by their raw name. For example, `start` stops
// at the first stage, `smokingReasons` gives `smokingUrgeSituations` at the second, and
// `sleepIssues` passes both and is looked up as the text "sleepIssues". A new question page needs
// an entry in kRenamed only if its question has a different name.
std::optional<OnboardingQuestionID> questionID(OnboardingPage page) {
    // Comes before any lookup by name, so a page that shows a screen of its own gets no question
    // even if a question should one day share its name.
    if (!isQuestionPage(page)) return std::nullopt;
    // The renamed pages have to be tried before the name lookup, since their own names are not
    // those of their questions: `alcoholMotives` stands for `alcoholQuitMotivation`.
    // `personalGoal` has the same name on both sides and is simply answered here without the text
    // lookup.
    for (const auto& [renamed, id] : kRenamed)
        if (renamed == page) return id;
    // The link between page and question is the text itself, taken from the name table in
    // OnboardingPage.cpp. Changing a string there, or the name of the question on the other side,
    // breaks the match at run time and not at compile time.
    return onboardingQuestion(rawValue(page));
}

// Gives the follow-up pages of a goal, three for each goal and none for `notAnswered`. The order
// here is the order in which they are shown, because OnboardingPageList::pages inserts the vector
// as one block directly behind `personalGoal`. The pages named here all lie in the range that
// isQuestionPage accepts, and a page added to a group has to do so too, or questionID would return
// nothing for it.
std::vector<OnboardingPage> goalPages(OnboardingGoal goal) {
    // There is no default case, so compilers that warn about unhandled enumerators can point here
    // when a goal is added. Without a case of its own, a new goal would fall through to the empty
    // result and add no pages.
    switch (goal) {
        case OnboardingGoal::stress:
            // With this goal and no gender and age pages, the list runs personalGoal, stressType,
            // stressAreaOfWorries, stressConsequences, and then goes on with what followed the
            // goal page before.
            return {Page::stressType, Page::stressAreaOfWorries, Page::stressConsequences};
        case OnboardingGoal::sleep:
            return {Page::sleepIssues, Page::sleepAnxiety, Page::sleepPreparation};
        case OnboardingGoal::focus:
            return {Page::focusDevelopmentWish, Page::focusAttentionArea, Page::focusSkillPriority};
        case OnboardingGoal::selfEsteem:
            return {Page::selfEsteemAreaOfWorries, Page::selfEsteemRoleModel,
                    Page::selfEsteemUnderminingReason};
        case OnboardingGoal::happiness:
            return {Page::happinessAreaOfWorries, Page::happinessOftenEncounters, Page::happinessImportance};
        case OnboardingGoal::alcohol:
            // Two of these pages differ in name from their questions: `alcoholAffects` leads to
            // `alcoholWhatAffected` and `alcoholMotives` to `alcoholQuitMotivation`, both through
            // kRenamed. `alcoholWhatTriggers` is found by its own name.
            return {Page::alcoholWhatTriggers, Page::alcoholAffects, Page::alcoholMotives};
        case OnboardingGoal::smoking:
            return {Page::smokingHowLong, Page::smokingReasons, Page::smokingMotives};
        case OnboardingGoal::gambling:
            // Only `gamblingMotives` goes through kRenamed, to `gamblingQuitMotivation`; the other
            // two pages share their questions' names.
            return {Page::gamblingGames, Page::gamblingBiggestBet, Page::gamblingMotives};
        // Also the case for a stored goal that can't be recognised, since
        // OnboardingManager::personalGoal reports it as `notAnswered`.
        case OnboardingGoal::notAnswered:
            break;
    }
    // An empty vector is a normal result: OnboardingPageList::pages checks for it and leaves its
    // list as it is. The statement also covers a value outside the enumerators, which would match
    // no case and otherwise run off the end of the function.
    return {};
}

}  // namespace zova::OnboardingQuestionnaire

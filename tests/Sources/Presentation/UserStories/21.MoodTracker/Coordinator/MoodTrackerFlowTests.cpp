// The mood check-in from start to end under the manual clock: the walkthrough on first use, the
// picker, the tags-and-comment step, the save and what the caller hears.
#include <gtest/gtest.h>

#include "MoodTrackerFixture.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Header/MoodTrackerHeaderViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/SelectedEmoji/MoodTrackerSelectedEmojiViewController.hpp"
#include "ui/UIKeyboard.hpp"

namespace moodtest {
namespace {

using Kind = Output::Kind;

// The three ways out of the walkthrough share one path: only completing it stores the setting and
// goes on to the picker, while the other two end the flow with nothing saved.
TEST(MoodTrackerFlow, TheWalkthroughComesFirstUntilItIsCompleted) {
    struct Case {
        const char* name;
        bool completed;
        bool alreadyDismissed;
    };
    for (const auto& c :
         {Case{"completed", true, false}, Case{"closed", false, false}, Case{"swiped away", false, true}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.settings->set(std::string("yes"), UserSettingsKey::moodWalkthroughShown);  // not a Bool: not shown
        f.start(false);
        ASSERT_TRUE(f.sheetShown());
        auto walkthrough = std::dynamic_pointer_cast<WalkthroughViewController>(f.topScreen());
        ASSERT_TRUE(walkthrough);
        // The activity is donated when the flow starts, even though no mood has been picked yet.
        EXPECT_EQ(f.donations, 1);
        if (auto glass = std::dynamic_pointer_cast<ui::UIButton>(walkthrough->closeButton())) {
            ASSERT_TRUE(glass->configuration());
            EXPECT_TRUE(glass->configuration()->image) << "the close button shows its mark";
        }
        // Called directly in place of the walkthrough screen's own report, so nothing has really
        // been swiped away in the third case.
        f.coordinator->walkthroughDidFinish(WalkthroughKind::moodTracker, c.alreadyDismissed, c.completed);
        f.settle();
        EXPECT_EQ(f.settings->moodWalkthroughShown(), c.completed);
        if (c.completed) {
            ASSERT_TRUE(f.tracker()) << "the picker is pushed above the walkthrough";
            EXPECT_EQ(f.tracker()->presenter()->state().kind, MoodTrackerState::Kind::picker);
            // The walkthrough stays at the bottom of the stack with the picker above it.
            EXPECT_EQ(f.coordinator->navigationController()->viewControllers().size(), 2u);
            EXPECT_TRUE(f.outputs.empty());
        } else {
            // When the sheet is reported as already gone, the coordinator is not asked to take it
            // down, and the test has not done so either, so there is nothing to check.
            if (!c.alreadyDismissed) {
                EXPECT_FALSE(f.sheetShown());
            }
            ASSERT_EQ(f.outputs.size(), 1u);
            EXPECT_EQ(f.outputs[0].kind, Kind::closed);
            EXPECT_FALSE(f.outputs[0].moodSaved);
        }
    }
}

TEST(MoodTrackerFlow, ACheckInGoesFromThePickerThroughTheTagsToASavedRecord) {
    Fixture f;
    f.start();
    ASSERT_TRUE(f.sheetShown());
    ASSERT_TRUE(f.tracker());
    EXPECT_EQ(f.coordinator->navigationController()->modalPresentationStyle,
              ui::UIModalPresentationStyle::pageSheet);
    EXPECT_EQ(f.tracker()->navigationItem().leftBarButtonItem(), f.tracker()->closeButtonItem());
    // The picker can be swiped away because nothing has been entered yet; the same question gets
    // the opposite answer on the tags step below.
    EXPECT_TRUE(f.tracker()->presentationControllerShouldDismiss(
        *f.coordinator->navigationController()->presentationController()));
    EXPECT_FALSE(f.tracker()->isRowHidden(MoodTrackerRow::picker));
    EXPECT_TRUE(f.tracker()->isRowHidden(MoodTrackerRow::tags));

    // Held on to, so that both taps go to this picker.
    auto picker = f.row<MoodTrackerPickerViewController>(MoodTrackerRow::picker);
    f.pick(Mood::anxiety, picker);
    f.pick(Mood::anger, picker);  // during the fade-out: ignored
    f.settle();
    // One picker and one tags step: a second tap that got through would have pushed another screen
    // or changed the mood checked below.
    ASSERT_EQ(f.coordinator->navigationController()->viewControllers().size(), 2u);
    auto step = f.tracker();
    EXPECT_EQ(step->presenter()->state().kind, MoodTrackerState::Kind::tagsComment);
    EXPECT_EQ(step->presenter()->state().mood, Mood::anxiety);
    EXPECT_FALSE(step->presentationControllerShouldDismiss(
        *f.coordinator->navigationController()->presentationController()))
        << "the tags step cannot be swiped away";
    EXPECT_FALSE(step->isRowHidden(MoodTrackerRow::tags));
    EXPECT_FALSE(step->isRowHidden(MoodTrackerRow::comment));
    EXPECT_TRUE(step->isRowHidden(MoodTrackerRow::picker));
    // The flying copy lands on the chosen mood's chip: their emoji line up.
    auto copy = step->tagViewCopy();
    auto selected = f.row<MoodTrackerSelectedEmojiViewController>(MoodTrackerRow::selectedEmoji);
    ASSERT_TRUE(copy && selected && !selected->emojiListView()->tagViews().empty());
    auto chip = selected->emojiListView()->tagViews().front();
    // Converting to no view gives both rectangles in window coordinates, the only common ground
    // for two emoji that sit in different parts of the view tree.
    const auto copyEmoji = copy->emojiView()->convert(copy->emojiView()->bounds(), nullptr);
    const auto chipEmoji = chip->emojiView()->convert(chip->emojiView()->bounds(), nullptr);
    // Three points of slack allow for small layout differences while still catching a copy that
    // lands beside the chip.
    EXPECT_NEAR(copyEmoji.midY(), chipEmoji.midY(), 3);
    EXPECT_NEAR(copyEmoji.midX(), chipEmoji.midX(), 3);

    // Work goes on and off again, alcohol stays on and smoking has no chip to tap, which leaves
    // alcohol alone in the record.
    f.tick(RateSessionTag::work);
    f.tick(RateSessionTag::alcohol);
    f.tick(RateSessionTag::smoking);  // not offered to someone leaving alcohol
    f.tick(RateSessionTag::work);     // ticked off again
    f.write("  Long day\n");
    // Half a minute passes between opening the step and saving, so a record dated when the mood
    // was picked would not match.
    f.time.run(std::chrono::seconds(30));
    const auto savedAt = foundation::Date::now();
    step->saveButtonAction();
    // Long enough for the store's queued answer, but short of the moment when the sheet closes, so
    // the state in between can be checked.
    f.time.run(std::chrono::milliseconds(100));

    ASSERT_EQ(f.store->saved.size(), 1u);
    const auto& record = f.store->saved[0];
    EXPECT_EQ(record.mood, Mood::anxiety);
    EXPECT_EQ(record.tags, (std::vector<RateSessionTag>{RateSessionTag::alcohol}));
    // Leading spaces and the line break are kept: the comment is neither trimmed nor tidied, in
    // the record or in the event.
    EXPECT_EQ(record.comment, "  Long day\n");
    EXPECT_EQ(record.date, savedAt);
    // Only a habit tag that was still ticked at the save reaches the habit dates, with the same
    // date as the record.
    ASSERT_EQ(f.habitDates.size(), 1u) << "alcohol only";
    EXPECT_EQ(f.habitDates[0], std::make_pair(RateSessionTag::alcohol, savedAt));
    ASSERT_FALSE(f.events.empty());
    // The save event is the last one at this point. It carries the mood's title, not the name of
    // the enum value.
    EXPECT_EQ(f.events.back().first, "moodTracker_mood_saved");
    EXPECT_EQ(f.events.back().second, (vendors::Properties{{"mood", std::string("Anxious")},
                                                           {"comment", std::string("  Long day\n")},
                                                           {"tags", std::string("alcohol")}}));
    // The caller hears of the save first and of the closing later, as two separate reports.
    ASSERT_EQ(f.outputs.size(), 1u);
    EXPECT_EQ(f.outputs[0].kind, Kind::moodSaved);
    EXPECT_EQ(f.toasts, 1);
    EXPECT_TRUE(f.sheetShown()) << "the sheet stays under the toast for a moment";

    // Runs past the pause under the toast, after which the sheet goes and the closing is reported.
    f.time.run(std::chrono::seconds(2));
    EXPECT_FALSE(f.sheetShown());
    ASSERT_EQ(f.outputs.size(), 2u);
    EXPECT_EQ(f.outputs[1].kind, Kind::closed);
    EXPECT_TRUE(f.outputs[1].moodSaved);
    // The picker and the tags step each report being shown, both with the origin given at the
    // start.
    EXPECT_EQ(f.shownEvents(), (std::vector<std::string>{"meditationOverview", "meditationOverview"}));
    // The step is still held here although its sheet is gone, so a late tap can reach it.
    step->saveButtonAction();
    f.settle();
    EXPECT_EQ(f.store->saved.size(), 1u) << "a second tap writes no second record";
}

// Both ways of leaving the picker must end in one closing report, even when the close button is
// pressed again afterwards.
TEST(MoodTrackerFlow, ClosingOrSwipingAwayReportsNothingSavedOnce) {
    for (const bool swipe : {false, true}) {
        SCOPED_TRACE(swipe ? "swiped" : "closed");
        Fixture f;
        f.start();
        // Held so that the second press can still be made once the sheet has gone.
        auto screen = f.tracker();
        // The swipe is played by making the delegate call that follows a finished dismissal.
        if (swipe)
            screen->presentationControllerDidDismiss(
                *f.coordinator->navigationController()->presentationController());
        else
            screen->closeButtonAction();
        f.settle();
        // The flow has ended by now, so this press must add no second report.
        screen->closeButtonAction();
        f.settle();
        EXPECT_FALSE(f.sheetShown());
        ASSERT_EQ(f.outputs.size(), 1u);
        EXPECT_EQ(f.outputs[0].kind, Kind::closed);
        EXPECT_FALSE(f.outputs[0].moodSaved);
        EXPECT_TRUE(f.store->saved.empty());
    }
}

// Saving while anonymous opens the sign-up and puts the record off until it succeeds. Giving up
// returns to the same step, with the mood kept and nothing reported.
TEST(MoodTrackerFlow, AnAnonymousUserSignsUpBeforeAnythingIsWritten) {
    Fixture f;
    f.anonymous = true;
    f.start();
    f.pick(Mood::calm);
    f.settle();
    auto step = f.tracker();
    step->saveButtonAction();
    f.settle();
    EXPECT_EQ(f.signUps, 1);
    EXPECT_TRUE(f.store->saved.empty());
    ASSERT_TRUE(f.signUpCompletion);
    // A sign-up that was left must also release the save, or the second attempt below would be
    // swallowed.
    f.signUpCompletion(false);  // left without signing in
    f.settle();
    EXPECT_TRUE(f.store->saved.empty());
    EXPECT_TRUE(f.outputs.empty());
    EXPECT_TRUE(f.sheetShown());

    step->saveButtonAction();
    f.settle();
    EXPECT_EQ(f.signUps, 2) << "the step may be saved again";
    // The account changes before the answer is given, so that whoever asks again during the answer
    // sees a signed-in user.
    f.anonymous = false;
    f.signUpCompletion(true);
    f.time.run(std::chrono::milliseconds(100));
    ASSERT_EQ(f.store->saved.size(), 1u);
    // The mood chosen before the first attempt has lasted through both sign-ups.
    EXPECT_EQ(f.store->saved[0].mood, Mood::calm);
    ASSERT_FALSE(f.outputs.empty());
    EXPECT_EQ(f.outputs[0].kind, Kind::moodSaved);
}

// A failure must leave no report, no toast and no closed sheet, and must allow another attempt
// from the same step.
TEST(MoodTrackerFlow, AFailedSaveLeavesTheStepAsItWasAndMayBeTriedAgain) {
    Fixture f;
    f.start();
    f.pick(Mood::sadness);
    f.settle();
    f.store->failing = true;
    f.tracker()->saveButtonAction();
    // Lets the queued failure arrive before the store is put right.
    f.settle();
    EXPECT_TRUE(f.outputs.empty());
    EXPECT_EQ(f.toasts, 0);
    EXPECT_TRUE(f.sheetShown());
    f.store->failing = false;
    f.tracker()->saveButtonAction();
    // Two seconds cover the save, the toast's pause and the closing, so both reports are in.
    f.time.run(std::chrono::seconds(2));
    ASSERT_EQ(f.store->saved.size(), 1u);
    // The saved report and the closed one; the failed attempt added none.
    ASSERT_EQ(f.outputs.size(), 2u);
    EXPECT_TRUE(f.outputs[1].moodSaved);
}

TEST(MoodTrackerFlow, TheHeaderGreetsTheUserByNameWhenTheAccountHasOne) {
    struct Case {
        std::optional<std::string> name;
        std::string expected;
    };
    // An empty name is treated like a missing one, which avoids a greeting with a dangling comma.
    for (const auto& c : {Case{std::nullopt, "How are you feeling?"}, Case{"", "How are you feeling?"},
                          Case{"Ann", "How are you feeling, Ann?"}}) {
        Fixture f;
        // Set before the start, so that the name is in place whenever the header asks for it.
        f.name = c.name;
        f.start();
        auto header = f.row<MoodTrackerHeaderViewController>(MoodTrackerRow::header);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->titleLabel()->text(), c.expected);
    }
}

// Picking a mood locks the picker and fades its chips, so coming back has to undo all of that or
// the user would be stuck on it.
TEST(MoodTrackerFlow, BackFromTheTagsStepReturnsToThePickerWithEveryChipShown) {
    Fixture f;
    f.start();
    f.pick(Mood::joy);
    f.settle();
    f.tracker()->backButtonAction();
    // Time for the pop and for the chips' return to finish.
    f.time.run(std::chrono::seconds(3));
    ASSERT_EQ(f.coordinator->navigationController()->viewControllers().size(), 1u);
    auto picker = f.row<MoodTrackerPickerViewController>(MoodTrackerRow::picker);
    EXPECT_FALSE(f.tracker()->isRowHidden(MoodTrackerRow::picker));
    // This lock is what turned away the second tap in the full check-in above.
    EXPECT_FALSE(picker->selectionLocked());
    for (const auto& chip : picker->emojiListView()->tagViews()) {
        EXPECT_EQ(chip->alpha(), 1) << chip->titleText();
        EXPECT_FALSE(chip->contentHidden());
        EXPECT_FALSE(chip->isSelected());
    }
    // A different mood from the first, so a state left over from the earlier pick would be
    // noticed.
    f.pick(Mood::love);
    f.settle();
    EXPECT_EQ(f.tracker()->presenter()->state().mood, Mood::love) << "taps work again";
    // The tags step's row animations run to their end, as in the app, before the flow goes.
    f.time.run(std::chrono::seconds(5));
}

}  // namespace
}  // namespace moodtest

namespace moodtest {
namespace {

TEST(MoodTrackerFlow, AHabitTagMarksTheChosenMoodAndTheKeyboardLiftsTheSaveButton) {
    Fixture f;
    // With the default goal smoking would not be offered, and the ticks below would find no chip.
    f.goal = "smoking";
    f.start();
    f.pick(Mood::stress);
    f.settle();
    auto step = f.tracker();
    auto copy = step->tagViewCopy();
    ASSERT_TRUE(copy);
    // Hidden at first: the mood alone does not bring up the mark.
    EXPECT_TRUE(copy->habitIndicatorView()->isHidden());
    f.tick(RateSessionTag::smoking);
    EXPECT_FALSE(copy->habitIndicatorView()->isHidden()) << "a habit tag marks the mood";
    f.tick(RateSessionTag::smoking);
    EXPECT_TRUE(copy->habitIndicatorView()->isHidden());

    ui::UIKeyboard::setCoversScreen(true);
    // Measured before the focus, as the position to compare with and to return to.
    const auto restingBottom = step->saveButton()->frame().maxY();
    auto comment = f.row<RateCommentViewController>(MoodTrackerRow::comment);
    comment->rateCommentView()->textfield()->becomeFirstResponder();
    f.settle();
    // The y axis runs downwards, so a smaller bottom edge means the button has moved up, here by
    // more than 100 points.
    EXPECT_LT(step->saveButton()->frame().maxY(), restingBottom - 100) << "above the keyboard";
    comment->rateCommentView()->textfield()->resignFirstResponder();
    f.settle();
    // Compared exactly, so that no part of the shift may remain once the keyboard has gone.
    EXPECT_EQ(step->saveButton()->frame().maxY(), restingBottom);
}

// The desktop's keyboard covers nothing: focusing the comment box leaves the page where it is.
TEST(MoodTrackerFlow, WithoutAnOnScreenKeyboardFocusingTheCommentMovesNothing) {
    Fixture f;
    f.start();
    f.pick(Mood::stress);
    f.settle();
    auto step = f.tracker();
    const auto& stack = step->stackViewController()->scrollStack();
    // These three are copies, so they keep the resting values while the live views may change.
    const auto restingSave = step->saveButton()->frame();
    const auto restingOffset = stack->contentOffset();
    const auto restingInset = stack->contentInset();
    auto comment = f.row<RateCommentViewController>(MoodTrackerRow::comment);
    comment->rateCommentView()->textfield()->becomeFirstResponder();
    f.settle();
    // Checked first, because a focus that was refused would also leave the layout still.
    EXPECT_TRUE(comment->rateCommentView()->textfield()->isFirstResponder()) << "the box takes typing";
    EXPECT_EQ(step->saveButton()->frame(), restingSave);
    // The scroll position and the inset are checked as well as the button, since the page could
    // make room for a keyboard by either one.
    EXPECT_EQ(stack->contentOffset(), restingOffset);
    EXPECT_EQ(stack->contentInset(), restingInset);
}

}  // namespace
}  // namespace moodtest

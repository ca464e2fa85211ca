// The question page built from classic views and its answers list: the selection rules of each
// kind of list, the rows' colours, presses that turn into scrolls, committing once, and the
// answered animation that every question but the language one plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingQuestionViewController.hpp"
#include "ShellTestSupport.hpp"
#include "ui/TouchDriver.hpp"

using namespace zova;

namespace {

// Builds a question without the mapper, so a test can choose the number of rows freely. Ids count
// from 0 and titles from 1: index 2 gives "answer2" with the title "Answer 3". Leaving out the
// description keeps it absent, which the header treats differently from an empty one.
OnboardingQuestion question(OnboardingQuestionID id, std::size_t answers, bool multi,
                            std::optional<std::string> description = std::nullopt) {
    OnboardingQuestion made;
    made.id = id;
    made.question = "How often do you sleep badly?";
    made.description = std::move(description);
    made.isMultiChoice = multi;
    for (std::size_t index = 0; index < answers; ++index)
        made.answers.push_back({"answer" + std::to_string(index), "Answer " + std::to_string(index + 1)});
    return made;
}

// The colour as six hex digits.
std::string hex(const std::optional<ui::UIColor>& color) {
    if (!color) return "none";
    ui::CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    color->getRed(&red, &green, &blue, &alpha);
    // Six digits and the closing zero need seven bytes. The components are rounded, not cut, so
    // that 0.4 * 255 gives 102, or "66", even if the product lands slightly below 102.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", int(std::lround(red * 255)),
                  int(std::lround(green * 255)), int(std::lround(blue * 255)));
    return text;
}

// Counts the calls instead of keeping a flag, so that a second finish shows up as 2.
struct Finished final : OnboardingQuestionViewControllerDelegate {
    int count = 0;
    void questionViewControllerDidFinish(OnboardingQuestionViewController&) override { ++count; }
};

// A question page in the app's window, entered as the onboarding enters it.
struct Page {
    // Declared before the touch driver, whose initializer reads app.window; members are
    // initialized in this order.
    shelltest::AppFixture app;
    ui::TouchDriver touch{app.window};
    std::shared_ptr<Finished> finished = std::make_shared<Finished>();
    std::shared_ptr<OnboardingQuestionViewController> page = OnboardingQuestionViewController::make();

    // The model and delegate are set before the page is shown, and the appearance call is made by
    // hand afterwards. The five seconds let the entrance finish before a test taps, and the
    // rotation test counts them as part of its timing.
    explicit Page(OnboardingQuestion model) {
        page->model = std::move(model);
        page->delegate = finished;
        app.show(page);
        page->pageDidAppear();
        touch.wait(5);
    }
    OnboardingAnswersViewController& list() { return *page->answersViewController(); }
    void tapRow(std::size_t index) {
        const auto& row = list().rows().at(index);
        // Read anew for every tap, because rows can move after an answer is chosen.
        const auto frame = row->convert(row->bounds(), app.window.get());
        touch.tap({frame.midX(), frame.midY()});
    }
};

}  // namespace

TEST(AnswersList, EachKindOfListKeepsItsSelection) {
    {
        Page single(question(OnboardingQuestionID::sleepIssues, 3, false));
        // With animations on, the finish call comes only after the answered animation, so the
        // count checked right after the tap would still be 0.
        single.page->isAnimationsEnabled = false;
        single.tapRow(1);
        EXPECT_TRUE(single.list().selectedAnswers().empty()) << "a single choice checks nothing";
        // The tap is remembered as the current index although no row is checked; the two are kept
        // apart.
        EXPECT_EQ(single.list().currentIndex(), 1u);
        ASSERT_TRUE(single.list().currentAnswer());
        EXPECT_EQ(single.list().currentAnswer()->id, "answer1");
        EXPECT_EQ(single.finished->count, 1) << "a single choice commits on the tap";
    }
    Page multi(question(OnboardingQuestionID::personalGoal, 4, true, "Pick any"));
    multi.tapRow(2);
    EXPECT_TRUE(multi.list().isRowChecked(2));
    ASSERT_TRUE(multi.list().currentAnswer());
    EXPECT_EQ(multi.list().currentAnswer()->id, "answer2");
    EXPECT_DOUBLE_EQ(multi.page->continueButton()->alpha(), 1) << "a selection enables continue";
    // The second tap unchecks the row. The index stays at 2 as the last row touched, but
    // currentAnswer is empty, so code that wants the answer cannot rely on the index in a multiple
    // choice list.
    multi.tapRow(2);
    EXPECT_TRUE(multi.list().selectedAnswers().empty());
    EXPECT_FALSE(multi.list().currentAnswer()) << "unchecked again: nothing is current";
    EXPECT_EQ(multi.list().currentIndex(), 2u);
    EXPECT_NEAR(multi.page->continueButton()->alpha(), OnboardingQuestionViewController::disabledButtonAlpha,
                1e-6);
    EXPECT_FALSE(multi.page->continueButton()->isUserInteractionEnabled);
    // Taps in a multiple choice list never reached the delegate; committing is left to the
    // continue button.
    EXPECT_EQ(multi.finished->count, 0);
}

TEST(AnswersList, RowsTakeThePaletteLightestFirstAndItsLastBeyondIt) {
    Page page(question(OnboardingQuestionID::sleepAnxiety, 11, false));
    // Ten colours for eleven rows: index 10 lies past the end of the palette and repeats the
    // colour of index 9.
    const char* palette[] = {"6664C7", "615FBD", "5C5AB3", "52509F", "4C4B95", "47468B",
                             "424181", "3D3C77", "333263", "2E2D60", "2E2D60"};
    for (std::size_t index = 0; index < 11; ++index) {
        EXPECT_EQ(hex(page.list().rows()[index]->backgroundColor()), palette[index]) << index;
        // Rows are 72 points high and stacked without gaps, so row 2 starts at 144.
        EXPECT_DOUBLE_EQ(page.list().rows()[index]->frame().minY(), 72.0 * double(index)) << index;
        EXPECT_DOUBLE_EQ(page.list().rows()[index]->alpha(), 1) << index << " faded in";
    }
    // A press that becomes a scroll releases the rows and selects nothing.
    const auto& row = page.list().rows()[2];
    const auto frame = row->convert(row->bounds(), page.app.window.get());
    // Starts in the middle of row 2 and moves up 200 points, nearly three row heights, so the
    // touch begins as a press and ends as a scroll.
    page.touch.drag({frame.midX(), frame.midY()}, {frame.midX(), frame.midY() - 200}, 0.5, 10);
    page.touch.wait(2);
    // A lock left behind by the cancelled press would show here, and an index would mean that the
    // press had counted as a choice.
    EXPECT_FALSE(page.list().isLayoutLocked());
    EXPECT_FALSE(page.list().currentIndex());
    EXPECT_EQ(page.finished->count, 0);
}

TEST(QuestionPage, CommitsOnceAndOnlyTheLanguageQuestionSkipsTheAnsweredAnimation) {
    // The two cases differ in the question's id alone; rows, taps and waits are the same.
    struct Case {
        const char* name;
        OnboardingQuestionID id;
        bool animates;
    };
    const Case cases[] = {{"an ordinary question", OnboardingQuestionID::sleepIssues, true},
                          {"the language question", OnboardingQuestionID::language, false}};
    for (const auto& test : cases) {
        Page page(question(test.id, 3, false));
        page.tapRow(2);
        ASSERT_TRUE(page.page->answeredState()) << test.name;
        EXPECT_EQ(page.page->answeredState()->id, "answer2") << test.name;
        EXPECT_EQ(page.list().isAnimated(), test.animates) << test.name;
        // Checked before time moves on: the animated page has its answer but has not reported it
        // yet, while the language page reports on the tap itself.
        EXPECT_EQ(page.finished->count, test.animates ? 0 : 1) << test.name;
        page.touch.wait(3);
        EXPECT_EQ(page.finished->count, 1) << test.name;
        // The animation carries the chosen row to the top, from 2 * 72 = 144 to 0. Without it the
        // row stays at 144.
        EXPECT_DOUBLE_EQ(page.list().rows()[2]->frame().minY(), test.animates ? 0 : 144) << test.name;
        if (test.animates) {
            EXPECT_DOUBLE_EQ(page.list().rows()[0]->alpha(), 0) << test.name;
        }
        // Tries both ways in again, a row and the next button, since either could commit a second
        // time.
        page.tapRow(0);
        page.page->nextButtonTap();
        EXPECT_EQ(page.finished->count, 1) << test.name << ": later taps reach nobody";
    }
    Page multi(question(OnboardingQuestionID::personalGoal, 3, true));
    // A row is checked first so that there is a selection to commit. The three seconds let the
    // first commit finish, so the second one meets a page that is already done.
    multi.tapRow(0);
    multi.page->commitAnswer();
    multi.touch.wait(3);
    multi.page->commitAnswer();
    EXPECT_EQ(multi.finished->count, 1) << "continue twice: one call";
}

TEST(QuestionPage, TheHeaderShowsTheDescriptionOnlyWhenThereIsOneAndRotatesAMultilingualOne) {
    Page plain(question(OnboardingQuestionID::sleepIssues, 2, false));
    EXPECT_TRUE(plain.page->descriptionLabel()->isHidden());
    EXPECT_DOUBLE_EQ(plain.page->questionLabel()->alpha(), 1);

    // An empty description is still a description: the label stays visible, unlike in the plain
    // page above, where it is absent.
    auto languages = question(OnboardingQuestionID::language, 2, false, "");
    // Three questions against two descriptions, so the cycle has min(3, 2) = 2 steps and the
    // French text is not reached.
    languages.questions = std::vector<std::string>{"Which language?", "Welche Sprache?", "Quelle langue ?"};
    languages.descriptions = std::vector<std::string>{"", "Wähle"};
    Page rotating(std::move(languages));
    // Shown after 5 s on screen: one tick of four seconds has passed.
    EXPECT_EQ(rotating.page->questionLabel()->text(), "Welche Sprache?");
    // Five seconds went by in the constructor, so this makes nine. The second tick falls at eight
    // seconds and moves to step 2, which wraps round to 0 and shows the first text again.
    rotating.touch.wait(4);
    EXPECT_EQ(rotating.page->questionLabel()->text(), "Which language?")
        << "the shorter list bounds the cycle";
    EXPECT_FALSE(rotating.page->descriptionLabel()->isHidden());
    // The picture is made only when a folder is named; an ordinary run skips this block.
    if (const char* folder = std::getenv("ZOVA_SCREEN_PNG_DIR")) {
        Page shown(question(OnboardingQuestionID::sleepPreparation, 4, true, "Choose all that apply"));
        shown.tapRow(1);
        const auto png = shown.app.window->renderedImage(3).pngData();
        ASSERT_TRUE(png.has_value());
        std::ofstream(std::filesystem::path(folder) / "onboarding-uikit-question.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
}

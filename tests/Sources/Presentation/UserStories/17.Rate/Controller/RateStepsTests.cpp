// The tag step turns a tapped chip back into its tag (by raw value, then by its title) and
// reports each toggle; the comment box grows with its text between its two heights.
#include <gtest/gtest.h>

#include <limits>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagTitles.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"

namespace zova {
namespace {

// One listener serves both steps and keeps the reports in order, so a missing, doubled or swapped
// report shows up in a comparison.
struct Listener : IRateTagsPresenterDelegate, IRateCommentPresenterDelegate {
    std::vector<std::pair<RateSessionTag, bool>> toggles;
    std::vector<std::string> comments;
    void tagDidChange(RateSessionTag tag, bool isSelected) override { toggles.emplace_back(tag, isSelected); }
    void commentDidChange(const std::string& comment) override { comments.push_back(comment); }
};

// The presenter is given only the work tag, yet gambling is still reported from its title, so the
// lookup is not limited to the tags it was given. Text that matches neither a raw value nor a
// title is dropped without a report.
TEST(RateTags, AChipsTitleIsTurnedBackIntoItsTag) {
    auto listener = std::make_shared<Listener>();
    RateTagsPresenter presenter(listener, {"title", {RateSessionTag::work}, {}});
    struct Case {
        std::string title;
        std::optional<RateSessionTag> reported;
    };
    const Case cases[] = {{"work", RateSessionTag::work},
                          {localizedTitle(RateSessionTag::gambling), RateSessionTag::gambling},
                          {"no such tag", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The listener is shared by the cases, so it is emptied before each one; otherwise the
        // count of one would include earlier reports.
        listener->toggles.clear();
        presenter.tagPressed(c.title, true);
        if (c.reported) {
            ASSERT_EQ(listener->toggles.size(), 1u);
            EXPECT_EQ(listener->toggles[0].first, *c.reported);
        } else {
            EXPECT_TRUE(listener->toggles.empty());
        }
    }
}

TEST(RateTags, TheStepShowsItsTagsTicksTheChosenOnesAndReportsEachToggle) {
    auto listener = std::make_shared<Listener>();
    auto step = RateTagsAssembly::build(listener, "What is shaping your mood?",
                                        {RateSessionTag::work, RateSessionTag::smoking},
                                        {RateSessionTag::smoking, RateSessionTag::health});
    // Loads the view without a window, which is enough for the chips to exist.
    step->loadViewIfNeeded();
    // The chips follow the offered tags in their order, work and then smoking. Health is chosen
    // but not offered, so it gets no chip and the count stays at two.
    const auto& chips = step->tagListView()->tagViews();
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(step->titleLabel()->text(), "What is shaping your mood?");
    EXPECT_FALSE(chips[0]->isSelected());
    EXPECT_TRUE(chips[1]->isSelected()) << "a chosen tag that is offered; one not offered adds nothing";
    // Pressing the same chip twice must switch it on and then off. The value reported is the state
    // after the press, and the chip's own title is what gets turned back into the tag.
    for (int tap = 0; tap < 2; ++tap)
        step->tagPressed(chips[0]->titleText(), *chips[0], *step->tagListView());
    EXPECT_EQ(listener->toggles, (std::vector<std::pair<RateSessionTag, bool>>{
                                     {RateSessionTag::work, true}, {RateSessionTag::work, false}}));
}

TEST(RateComment, TheBoxGrowsWithItsTextUpToItsMaximumAndBackAndReportsEveryChange) {
    auto listener = std::make_shared<Listener>();
    auto step = RateCommentAssembly::build(listener,
                                           {"", "Your comment", RateCommentView::RateCommentInsets::regular},
                                           2000, RateCommentViewController::CommentKind::moodTrackerKind);
    // The text wraps at the width of the box, so the view needs its frame and a layout pass before
    // a height means anything.
    step->view()->setFrame({{0, 0}, {390, 300}});
    step->view()->layoutIfNeeded();
    const auto& field = step->rateCommentView()->textfield();
    // Sets the text and then calls the change handler by hand, as happens when a user edits. The
    // height is read only after that, since the handler is what brings it up to date.
    auto type = [&](const std::string& text) {
        field->setText(text);
        step->textViewDidChange(*field);
        return step->commentHeight();
    };
    EXPECT_EQ(type("Short"), 140);
    std::string longText;
    for (int line = 0; line < 20; ++line) longText += "A line of the comment\n";
    EXPECT_EQ(type(longText), 200) << "no taller than the maximum";
    EXPECT_EQ(type(""), 140) << "never below the default";
    // Three edits give exactly three reports, so setting the text in code does not add one of its
    // own, and an emptied box is reported as an empty string.
    EXPECT_EQ(listener->comments, (std::vector<std::string>{"Short", longText, ""}));
    // The new maximum is checked after another edit with the same long text, which now fills 260
    // instead of 200.
    step->setCommentMaxHeight(260);
    EXPECT_EQ(type(longText), 260);
}

}  // namespace
}  // namespace zova

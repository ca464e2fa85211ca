// The profile's statistics views: the paged award cards with their dots, the award cell and
// its reuse, and the picture of all awards that the share card draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/AwardStatsView.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/SharingAwardsView.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/StatsPagerView.hpp"
#include "declarative/HostingView.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/ViewSearch.hpp"
#include "ui/CGContext.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"

using namespace zova;

namespace {

constexpr ui::CGFloat kWidth = 390;

using testsupport::viewsOfClass;

// Converting to no view gives window coordinates, which makes views with different parents
// comparable.
ui::CGRect inWindow(const std::shared_ptr<ui::UIView>& view) {
    return view->convert(view->bounds(), nullptr);
}

// The visible labels' texts, left to right and top to bottom as laid out.
std::vector<std::shared_ptr<ui::UILabel>> labels(const std::shared_ptr<ui::UIView>& root) {
    auto found = viewsOfClass<ui::UILabel>(root);
    std::erase_if(found, [](const auto& label) { return label->text().empty() || label->isHidden(); });
    return found;
}

// Matches the whole text and returns the first hit, or null if no visible label has it, so callers
// assert the result before they use it.
std::shared_ptr<ui::UILabel> label(const std::shared_ptr<ui::UIView>& root, const std::string& text) {
    for (const auto& candidate : labels(root))
        if (candidate->text() == text) return candidate;
    return nullptr;
}

// Puts a declarative view on screen in a window of fixed size, with time under the test's control.
// It is settled once on construction, so a test can look at the frames straight away.
struct Hosted {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make({0, 0, kWidth, 600});
    std::shared_ptr<declarative::HostingView> view;
    explicit Hosted(declarative::View root) {
        view = declarative::HostingView::make(std::move(root));
        view->setFrame({0, 0, kWidth, 600});
        window->addSubview(view);
        settle();
    }
    // Finished work can call for a new layout and a layout can queue new work, so the two
    // alternate for three passes. The extra second then lets timed changes run out, and the last
    // layout applies what they left.
    void settle() {
        for (int pass = 0; pass < 3; ++pass) {
            time.runUntilIdle();
            window->layoutIfNeeded();
        }
        time.run(foundation::seconds(1));
        window->layoutIfNeeded();
    }
    // The page dots: the 6-point squares, left to right.
    std::vector<std::shared_ptr<ui::UIView>> dots() const {
        auto all = viewsOfClass<ui::UIView>(view);
        // Dots are recognised only by their exact size and by having no subviews. Any other
        // childless view of that size would be counted too.
        std::erase_if(all, [](const auto& candidate) {
            const auto size = candidate->bounds().size;
            return size.width != StatsPagerView::dotSide || size.height != StatsPagerView::dotSide ||
                   !candidate->subviews().empty();
        });
        // Sorted by place in the window, so that the index of a dot is the index of its card
        // whatever order the view search gives.
        std::ranges::sort(all, {}, [](const auto& dot) { return inWindow(dot).minX(); });
        return all;
    }
    // The colour at the centre of a dot, as drawn.
    static ui::CGColor colourOf(const std::shared_ptr<ui::UIView>& dot) {
        // The bitmap is as large as the dot at scale 1, six by six pixels, so pixel (3, 3) is in
        // the middle and clear of the edge.
        auto context = ui::CGContext::bitmap(static_cast<std::size_t>(StatsPagerView::dotSide),
                                             static_cast<std::size_t>(StatsPagerView::dotSide), 1);
        dot->layer()->render(*context);
        return context->makeImage()->pixel(3, 3);
    }
};

// Allows a difference of 0.02 per channel, about five steps of an 8-bit colour, to absorb rounding
// in drawing. Alpha is not compared.
bool sameColour(const ui::CGColor& drawn, const ui::UIColor& expected) {
    const auto wanted = expected.cgColor();
    return std::abs(drawn.red - wanted.red) < 0.02 && std::abs(drawn.green - wanted.green) < 0.02 &&
           std::abs(drawn.blue - wanted.blue) < 0.02;
}

// The first count of four fixed awards; a larger count still gives four. Their scores and labels
// all differ, so searching by text finds one particular card.
std::vector<AwardStatsModel> awards(std::size_t count) {
    const std::vector<AwardStatsModel> all{{"minutesAward", "125", "Total minutes"},
                                           {"sessionsAward", "12", "Total sessions"},
                                           {"streakAward", "3", "days in a row"},
                                           {"smokingAward", "41", "days smoke-free"}};
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size()))};
}

TEST(StatsPager, ShowsOneCardAndOneUnlitDotPerAwardInTheGivenOrder) {
    // Zero is among the counts because an empty pager must show no dots and still lay out.
    for (const std::size_t count : {0u, 1u, 3u, 4u}) {
        SCOPED_TRACE(count);
        const auto items = awards(count);
        Hosted hosted(declarative::View(StatsPagerView{items, kWidth}));
        std::vector<ui::CGFloat> lefts;
        for (const auto& award : items) {
            const auto score = label(hosted.view, award.score);
            ASSERT_TRUE(score) << award.id;
            ASSERT_TRUE(label(hosted.view, award.label)) << award.id;
            // Positions are in window coordinates, and cards beyond the edge of the screen count
            // as well, so the order covers the cards that are not yet scrolled into view.
            lefts.push_back(inWindow(score).midX());
        }
        EXPECT_TRUE(std::ranges::is_sorted(lefts)) << "cards stand in the list's order";
        const auto dots = hosted.dots();
        ASSERT_EQ(dots.size(), count);
        for (const auto& dot : dots)
            EXPECT_TRUE(sameColour(Hosted::colourOf(dot), KitColors::rowPressed()))
                << "no dot is lit before a scroll";
    }
}

TEST(StatsPager, TheCardTheRowSettlesOnLightsItsDotAlone) {
    Hosted hosted{declarative::View(StatsPagerView{awards(4), kWidth})};
    // Taking the front relies on the pager having a scroll view; the drag is placed by that view's
    // frame.
    const auto scroll = viewsOfClass<ui::UIScrollView>(hosted.view).front();
    const auto frame = inWindow(scroll);
    ui::TouchDriver driver(hosted.window);
    // A slow drag by about one card, released at rest: the row settles on the second card.
    driver.drag({frame.midX() + 100, frame.midY()}, {frame.midX() - 120, frame.midY()}, 1.0, 20);
    // The row goes on moving after the finger lifts, so it gets time to come to rest before the
    // dots are read.
    driver.wait(4);
    hosted.settle();
    // The dots are collected after the scroll, so the views examined are the ones now on screen.
    const auto dots = hosted.dots();
    ASSERT_EQ(dots.size(), 4u);
    // All four dots are checked, so a first dot that stayed lit or a second one lit by mistake
    // would fail here.
    for (std::size_t index = 0; index < dots.size(); ++index)
        EXPECT_TRUE(sameColour(Hosted::colourOf(dots[index]),
                               index == 1 ? KitColors::tint() : KitColors::rowPressed()))
            << index;
}

TEST(StatsPager, SideMarginsFollowTheScreenWidth) {
    // The margins fit a quarter of the width beyond 206 points: (390 - 206) / 4 is 46 and (1024 -
    // 206) / 4 is 204.5. A screen of 150 would come to -13.5 or so by halves of a point, and is
    // held at 0.
    const std::vector<std::pair<ui::CGFloat, ui::CGFloat>> cases{
        {390, 46}, {1024, 204.5}, {206, 0}, {150, 0}};
    for (const auto& [screen, margin] : cases)
        EXPECT_EQ((StatsPagerView{{}, screen}.contentMargin()), margin) << screen;
}

// The identifier and the title are given separately, so a test can pair one identifier with
// different titles.
AwardStatsView::ConfigurationModel cell(std::string id, std::string title) {
    return {std::move(id), ui::UIImage::named("icon_award"), ui::NSAttributedString(std::move(title))};
}

TEST(AwardStatsView, ReuseLeavesNoStaleFigureOrPicture) {
    auto view = AwardStatsView::make();
    view->setFrame({0, 0, 206, 190});
    view->configure(cell("minutes", "125\nTotal minutes"));
    EXPECT_EQ(view->titleLabel()->text(), "125\nTotal minutes");
    EXPECT_TRUE(view->imageView()->image().has_value());
    // The checks right after this show that the reset itself empties the cell, before a new
    // configuration could hide what was left.
    view->prepareForReuse();
    EXPECT_EQ(view->titleLabel()->text(), "");
    EXPECT_FALSE(view->imageView()->image().has_value());
    // The second statistic brings no picture, so a picture found afterwards could only be a
    // leftover from the first.
    view->configure({"streak", std::nullopt, ui::NSAttributedString("3\ndays in a row")});
    EXPECT_EQ(view->titleLabel()->text(), "3\ndays in a row");
    EXPECT_FALSE(view->imageView()->image().has_value()) << "the first statistic's picture is gone";
}

TEST(AwardStatsView, TheTitleSitsInsideThePictureAndMayRunBelowIt) {
    auto view = AwardStatsView::make();
    view->setFrame({0, 0, 206, 190});
    view->configure(cell("minutes", "125\nTotal minutes"));
    const auto picture = view->imageView()->frame();
    // The picture takes the full width and runs from imageTop to the bottom of the cell.
    EXPECT_EQ(picture, (ui::CGRect{0, AwardStatsView::imageTop, 206, 190 - AwardStatsView::imageTop}));
    const auto title = view->titleLabel()->frame();
    EXPECT_NEAR(title.minY(), AwardStatsView::titleTop, 0.01);
    EXPECT_NEAR(title.minX(), AwardStatsView::titleSide, 0.01);
    // The title keeps the same margin on both sides, hence twice titleSide.
    EXPECT_NEAR(title.width(), 206 - 2 * AwardStatsView::titleSide, 0.01);
    // A caption too long for the picture is cut 20 points below it, never further.
    view->configure(cell("long", "1\n" + std::string(400, 'w') + " " + std::string(400, 'w')));
    EXPECT_LE(view->titleLabel()->frame().maxY(), picture.height() + AwardStatsView::titleOverhang);
    // Equality looks at the identifier alone. A changed figure therefore has to come with a
    // changed identifier to be noticed, as with the profile's minutes, whose identifier contains
    // the seconds.
    EXPECT_TRUE(AwardStatsView::ConfigurationModel{cell("a", "1")} == cell("a", "2")) << "same id";
    EXPECT_FALSE(AwardStatsView::ConfigurationModel{cell("a", "1")} == cell("b", "1"));
}

TEST(SharingAwardsView, TheFirstAwardIsTheHeadlineAndTheOthersOneRowUnderIt) {
    struct Case {
        std::size_t count;
        std::size_t rowAwards;
    };
    // The first award is the headline, so the row holds one fewer than the count, and none when
    // there are no awards at all.
    for (const auto& test : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
        SCOPED_TRACE(test.count);
        const auto models = awards(test.count);
        Hosted hosted(SharingAwardsView::make(models));
        const auto shown = labels(hosted.view);
        ASSERT_EQ(shown.size(), 2 * models.size()) << "a score and a label per award, nothing for none";
        // With no awards there is no headline to look for, and the label count above has shown
        // that nothing is drawn.
        if (models.empty()) continue;
        const auto headline = label(hosted.view, models[0].score);
        ASSERT_TRUE(headline);
        EXPECT_EQ(headline->font().weight(), ui::UIFontWeight::heavy);
        const auto caption = label(hosted.view, models[0].label);
        // Vertical positions grow downwards, so a greater minY means the caption stands below the
        // score.
        EXPECT_GT(inWindow(caption).minY(), inWindow(headline).minY());
        std::vector<std::shared_ptr<ui::UILabel>> row;
        // Starts at 1 because award 0 is the headline. A score that was not found is stored as
        // null and caught by the assertion in the loop below.
        for (std::size_t index = 1; index < models.size(); ++index)
            row.push_back(label(hosted.view, models[index].score));
        ASSERT_EQ(row.size(), test.rowAwards);
        for (std::size_t index = 0; index < row.size(); ++index) {
            ASSERT_TRUE(row[index]);
            EXPECT_EQ(row[index]->font().pointSize(), SharingAwardsView::scoreSize);
            // Each score is measured against the first of the row, so one that wrapped to a second
            // line would stand out.
            EXPECT_EQ(inWindow(row[index]).minY(), inWindow(row[0]).minY()) << "one row";
            EXPECT_GT(inWindow(row[index]).minY(), inWindow(caption).maxY()) << "under the headline";
            if (index > 0) {
                // A left edge past the previous right edge shows both that the order is kept and
                // that the scores do not overlap.
                EXPECT_GT(inWindow(row[index]).minX(), inWindow(row[index - 1]).maxX());
            }
        }
    }
}

}  // namespace

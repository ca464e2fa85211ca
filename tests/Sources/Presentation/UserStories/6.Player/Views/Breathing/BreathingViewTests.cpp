/*
 * Drives a BreathingView with hand-written playback reports and checks the word it shows, the ring
 * segment it animates and the glow around that segment. Reports go in through the fixture's send,
 * and results are read back from the view's state, its title and the ring's layers. Time moves
 * only when a test runs the manual clock, so a move can be caught at an exact point. Progress
 * covers one pass from 0 to 1, with the in-breath up to 0.4 and the out-breath after it. The last
 * fixture test writes images to disk, while two further tests exercise ZovaProgressView without
 * the view around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/6.Player/Views/Breathing/BreathingView.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CAAnimationGroup.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using App = MeditationPlayer::ApplicationState;
using Phase = BreathingView::BreathingState;

struct Report {
    bool playing;
    App app;
    double progress;
};

// The tables fill this by position, so the field order matters: {0.2, 0.3, 0.3, 0.4, 1.0} is a
// tail going from 0.2 to 0.3 and a head going from 0.3 to 0.4 in one second.
struct SegmentMove {
    double startFrom, startTo, endFrom, endTo, duration;
};

// Works only for a value that holds a CGFloat, as std::get throws for any other alternative. It is
// also passed to an optional's transform to unwrap presentation values.
double number(const ui::CAAnimationValue& value) { return std::get<ui::CGFloat>(value); }

// The segment animation the ring runs now, if any.
std::optional<SegmentMove> segmentMove(const ZovaProgressView& ring) {
    auto animation = std::dynamic_pointer_cast<const ui::CAAnimationGroup>(
        ring.segmentLayer()->animation(ZovaProgressView::kSegmentAnimationKey));
    // The cast gives null both when nothing is stored under the key and when the animation there
    // is not a group, so either case reads as "no move".
    if (!animation) return std::nullopt;
    SegmentMove move{};
    for (const auto& part : animation->animations) {
        auto basic = std::dynamic_pointer_cast<const ui::CABasicAnimation>(part);
        if (basic->keyPath == "strokeStart") {
            move.startFrom = number(basic->fromValue);
            move.startTo = number(basic->toValue);
        } else {
            move.endFrom = number(basic->fromValue);
            move.endTo = number(basic->toValue);
        }
    }
    // The length is taken from the group, not from its parts.
    move.duration = animation->duration;
    return move;
}

class BreathingViewTest : public ::testing::Test {
protected:
    // Table tests call this again for each case: it replaces the window and the view, so no state
    // or earlier report carries over. The clock is not reset and runs on across cases.
    void SetUp() override {
        window = ui::UIWindow::make({0, 0, 390, 844});
        window->setBackgroundColor(ui::UIColor::rgb(0x14163A));
        view = BreathingView::make();
        view->setFrame(window->bounds());
        window->addSubview(view);
        time.runUntilIdle();
    }
    void send(const Report& report) { view->update(report.playing, report.app, report.progress); }
    std::string word() const { return view->titleLabel()->attributedText().string(); }

    // Declared before the window and the view, so it is constructed first and destroyed after
    // those members.
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<BreathingView> view;
};

TEST_F(BreathingViewTest, TheWordFollowsThePassForwardOnly) {
    struct Case {
        const char* name;
        std::vector<Report> reports;
        Phase phase;
        const char* word;
    };
    // A drop in progress alone does not change the word: going from 0.5 back to 0.3 keeps
    // "Exhale", while 1.0 followed by 0.0 brings "Inhale". With willBecomeForeground the same drop
    // from 0.5 to 0.3 does change it, even though playback is stopped.
    const Case cases[] = {
        {"the first report always sets the word", {{true, App::foreground, 0.7}}, Phase::exhale, "Exhale"},
        {"the in-breath is below 0.4",
         {{true, App::foreground, 0.0}, {true, App::foreground, 0.3}},
         Phase::inhale,
         "Inhale"},
        {"0.4 starts the out-breath",
         {{true, App::foreground, 0.3}, {true, App::foreground, 0.4}},
         Phase::exhale,
         "Exhale"},
        {"0.0 after 1.0 is a new pass",
         {{true, App::foreground, 0.9}, {true, App::foreground, 1.0}, {true, App::foreground, 0.0}},
         Phase::inhale,
         "Inhale"},
        {"a report that moves back never flips it",
         {{true, App::foreground, 0.5}, {false, App::foreground, 0.3}, {true, App::foreground, 0.3}},
         Phase::exhale,
         "Exhale"},
        {"returning to the foreground does",
         {{true, App::foreground, 0.5}, {false, App::willBecomeForeground, 0.3}},
         Phase::inhale,
         "Inhale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A new view has no phase until its first report, which is why a single report at 0.7 is
        // enough to set the word.
        EXPECT_EQ(view->state(), Phase::none);
        for (const auto& report : c.reports) send(report);
        EXPECT_EQ(view->state(), c.phase);
        EXPECT_EQ(word(), c.word);
    }
}

TEST_F(BreathingViewTest, EachReportMovesTheSegmentToTheNextTenth) {
    struct Case {
        const char* name;
        std::optional<double> before;
        double progress;
        SegmentMove move;
    };
    // The head aims at the next tenth, and the duration is the distance left at one second per
    // tenth: from 0.35 to 0.4 is 0.05, so half a second. With no earlier report, the tail starts
    // at the tenth below, 0.3 for a progress of 0.35.
    const Case cases[] = {
        {"a stage: tail to it, head to the next, in a second", 0.2, 0.3, {0.2, 0.3, 0.3, 0.4, 1.0}},
        {"no earlier stage, between stages", std::nullopt, 0.35, {0.3, 0.35, 0.35, 0.4, 0.5}},
        {"between stages after a stage: the tail catches up", 0.3, 0.35, {0.2, 0.2, 0.35, 0.4, 0.5}},
        {"the first stage", std::nullopt, 0.0, {0.0, 0.0, 0.0, 0.1, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The clock does not run between the two reports, so the second one arrives while the
        // first move is still at its start.
        if (c.before) send({true, App::foreground, *c.before});
        send({true, App::foreground, c.progress});
        const auto move = segmentMove(*view->progressView());
        // Must be fatal, because the lines below dereference the optional.
        ASSERT_TRUE(move);
        EXPECT_NEAR(move->startFrom, c.move.startFrom, 1e-9);
        EXPECT_NEAR(move->startTo, c.move.startTo, 1e-9);
        EXPECT_NEAR(move->endFrom, c.move.endFrom, 1e-9);
        EXPECT_NEAR(move->endTo, c.move.endTo, 1e-9);
        EXPECT_NEAR(move->duration, c.move.duration, 1e-9);
        // The resting values are the targets; the glow rests at the end's scale.
        EXPECT_NEAR(view->progressView()->segmentLayer()->strokeEnd(), c.move.endTo, 1e-9);
        // m11 is the horizontal scale of the glow. For the first case the head ends at 0.4, where
        // the expected scale is 1.0.
        EXPECT_NEAR(view->progressView()->glowLayer()->transform().m11,
                    ZovaProgressView::glowScale(c.move.endTo), 1e-9);
    }
}

TEST_F(BreathingViewTest, AtTheEndOfAPassTheSegmentClosesAtTheTopAtOnce) {
    send({true, App::foreground, 0.9});
    send({true, App::foreground, 1.0});
    // No stage above 1: nothing left to move through.
    EXPECT_FALSE(segmentMove(*view->progressView()));
    EXPECT_DOUBLE_EQ(view->progressView()->segmentLayer()->strokeStart(), 1.0);
    EXPECT_DOUBLE_EQ(view->progressView()->segmentLayer()->strokeEnd(), 1.0);
    send({true, App::foreground, 0.0});
    EXPECT_TRUE(segmentMove(*view->progressView()));
    EXPECT_EQ(view->state(), BreathingView::BreathingState::inhale);
}

TEST_F(BreathingViewTest, ARepeatedReportChangesNothing) {
    send({true, App::foreground, 0.2});
    // Stops 0.4 seconds into a one-second move, so the repeated report arrives while the animation
    // is still running.
    time.run(400ms);
    const auto before =
        view->progressView()->segmentLayer()->animation(ZovaProgressView::kSegmentAnimationKey);
    send({true, App::foreground, 0.2});
    // Compares the animation objects themselves: a restarted move would be a new object even if
    // its numbers were equal.
    EXPECT_EQ(view->progressView()->segmentLayer()->animation(ZovaProgressView::kSegmentAnimationKey),
              before);
}

TEST_F(BreathingViewTest, PausingFreezesTheRingAndTheForegroundRedrawsIt) {
    send({true, App::foreground, 0.5});
    time.run(500ms);
    // Same progress as before, with only the playing flag changed, so the pause cannot be taken
    // for a repeated report and dropped.
    send({false, App::foreground, 0.5});
    EXPECT_TRUE(view->progressView()->isPaused());
    const double frozen =
        view->progressView()->segmentLayer()->presentation()->value("strokeEnd").transform(number).value();
    // Much longer than the half second the move had left; a ring that was still running would have
    // reached 0.6 by now.
    time.run(3s);
    EXPECT_DOUBLE_EQ(
        view->progressView()->segmentLayer()->presentation()->value("strokeEnd").transform(number).value(),
        frozen);
    // Half of the one-second move from 0.5 to 0.6 had passed at the pause, hence 0.55.
    EXPECT_NEAR(frozen, 0.55, 0.01);

    // Still not playing, so the ring is redrawn at rest: the tail one tenth behind, the head at
    // the progress, and no animation.
    send({false, App::willBecomeForeground, 0.6});
    EXPECT_FALSE(segmentMove(*view->progressView()));
    EXPECT_DOUBLE_EQ(view->progressView()->segmentLayer()->strokeStart(), 0.5);
    EXPECT_DOUBLE_EQ(view->progressView()->segmentLayer()->strokeEnd(), 0.6);

    // Playing again starts the move from the current progress.
    send({true, App::foreground, 0.6});
    EXPECT_FALSE(view->progressView()->isPaused());
    EXPECT_TRUE(segmentMove(*view->progressView()));
}

TEST(ZovaProgressViewTest, TheGlowGrowsWithTheInBreathAndShrinksWithTheOut) {
    // The scale climbs by 0.4 over the first 0.4 of the pass and falls by 0.4 over the remaining
    // 0.6. That is why 0.2 and 0.7, each half way along its own branch, both give 0.8.
    const std::pair<double, double> cases[] = {{0.0, 0.6}, {0.2, 0.8}, {0.4, 1.0}, {0.7, 0.8}, {1.0, 0.6}};
    for (const auto& [end, scale] : cases) EXPECT_NEAR(ZovaProgressView::glowScale(end), scale, 1e-12) << end;
}

// A move that crosses the turn animates both of its ends on its target's branch.
TEST(ZovaProgressViewTest, AMoveAcrossTheTurnScalesTheGlowOnItsTargetsBranch) {
    // The start scale may exceed 1.0, because the target's line is extended past the turn. From
    // 0.5 to 0.3 the target lies on the in-breath line, 0.6 plus the end, giving 1.1 and 0.9. From
    // 0.3 to 0.6 the out-breath line applies, falling 2/3 per unit from 1.0 at 0.4, so 0.3 gives
    // about 1.067 and 0.6 about 0.867.
    const struct {
        double endFrom, endTo, scaleFrom, scaleTo;
    } cases[] = {
        {0.3, 0.6, 1.0 + 0.1 * 2.0 / 3.0, 1.0 - 0.2 * 2.0 / 3.0},
        {0.5, 0.3, 1.1, 0.9},
        {0.1, 0.2, 0.7, 0.8},
    };
    for (const auto& c : cases) {
        auto ring = ZovaProgressView::make(ui::UIColor::white(), {ui::UIColor::white()}, 4);
        ring->animateSegment(0, 0, c.endFrom, c.endTo, 1);
        auto glow = std::dynamic_pointer_cast<const ui::CABasicAnimation>(
            ring->glowLayer()->animation(ZovaProgressView::kGlowAnimationKey));
        ASSERT_TRUE(glow);
        EXPECT_NEAR(number(glow->fromValue), c.scaleFrom, 1e-9) << c.endFrom << " to " << c.endTo;
        EXPECT_NEAR(number(glow->toValue), c.scaleTo, 1e-9) << c.endFrom << " to " << c.endTo;
    }
}

// Returns void because the fatal assertion needs it. A failed assertion leaves only this function,
// so the calling test goes on to its next image.
void writePNG(const std::filesystem::path& path, const ui::UIImage& image) {
    const auto data = image.pngData();
    ASSERT_TRUE(data);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data->data()), std::streamsize(data->size()));
}

// Renders three moments of a pass for a person to look at: mid in-breath, the turn, and late
// in the out-breath ($ZOVA_RENDER_OUT, else /tmp).
TEST_F(BreathingViewTest, RendersThePhasesOfAPass) {
    const char* out = std::getenv("ZOVA_RENDER_OUT");
    const std::filesystem::path folder = out ? out : "/tmp";
    struct Moment {
        double lastReport;
        const char* file;
    };
    const Moment moments[] = {
        {0.2, "breathing-inhale.png"}, {0.4, "breathing-turn.png"}, {0.8, "breathing-exhale.png"}};
    for (const auto& moment : moments) {
        SetUp();
        // Rounded rather than truncated, so a product that lands just under a whole number does
        // not lose its last report.
        const int reports = static_cast<int>(std::lround(moment.lastReport * 10));
        // Plays the pass from the start instead of jumping to the moment. For 0.2 the reports are
        // 0.0, 0.1 and 0.2, followed by one, one and half a second, which leaves the head near
        // 0.25.
        for (int tenth = 0; tenth <= reports; ++tenth) {
            send({true, App::foreground, tenth / 10.0});
            time.run(tenth < reports ? 1000ms : 500ms);  // caught half way through the last move
        }
        writePNG(folder / moment.file, window->renderedImage(2));
    }
    // Checks the view of the last moment only, whose final report was 0.8.
    EXPECT_EQ(word(), "Exhale");
}

}  // namespace
}  // namespace zova

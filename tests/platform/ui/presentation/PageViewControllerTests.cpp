/*
 * Drives a page controller with simulated finger drags and direct calls, then checks which page is
 * shown, which controllers are its children, where their views sit and what the delegate heard.
 * One Pages object holds the pages A, B and C, answers the lookups for the neighbour to turn to
 * and logs the delegate calls, so both sides of a turn meet in one place. PageTest hosts the pager
 * in the fixture's root controller before each test. Gestures and animated calls are followed by a
 * run of the clock, so that the turn has settled before the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationTestSupport.hpp"
#include "ui/UIPageViewController.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;

// Pages in a row, optionally wrapping around at the ends.
class Pages : public UIPageViewControllerDataSource, public UIPageViewControllerDelegate {
public:
    std::vector<std::shared_ptr<UIViewController>> pages;
    bool wraps = true;
    // Entries stay in call order and nothing here empties them, so a test that makes several turns
    // clears them in between.
    Journal events;

    std::shared_ptr<UIViewController> viewControllerBefore(
        UIPageViewController&, const std::shared_ptr<UIViewController>& page) override {
        return neighbour(page, -1);
    }
    std::shared_ptr<UIViewController> viewControllerAfter(
        UIPageViewController&, const std::shared_ptr<UIViewController>& page) override {
        return neighbour(page, 1);
    }
    void willTransitionTo(UIPageViewController&,
                          const std::vector<std::shared_ptr<UIViewController>>& pending) override {
        events.push_back("willTransitionTo " + pending.front()->title);
    }
    void didFinishAnimating(UIPageViewController&, bool finished,
                            const std::vector<std::shared_ptr<UIViewController>>& previous,
                            bool completed) override {
        // The wording is compared literally by the tests, including the space after "finished".
        // The page named is the one the turn started from, even when it fell back to that page.
        events.push_back(std::string("didFinishAnimating ") + (finished ? "finished " : "") + "from " +
                         previous.front()->title + (completed ? " completed" : " fell back"));
    }

private:
    // Finds the page by pointer identity, not by title, and steps from there. A null result means
    // there is no page on that side.
    std::shared_ptr<UIViewController> neighbour(const std::shared_ptr<UIViewController>& page, int step) {
        auto it = std::find(pages.begin(), pages.end(), page);
        if (it == pages.end()) return nullptr;
        const int n = int(pages.size());
        const int i = int(it - pages.begin()) + step;
        if (!wraps && (i < 0 || i >= n)) return nullptr;
        // Adding n first keeps the index from going negative, since % keeps the sign in C++. With
        // three pages, a step back from A gives (-1 + 3) % 3 = 2, which is C, and a step on from C
        // gives (3 + 3) % 3 = 0, which is A.
        return pages[std::size_t((i + n) % n)];
    }
};

struct PageTest : ::testing::Test, PresentationFixture {
    std::shared_ptr<Pages> source = std::make_shared<Pages>();
    std::shared_ptr<UIPageViewController> pager = std::make_shared<UIPageViewController>();

    PageTest() {
        for (const char* name : {"A", "B", "C"}) {
            auto page = UIViewController::make();
            page->title = name;
            source->pages.push_back(page);
        }
        pager->dataSource = source;
        pager->delegate = source;
        pager->setViewControllers({source->pages[0]}, UIPageViewControllerNavigationDirection::forward,
                                  false);
        // Containment goes in the usual order: add the child, place and add its view, then tell
        // the child that it has moved to its parent.
        root->addChild(pager);
        pager->view()->setFrame(root->view()->bounds());
        root->view()->addSubview(pager->view());
        pager->didMoveToParentViewController(root.get());
        time.run(100ms);
    }
    std::string shown() const {
        // The empty check comes first because front() on an empty vector is undefined.
        return pager->viewControllers().empty() ? "" : pager->viewControllers().front()->title;
    }
};

TEST_F(PageTest, ASwipeTurnsThePageWhenFarOrFastEnough) {
    struct Case {
        const char* name;
        CGFloat from, to;
        double duration;
        std::string shownAfter;
        Journal events;
    };
    // The root view is 390 points wide. The long swipes cover 240 points, more than half of it.
    // The slow drag covers 60 points at 60 points a second and falls back, while the flick covers
    // only 80 but at 800 points a second, so its speed turns the page. Swiping right from A
    // reaches C because the row wraps.
    const Case cases[] = {
        {"a long swipe to the left",
         300,
         60,
         0.5,
         "B",
         {"willTransitionTo B", "didFinishAnimating finished from A completed"}},
        {"a long swipe to the right",
         60,
         300,
         0.5,
         "C",
         {"willTransitionTo C", "didFinishAnimating finished from A completed"}},
        {"a short slow drag",
         300,
         240,
         1.0,
         "A",
         {"willTransitionTo B", "didFinishAnimating finished from A fell back"}},
        {"a short fast flick",
         300,
         220,
         0.1,
         "B",
         {"willTransitionTo B", "didFinishAnimating finished from A completed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from A, whatever page the last one left, and with an empty log.
        pager->setViewControllers({source->pages[0]}, UIPageViewControllerNavigationDirection::forward,
                                  false);
        source->events.clear();
        fingers.drag({c.from, 400}, {c.to, 400}, c.duration, 12);
        time.run(1s);
        EXPECT_EQ(shown(), c.shownAfter);
        EXPECT_EQ(source->events, c.events);
        // Only the shown page is a child, with its view in place.
        ASSERT_EQ(pager->children().size(), 1u);
        EXPECT_EQ(pager->children().front(), pager->viewControllers().front());
        EXPECT_EQ(pager->viewControllers().front()->view()->frame(), pager->view()->bounds());
        EXPECT_EQ(pager->view()->subviews().size(), 1u);
    }
}

// With wrapping off, neighbour() finds index -1 and returns null. The 240 point swipe would be
// long enough to turn, so staying on A without any delegate call is due to the missing page alone.
TEST_F(PageTest, TheFirstPageOfARowDoesNotTurnBackwards) {
    source->wraps = false;
    fingers.drag({60, 400}, {300, 400}, 0.3, 12);
    time.run(1s);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(source->events, Journal{});
    EXPECT_EQ(pager->children().size(), 1u);
}

TEST_F(PageTest, ThePageFollowsTheFinger) {
    auto finger = fingers.down({300, 400});
    for (CGFloat x = 290; x >= 200; x -= 10) {
        fingers.move(finger, {x, 400});
        fingers.wait(0.02);
    }
    const auto& pages = source->pages;
    EXPECT_NEAR(pages[0]->view()->frame().minX(), -100, 1);
    // B starts one page width to the right and moves along with A: 390 - 100 = 290.
    EXPECT_NEAR(pages[1]->view()->frame().minX(), 290, 1);
    EXPECT_EQ(pages[1]->view()->window(), window);
    // Holding still takes the speed out of the gesture. The moves ran at 10 points per 0.02
    // seconds, so without the pause the release could count as a flick instead of a drag of 100
    // points that falls back.
    fingers.wait(0.3);
    fingers.up(finger, {200, 400});
    time.run(1s);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(pages[1]->view()->superview(), nullptr);
}

TEST_F(PageTest, AVerticalPagerTurnsWithUpAndDownSwipesAndKeepsItsSpacing) {
    auto vertical = std::make_shared<UIPageViewController>(
        UIPageViewControllerTransitionStyle::scroll, UIPageViewControllerNavigationOrientation::vertical, 12);
    vertical->dataSource = source;
    vertical->setViewControllers({source->pages[0]}, UIPageViewControllerNavigationDirection::forward, false);
    // The fixture's pager leaves the screen so that the new one alone fills the root view and gets
    // the touches.
    pager->view()->removeFromSuperview();
    root->view()->addSubview(vertical->view());
    vertical->view()->setFrame(root->view()->bounds());
    time.run(100ms);

    auto finger = fingers.down({195, 600});
    for (CGFloat y = 580; y >= 400; y -= 20) {
        fingers.move(finger, {195, y});
        fingers.wait(0.02);
    }
    EXPECT_NEAR(source->pages[1]->view()->frame().minY(), 844 + 12 - 200, 1)
        << "the next page waits below, 12 points apart";
    // There is no pause here: the finger covered 200 of 844 points, less than half, but at 20
    // points per 0.02 seconds, so the page turns.
    fingers.up(finger, {195, 400});
    time.run(1s);
    EXPECT_EQ(vertical->viewControllers().front(), source->pages[1]);
}

TEST_F(PageTest, SettingPagesInCodeSlidesThemInFromTheSideGiven) {
    bool done = false;
    pager->setViewControllers({source->pages[2]}, UIPageViewControllerNavigationDirection::reverse, true,
                              [&](bool finished) { done = finished; });
    time.run(150ms);
    // The presentation layer holds the position on screen in mid-animation, which the view's own
    // frame does not show.
    const CGFloat midway = source->pages[2]->view()->layer()->presentation()->frame().minX();
    EXPECT_LT(midway, 0) << "a reverse turn comes in from the left";
    EXPECT_GT(midway, -390);
    EXPECT_FALSE(done);
    time.run(500ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(shown(), "C");
    EXPECT_EQ(source->pages[0]->parent(), nullptr);
    EXPECT_EQ(source->pages[2]->parent(), pager);
    EXPECT_EQ(source->events, Journal{}) << "the delegate hears only of swipes";

    // A second call in the middle of a turn lands the first one at once.
    pager->setViewControllers({source->pages[0]}, UIPageViewControllerNavigationDirection::forward, true);
    time.run(100ms);
    pager->setViewControllers({source->pages[1]}, UIPageViewControllerNavigationDirection::forward, false);
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(pager->children().size(), 1u);
    EXPECT_EQ(pager->view()->subviews().size(), 1u);
    // Runs past the time the interrupted turn would have needed, so a late ending that brought A
    // back would show up.
    time.run(1s);
    EXPECT_EQ(shown(), "B");
}

TEST_F(PageTest, PagesSetBeforeTheViewLoadsAreShownWhenItDoes) {
    auto fresh = std::make_shared<UIPageViewController>();
    fresh->setViewControllers({source->pages[1]}, UIPageViewControllerNavigationDirection::forward, true);
    EXPECT_EQ(fresh->viewControllers().front(), source->pages[1]);
    EXPECT_FALSE(fresh->isViewLoaded());
    // Asking for view() is what loads it, so the isViewLoaded() check has to come before this
    // line.
    fresh->view()->layoutIfNeeded();
    EXPECT_EQ(source->pages[1]->view()->superview(), fresh->view());
    fresh->setViewControllers({}, UIPageViewControllerNavigationDirection::forward, false);
    EXPECT_TRUE(fresh->viewControllers().empty());
    EXPECT_TRUE(fresh->children().empty());
}

}  // namespace

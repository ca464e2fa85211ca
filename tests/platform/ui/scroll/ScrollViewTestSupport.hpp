#pragma once

#include <memory>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"

namespace scrolltest {

using namespace ui;

// Writes down what a scroll view tells its delegate (scrolls once per run of them), and may
// move the target of a release.
struct RecordingDelegate : UIScrollViewDelegate {
    std::vector<std::string> events;
    CGPoint velocity;
    CGPoint proposedTarget;
    std::optional<CGPoint> overrideTarget;

    void note(const std::string& event) {
        if (event == "didScroll" && !events.empty() && events.back() == event) return;
        events.push_back(event);
    }
    void scrollViewDidScroll(UIScrollView&) override { note("didScroll"); }
    void scrollViewWillBeginDragging(UIScrollView&) override { note("willBeginDragging"); }
    void scrollViewWillEndDragging(UIScrollView&, CGPoint v, CGPoint& target) override {
        velocity = v;
        proposedTarget = target;
        if (overrideTarget) target = *overrideTarget;
        note("willEndDragging");
    }
    void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override {
        note(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(UIScrollView&) override { note("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(UIScrollView&) override { note("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { note("didEndScrollingAnimation"); }
    void scrollViewDidScrollToTop(UIScrollView&) override { note("didScrollToTop"); }
};

// A phone-sized window filled by a vertical scroll view over tall content.
struct ScrollFixture {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UIScrollView> scrollView = UIScrollView::make({0, 0, 390, 844});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    TouchDriver driver{window};

    ScrollFixture() {
        scrollView->setContentSize({390, 3000});
        scrollView->delegate = delegate;
        window->addSubview(scrollView);
        window->layoutIfNeeded();
    }

    // A finger that drags slowly through `points` and rests before lifting: no throw.
    void slowDrag(std::vector<CGPoint> points) {
        const auto finger = driver.down(points.front());
        for (std::size_t index = 1; index < points.size(); ++index) {
            driver.wait(0.05);
            driver.move(finger, points[index]);
        }
        driver.wait(0.3);
        driver.up(finger, points.back());
    }
    void settle() { driver.wait(10); }
};

}  // namespace scrolltest

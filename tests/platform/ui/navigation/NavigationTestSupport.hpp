/*
 * Sets up a window with a hand-driven clock so that the navigation tests can show controllers, tap
 * them and read back the callbacks they received. Recorders append to the fixture's one journal,
 * so entries from several controllers stand in the order they happened. A test normally calls
 * show() first, which empties that journal, then acts, and moves time on with settle() or run()
 * before looking at the result. FadeAnimator supplies a custom transition whose end, finished or
 * cancelled, is chosen when it is built.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"
#include "ui/UIWindowScene.hpp"

namespace navtest {

using Journal = std::vector<std::string>;

// A controller that writes its appearance and containment callbacks as "<name>.<callback>".
class Recorder : public ui::UIViewController {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {
        title = name_;
    }

    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }
    void willMoveToParentViewController(ui::UIViewController* parent) override {
        note(parent ? "willMoveToParent" : "willMoveToNil");
    }
    void didMoveToParentViewController(ui::UIViewController* parent) override {
        note(parent ? "didMoveToParent" : "didMoveToNil");
    }
    ui::UIStatusBarStyle preferredStatusBarStyle() const override { return style; }

    ui::UIStatusBarStyle style = ui::UIStatusBarStyle::defaultStyle;

private:
    // Refers to a journal owned elsewhere, here the fixture's, which has to outlive the recorder.
    Journal& journal_;
    std::string name_;
    void note(const char* what) { journal_.push_back(name_ + "." + what); }
};

// A shown window on a fresh phone-sized screen, with a manual clock and a touch driver.
struct WindowFixture {
    testsupport::ManualTime time;
    Journal journal;
    // The scene is made from this screen and the touch driver from the window, so the order of
    // these members matters.
    std::shared_ptr<ui::UIScreen> screen = ui::UIScreen::make();
    std::shared_ptr<ui::UIWindowScene> scene = ui::UIWindowScene::make(screen);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make();
    ui::TouchDriver touches{window};

    std::shared_ptr<Recorder> recorder(const std::string& name) {
        return std::make_shared<Recorder>(journal, name);
    }

    // Shows `root` in the window and lets it finish appearing; the journal starts empty after.
    void show(const std::shared_ptr<ui::UIViewController>& root) {
        scene->makeKeyAndVisible(window);
        scene->setRootViewController(window, root);
        settle();
        journal.clear();
    }
    // Layout may schedule work of its own, so the clock runs until idle once before it and once
    // after.
    void settle() {
        time.runUntilIdle();
        window->layoutIfNeeded();
        time.runUntilIdle();
    }
    // Moves the clock by a set time, whether or not work is still pending afterwards.
    void run(double seconds) {
        time.run(foundation::seconds(seconds));
        window->layoutIfNeeded();
    }
    ui::CGPoint centreInWindow(const ui::UIView& view) const {
        // A null target view stands for window coordinates, the space in which the tests place
        // their touches.
        const auto frame = view.convert(view.bounds(), nullptr);
        return {frame.midX(), frame.midY()};
    }
};

// Fades the new screen in over the old one, or, when told to, gives up half way.
class FadeAnimator : public ui::UIViewControllerAnimatedTransitioning {
public:
    explicit FadeAnimator(bool completes) : completes_(completes) {}
    double transitionDuration(
        const std::shared_ptr<ui::UIViewControllerContextTransitioning>&) const override {
        return 0.2;
    }
    void animateTransition(
        const std::shared_ptr<ui::UIViewControllerContextTransitioning>& context) override {
        auto to = context->view(ui::UITransitionContextViewKey::to);
        to->setAlpha(0);
        // Copied into a local so that the completion block does not depend on the animator still
        // being alive.
        const bool completes = completes_;
        ui::UIView::animate(
            0.2, [to] { to->setAlpha(1); },
            [context, completes](bool) { context->completeTransition(completes); });
    }

private:
    bool completes_;
};

}  // namespace navtest

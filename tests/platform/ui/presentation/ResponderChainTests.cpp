/*
 * Checks how responders link to one another, which one holds the first responder role and where
 * touches end up. Two templates, one logging touches and one counting gains and losses of the
 * role, wrap a view or a controller, so the same probe serves both. The tests build small view
 * trees under a root controller, then compare the chain of next() links, the window's first
 * responder or the list of touches heard.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationTestSupport.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;

// Writes the touches it hears as "name.phase"; with `passesOn` it hands them on as well.
template <class Base>
struct Hearing : Base {
    // Must be set before a touch arrives, since note() writes through it unchecked.
    Journal* heard = nullptr;
    std::string name;
    // When false, the override keeps the touch to itself: Base is not called, so responders
    // further up don't hear it.
    bool passesOn = false;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override {
        note("began");
        if (passesOn) Base::touchesBegan(touches, event);
    }
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override {
        // A run of moves is logged once, so an expected list doesn't depend on how many move
        // events a drag yields. The empty check must come first, as back() on an empty vector is
        // undefined.
        if (heard->empty() || heard->back() != name + ".moved") note("moved");
        if (passesOn) Base::touchesMoved(touches, event);
    }
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override {
        note("ended");
        if (passesOn) Base::touchesEnded(touches, event);
    }
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override {
        note("cancelled");
        if (passesOn) Base::touchesCancelled(touches, event);
    }
    void note(const std::string& phase) { heard->push_back(name + "." + phase); }
};

// A responder that takes the role, writes when it gains and loses it, and may cling to it.
template <class Base>
struct Focusable : Base {
    // Makes canResignFirstResponder() say no, which holds against a request but not against
    // leaving the window.
    bool refusesToResign = false;
    bool takesText = false;
    int became = 0;
    int resigned = 0;
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return !refusesToResign; }
    bool showsKeyboard() const override { return takesText; }
    void didBecomeFirstResponder() override { ++became; }
    void didResignFirstResponder() override { ++resigned; }
};

using FocusableView = Focusable<UIView>;

struct ResponderChainTest : ::testing::Test, PresentationFixture {
    // The shared application is static state. The base fixture has built app by now, and the
    // destructor clears the setting so that the next test doesn't inherit this one's app.
    ResponderChainTest() { UIApplication::setShared(app); }
    ~ResponderChainTest() override { UIApplication::setShared(nullptr); }

    template <class View>
    std::shared_ptr<View> add(const std::shared_ptr<UIView>& parent, CGRect frame) {
        auto view = std::make_shared<View>();
        view->setFrame(frame);
        parent->addSubview(view);
        return view;
    }

    // The chain from `start` to its end.
    static std::vector<const UIResponder*> chain(const std::shared_ptr<UIResponder>& start) {
        // Includes the start itself. The raw pointers serve only for comparison, so the caller
        // must keep the responders alive. A cycle in the chain would keep the loop from ending.
        std::vector<const UIResponder*> found;
        for (auto responder = start; responder; responder = responder->next())
            found.push_back(responder.get());
        return found;
    }
};

TEST_F(ResponderChainTest, NextRunsFromViewsThroughTheirControllersToTheWindowAndTheApplication) {
    // A view with a controller leads to that controller, and the controller leads to the view's
    // superview. So child comes between its view and panel, and root between its view and the
    // window.
    auto panel = add<UIView>(root->view(), {0, 0, 300, 300});
    auto child = controller("Child");
    root->addChild(child);
    panel->addSubview(child->view());
    child->didMoveToParentViewController(root.get());
    auto leaf = add<UIView>(child->view(), {0, 0, 50, 50});

    EXPECT_EQ(chain(leaf),
              (std::vector<const UIResponder*>{leaf.get(), child->view().get(), child.get(), panel.get(),
                                               root->view().get(), root.get(), window.get(), app.get()}));
    EXPECT_EQ(app->next(), nullptr);

    // A view leaving its controller no longer leads to it.
    auto replaced = child->view();
    // The old view is still a subview of panel, so with child out of the way its next is panel.
    child->setView(UIView::make());
    EXPECT_EQ(replaced->next(), panel);
    // A controller whose view is in no tree ends the chain.
    EXPECT_EQ(controller("Loose")->next(), nullptr);
}

TEST_F(ResponderChainTest, APresentedControllerLeadsToItsPresenterUntilDismissed) {
    const UIModalPresentationStyle styles[] = {UIModalPresentationStyle::fullScreen,
                                               UIModalPresentationStyle::pageSheet,
                                               UIModalPresentationStyle::overCurrentContext};
    for (auto style : styles) {
        SCOPED_TRACE(int(style));
        auto presented = controller("Presented");
        presented->modalPresentationStyle = style;
        root->present(presented, false);
        time.run(1s);
        auto leaf = add<UIView>(presented->view(), {0, 0, 10, 10});
        // The presenter follows the presented controller directly: neither a container view nor
        // root's own view appears, whichever of the styles is used.
        EXPECT_EQ(chain(leaf),
                  (std::vector<const UIResponder*>{leaf.get(), presented->view().get(), presented.get(),
                                                   root.get(), window.get(), app.get()}));

        presented->dismiss(false);
        time.run(1s);
        const auto after = chain(presented);
        // Only the absence of the presenter and its window is asserted; what else the chain holds
        // is left open.
        EXPECT_EQ(std::count(after.begin(), after.end(), root.get()), 0);
        EXPECT_EQ(std::count(after.begin(), after.end(), window.get()), 0);
    }
}

TEST_F(ResponderChainTest, TheFirstResponderRoleMovesBetweenResponders) {
    auto first = add<FocusableView>(root->view(), {0, 0, 100, 40});
    auto second = add<FocusableView>(root->view(), {0, 50, 100, 40});
    auto plain = add<UIView>(root->view(), {0, 100, 100, 40});
    EXPECT_EQ(window->firstResponder(), nullptr);

    EXPECT_TRUE(first->becomeFirstResponder());
    EXPECT_TRUE(first->isFirstResponder());
    EXPECT_EQ(window->firstResponder(), first);
    EXPECT_TRUE(first->becomeFirstResponder());  // already first: nothing happens again
    EXPECT_EQ(first->became, 1);

    // Taking the role makes the present holder resign, while a refused request, like plain's
    // below, leaves the holder in place.
    EXPECT_TRUE(second->becomeFirstResponder());
    EXPECT_EQ(first->resigned, 1);
    EXPECT_EQ(window->firstResponder(), second);
    EXPECT_FALSE(plain->becomeFirstResponder());  // a plain view cannot take the role
    EXPECT_EQ(window->firstResponder(), second);

    // A responder that clings to the role keeps it.
    second->refusesToResign = true;
    EXPECT_FALSE(first->becomeFirstResponder());
    EXPECT_FALSE(second->resignFirstResponder());
    EXPECT_EQ(window->firstResponder(), second);
    second->refusesToResign = false;
    EXPECT_TRUE(second->resignFirstResponder());
    EXPECT_EQ(UIResponder::currentFirstResponder(), nullptr);

    // Only a responder held by a shared pointer can be first.
    FocusableView unowned;
    EXPECT_FALSE(unowned.becomeFirstResponder());
    EXPECT_FALSE(unowned.isFirstResponder());
}

TEST_F(ResponderChainTest, AControllerCanBeTheFirstResponderOfItsWindow) {
    auto focused = std::make_shared<Focusable<UIViewController>>();
    root->addChild(focused);
    root->view()->addSubview(focused->view());
    focused->didMoveToParentViewController(root.get());
    // A second window shows that the role is looked up per window, not for the app as a whole.
    auto other = UIWindow::make(UIScreen::main()->bounds());

    EXPECT_TRUE(focused->becomeFirstResponder());
    EXPECT_EQ(window->firstResponder(), focused);
    EXPECT_EQ(other->firstResponder(), nullptr);
    // The focused controller's view lies under root's view, yet the call returns true and leaves
    // the role alone.
    EXPECT_TRUE(root->view()->endEditing(false));  // ends editing of views only
    EXPECT_TRUE(focused->isFirstResponder());
}

TEST_F(ResponderChainTest, AResponderLeavingItsWindowGivesUpTheRoleAndTheKeyboardFalls) {
    UIKeyboard::setCoversScreen(true);  // the phone's keyboard, over the screen
    auto panel = add<UIView>(root->view(), {0, 0, 300, 300});
    auto field = add<FocusableView>(panel, {0, 0, 100, 40});
    field->takesText = true;
    field->refusesToResign = true;
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(UIKeyboard::isVisible());

    // Moving inside the window keeps the role.
    root->view()->addSubview(field);
    EXPECT_TRUE(field->isFirstResponder());

    // Removal overrides refusesToResign: a responder outside the window can't keep the role. The
    // count of one also shows that the move above, from panel to root's view, caused no
    // resignation.
    field->removeFromSuperview();
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(field->resigned, 1);
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_FALSE(UIKeyboard::isVisible());
}

TEST_F(ResponderChainTest, TouchesReachTheNearestResponderThatHandlesThem) {
    Journal heard;
    auto screen = std::make_shared<Hearing<UIViewController>>();
    screen->heard = &heard;
    screen->name = "screen";
    app->windowScene()->setRootViewController(window, screen);
    time.run(100ms);
    auto handler = add<Hearing<UIView>>(screen->view(), {0, 0, 200, 200});
    handler->heard = &heard;
    handler->name = "handler";
    add<UIView>(handler, {0, 0, 100, 100});
    // Starts at y 300, clear of the handler that ends at 200, so {50, 350} hits the relay and
    // {300, 100}, to the right of both, hits neither.
    auto relay = add<Hearing<UIView>>(screen->view(), {0, 300, 200, 200});
    relay->heard = &heard;
    relay->name = "relay";
    relay->passesOn = true;

    struct Case {
        const char* name;
        CGPoint where;
        Journal expected;
    };
    const Case cases[] = {
        {"a plain view inside a handling view", {50, 50}, {"handler.began", "handler.ended"}},
        {"the handling view itself", {150, 150}, {"handler.began", "handler.ended"}},
        {"the controller's bare view", {300, 100}, {"screen.began", "screen.ended"}},
        {"a view that hears and passes on",
         {50, 350},
         {"relay.began", "screen.began", "relay.ended", "screen.ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fingers.tap(c.where);
        EXPECT_EQ(std::exchange(heard, {}), c.expected);
    }

    // Moves and a cancellation travel the same way.
    const auto finger = fingers.down({50, 50});
    fingers.move(finger, {60, 60});
    fingers.cancel(finger, {60, 60});
    EXPECT_EQ(heard, (Journal{"handler.began", "handler.moved", "handler.cancelled"}));
}

}  // namespace

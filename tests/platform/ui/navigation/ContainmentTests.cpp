/*
 * Nests view controllers and checks callback order, parent links, the search for enclosing
 * containers, safe areas and layout by constraints. Two recorders, a parent and a child, write
 * their callbacks into one journal, which is compared with the expected order. Embedding is shared
 * between caller and controller, so the calls come in a set order: link the child, add its view,
 * then report the move as done. Layout and appearance are checked after the fixture has settled.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NavigationTestSupport.hpp"
#include "foundation/FatalError.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UITabBarController.hpp"

namespace {

using namespace ui;
using navtest::Journal;

struct Containment : navtest::WindowFixture {
    std::shared_ptr<navtest::Recorder> parent = recorder("P");
    std::shared_ptr<navtest::Recorder> child = recorder("C");

    // addChild sends willMoveToParent itself, but didMoveToParent comes from the explicit call at
    // the end. Without that call the move would never be reported as done.
    void embed() {
        parent->addChild(child);
        parent->view()->addSubview(child->view());
        child->didMoveToParentViewController(parent.get());
    }
};

// The shared fixture does not derive from Test, so table tests can also build a fresh one for each
// case.
struct ContainmentTest : ::testing::Test, Containment {};

// The parent's appearance reaches the children shown in its view: "will" parent first, "did"
// child first.
TEST(ContainmentOrderTest, AppearanceCallbacksFollowThePlatformsOrder) {
    struct Case {
        const char* name;
        std::function<void(Containment&)> act;
        Journal expected;
    };
    const std::vector<Case> cases{
        {"a window shows the parent",
         [](Containment& t) {
             t.embed();
             t.journal.clear();
             // Brings the window up without a root first, so that setting the root is the step
             // being measured.
             t.show(nullptr);
             t.scene->setRootViewController(t.window, t.parent);
             t.settle();
         },
         {"P.willAppear", "C.willAppear", "C.didAppear", "P.didAppear"}},
        {"the window lets the parent go",
         [](Containment& t) {
             t.embed();
             // No entry from this first appearance is expected below, which relies on show leaving
             // the journal empty.
             t.show(t.parent);
             t.scene->setRootViewController(t.window, nullptr);
             t.settle();
         },
         {"P.willDisappear", "C.willDisappear", "C.didDisappear", "P.didDisappear"}},
        {"a child joins a parent already on screen",
         [](Containment& t) {
             t.show(t.parent);
             // The parent is already visible, so the child's willAppear falls in the middle of
             // embedding, while its didAppear comes after the move is reported.
             t.embed();
             t.settle();
         },
         {"C.willMoveToParent", "C.willAppear", "C.didMoveToParent", "C.didAppear"}},
        {"a child leaves a parent on screen",
         [](Containment& t) {
             t.embed();
             t.show(t.parent);
             // Leaving mirrors embedding: the caller announces the move, and removeFromParent
             // sends didMoveToNil itself.
             t.child->willMoveToParentViewController(nullptr);
             t.child->viewIfLoaded()->removeFromSuperview();
             t.child->removeFromParent();
             t.settle();
         },
         {"C.willMoveToNil", "C.willDisappear", "C.didDisappear", "C.didMoveToNil"}},
        {"a child whose view is not shown hears nothing",
         [](Containment& t) {
             // The child is linked but its view is never added, and appearance follows the view
             // tree, not the list of children.
             t.parent->addChild(t.child);
             t.journal.clear();
             t.show(nullptr);
             t.scene->setRootViewController(t.window, t.parent);
             t.settle();
         },
         {"P.willAppear", "P.didAppear"}},
    };
    for (const auto& c : cases) {
        Containment scenario;
        c.act(scenario);
        EXPECT_EQ(scenario.journal, c.expected) << c.name;
    }
}

TEST_F(ContainmentTest, ContainmentLinksAndMovingBetweenParents) {
    auto other = recorder("O");
    parent->addChild(child);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(parent->children(), (std::vector<std::shared_ptr<UIViewController>>{child}));
    parent->addChild(child);  // already there: nothing happens
    EXPECT_EQ(parent->children().size(), 1u);

    journal.clear();
    other->addChild(child);
    // The child leaves its old parent completely before the new one is announced. There is no
    // didMoveToParent, since nobody has reported this move as done.
    EXPECT_EQ(journal, (Journal{"C.willMoveToNil", "C.didMoveToNil", "C.willMoveToParent"}));
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(child->parent(), other);

    foundation::ScopedFatalErrorCapture capture;
    // The child now sits under other, so this would close a loop in the chain of parents.
    EXPECT_THROW(child->addChild(other), foundation::FatalErrorRaised) << "an ancestor cannot become a child";
    EXPECT_THROW(child->addChild(child), foundation::FatalErrorRaised);
}

// The chain is tabs, navigation, parent, child. No window shows it, so the lookups rest on the
// parent links alone.
TEST_F(ContainmentTest, TheNearestContainersAreFound) {
    auto navigation = UINavigationController::make(parent);
    auto tabs = UITabBarController::make();
    tabs->setViewControllers({navigation});
    parent->addChild(child);
    EXPECT_EQ(child->navigationController(), navigation);
    EXPECT_EQ(child->tabBarController(), tabs);
    EXPECT_EQ(navigation->navigationController(), nullptr) << "a container is not its own";
    EXPECT_EQ(navigation->tabBarController(), tabs);
}

// Additional insets add to what the controller's view inherits, and views inside see them.
TEST_F(ContainmentTest, AdditionalSafeAreaInsetsReachTheViewsInside) {
    embed();
    child->viewIfLoaded()->setFrame(parent->view()->bounds());
    // Spans 0 to 100, so it meets the top inset but ends far above the bottom one, which starts at
    // 844 - 54 = 790.
    auto inner = UIView::make({0, 0, 390, 100});
    child->view()->addSubview(inner);
    show(parent);
    EXPECT_EQ(child->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));

    parent->setAdditionalSafeAreaInsets({10, 0, 20, 0});
    child->setAdditionalSafeAreaInsets({0, 5, 0, 0});
    settle();
    // The parent has 47 + 10 = 57 above and 34 + 20 = 54 below. The child inherits both and adds
    // its own 5 on the left.
    EXPECT_EQ(parent->view()->safeAreaInsets(), (UIEdgeInsets{57, 0, 54, 0}));
    EXPECT_EQ(child->view()->safeAreaInsets(), (UIEdgeInsets{57, 5, 54, 0}));
    EXPECT_EQ(inner->safeAreaInsets(), (UIEdgeInsets{57, 5, 0, 0}))
        << "the inner view stops above the bottom inset";

    parent->setAdditionalSafeAreaInsets({});
    child->setAdditionalSafeAreaInsets({});
    settle();
    EXPECT_EQ(child->view()->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
}

// A child's root view placed by constraints to a plain container follows the container, as it
// does with autoresizing: whether the container has a frame or is itself placed by constraints,
// and whether the child's view is added before or after the parent is on screen.
TEST(ContainmentLayoutTest, AChildsViewPinnedByConstraintsFillsItsContainer) {
    struct Case {
        const char* name;
        bool containerByConstraints;
        bool onScreenFirst;
    };
    const std::vector<Case> cases{{"framed container, embedded first", false, false},
                                  {"framed container, embedded on screen", false, true},
                                  {"constrained container, embedded first", true, false},
                                  {"constrained container, embedded on screen", true, true}};
    for (const auto& c : cases) {
        Containment t;
        auto container = UIView::make({0, 0, 0, 0});
        const auto& root = t.parent->view();
        root->addSubview(container);
        if (c.containerByConstraints) {
            container->setTranslatesAutoresizingMaskIntoConstraints(false);
            // In a root of 390 by 844 this gives x from 20 to 370 and y from 100 to 794, the same
            // rectangle as the frame in the other branch. Negative constants pull the bottom and
            // trailing edges inwards.
            NSLayoutConstraint::activate({
                container->topAnchor().constraintEqualTo(root->topAnchor(), 100),
                container->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -50),
                container->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
                container->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -20),
            });
        } else {
            container->setFrame({20, 100, 350, 694});
        }
        if (c.onScreenFirst) t.show(t.parent);
        t.parent->addChild(t.child);
        const auto& list = t.child->view();
        list->setTranslatesAutoresizingMaskIntoConstraints(false);
        container->addSubview(list);
        NSLayoutConstraint::activate({
            list->topAnchor().constraintEqualTo(container->topAnchor()),
            list->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
            list->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
            list->trailingAnchor().constraintEqualTo(container->trailingAnchor()),
        });
        t.child->didMoveToParentViewController(t.parent.get());
        if (!c.onScreenFirst) t.show(t.parent);
        t.settle();
        EXPECT_EQ(container->frame(), (CGRect{20, 100, 350, 694})) << c.name;
        EXPECT_EQ(list->frame(), (CGRect{0, 0, 350, 694})) << c.name;

        // It follows the container when the container changes size.
        if (c.containerByConstraints)
            root->setFrame({0, 0, 300, 600});
        else
            container->setFrame({20, 100, 260, 450});
        // Both kinds of container end at 260 by 450: the constrained one has 300 - 20 - 20 and 600
        // - 100 - 50, the framed one is given that size.
        t.settle();
        EXPECT_EQ(list->frame(), (CGRect{0, 0, 260, 450})) << c.name;
    }
}

}  // namespace

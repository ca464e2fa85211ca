#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ViewTestSupport.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

using testing::SizedView;

class Layout : public ::testing::Test {
protected:
    testsupport::ManualTime time;
    std::shared_ptr<UIView> root = UIView::make({0, 0, 300, 200});
};

TEST_F(Layout, SettersOnlyMarkAndTheLoopLaysOutOncePerTurn) {
    auto view = SizedView::make();
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    root->addSubview(view);
    time.runUntilIdle();
    view->layouts = 0;
    for (CGFloat w : {10.0, 20.0, 30.0}) view->setFrame({0, 0, w, 10});
    EXPECT_EQ(view->layouts, 0);
    EXPECT_TRUE(view->needsLayout());
    time.runUntilIdle();
    EXPECT_EQ(view->layouts, 1);
    time.runUntilIdle();
    EXPECT_EQ(view->layouts, 1);
    view->setFrame({5, 5, 30, 10});  // moving without resizing needs no layout
    time.runUntilIdle();
    EXPECT_EQ(view->layouts, 1);
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 2);
}

// Bringing a subview to the front changes only the drawing order: the superview is not marked
// (a view that keeps some subviews in front on every layout would mark itself forever).
TEST_F(Layout, ReorderingSubviewsChangesTheDrawingOrderWithoutMarkingLayout) {
    auto back = UIView::make({0, 0, 10, 10});
    auto front = UIView::make({0, 0, 10, 10});
    root->addSubview(back);
    root->addSubview(front);
    time.runUntilIdle();
    root->bringSubviewToFront(back);
    EXPECT_FALSE(root->needsLayout());
    ASSERT_EQ(root->subviews().back(), back);
    EXPECT_EQ(root->layer()->sublayers().back(), back->layer());
    root->sendSubviewToBack(back);
    EXPECT_FALSE(root->needsLayout());
    EXPECT_EQ(root->subviews().front(), back);
    EXPECT_EQ(root->layer()->sublayers().front(), back->layer());
}

TEST_F(Layout, AnchorsPlaceViewsAsTheirConstraintsSay) {
    auto card = SizedView::make();
    auto badge = SizedView::make();
    root->addSubview(card);
    card->addSubview(badge);
    auto top = card->topAnchor().constraintEqualTo(root->topAnchor(), 20);
    NSLayoutConstraint::activate({
        card->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        card->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        top,
        card->heightAnchor().constraintEqualTo(card->widthAnchor(), 0.5, 0),
        badge->widthAnchor().constraintEqualToConstant(24),
        badge->heightAnchor().constraintEqualTo(badge->widthAnchor()),
        badge->centerYAnchor().constraintEqualTo(card->centerYAnchor()),
        badge->trailingAnchor().constraintLessThanOrEqualTo(card->trailingAnchor(), -8),
        badge->leadingAnchor().constraintGreaterThanOrEqualTo(card->centerXAnchor()),
    });
    // Wanted: as far right as allowed.
    auto right = badge->leadingAnchor().constraintEqualTo(card->trailingAnchor());
    right->setPriority(layoutPriority::defaultLow);
    right->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(card->frame(), (CGRect{16, 20, 268, 134}));
    EXPECT_EQ(badge->frame(), (CGRect{236, 55, 24, 24}));

    // A constant changes in place; the next pass moves the view.
    EXPECT_EQ(root->constraints().size(), 3u);  // installed on the common superview
    EXPECT_EQ(card->constraints().size(), 5u);
    top->setConstant(40);
    time.runUntilIdle();
    EXPECT_EQ(card->frame().minY(), 40);
}

TEST_F(Layout, PrioritiesDecideConflictsAndRemovalRestores) {
    auto view = SizedView::make();
    root->addSubview(view);
    auto wide = view->widthAnchor().constraintEqualToConstant(250);
    wide->setPriority(layoutPriority::defaultHigh);
    auto narrow = view->widthAnchor().constraintEqualToConstant(100);
    narrow->setPriority(layoutPriority::defaultLow);
    auto cap = view->widthAnchor().constraintLessThanOrEqualTo(root->widthAnchor(), 0.5, 0);
    NSLayoutConstraint::activate({wide, narrow, view->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 250);
    cap->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 150);  // required beats both wishes
    cap->setActive(false);
    wide->setActive(false);
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 100);
}

TEST_F(Layout, UnsatisfiableRequiredConstraintIsBrokenNotFatal) {
    auto view = SizedView::make();
    root->addSubview(view);
    NSLayoutConstraint::activate({view->widthAnchor().constraintEqualToConstant(40),
                                  view->heightAnchor().constraintEqualToConstant(40)});
    auto clash = view->widthAnchor().constraintEqualToConstant(90);
    clash->identifier = "clash";
    clash->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 40);
    EXPECT_TRUE(clash->isActive());
}

TEST_F(Layout, IntrinsicSizesWithHuggingAndCompression) {
    // Two views in a row filling 300 − 3 × 10: which one gives way is the priorities' choice.
    auto title = SizedView::make({80, 20});
    auto detail = SizedView::make({60, 20});
    root->addSubview(title);
    root->addSubview(detail);
    NSLayoutConstraint::activate({
        title->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
        detail->leadingAnchor().constraintEqualTo(title->trailingAnchor(), 10),
        detail->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -10),
        title->topAnchor().constraintEqualTo(root->topAnchor()),
        detail->topAnchor().constraintEqualTo(root->topAnchor()),
    });
    detail->setContentHuggingPriority(251, NSLayoutConstraintAxis::horizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(title->frame().width(), 210);  // hugs less, so it stretches
    EXPECT_EQ(detail->frame().width(), 60);
    EXPECT_EQ(title->frame().height(), 20);

    // Too narrow: the one that resists compression less is squeezed.
    root->setFrame({0, 0, 120, 200});
    title->setContentCompressionResistancePriority(749, NSLayoutConstraintAxis::horizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(detail->frame().width(), 60);
    EXPECT_EQ(title->frame().width(), 30);

    // Once settled, later turns lay out nothing again.
    time.runUntilIdle();
    const int settled = title->layouts + detail->layouts;
    time.runUntilIdle();
    time.runUntilIdle();
    EXPECT_EQ(title->layouts + detail->layouts, settled);

    // A new intrinsic size takes effect on the next pass.
    root->setFrame({0, 0, 300, 200});
    detail->setIntrinsic({100, 20});
    time.runUntilIdle();
    EXPECT_EQ(detail->frame().width(), 100);
}

TEST_F(Layout, FittingSizesFollowTheContent) {
    auto cell = UIView::make();
    auto label = SizedView::make({120, 34});
    cell->addSubview(label);
    NSLayoutConstraint::activate({
        label->leadingAnchor().constraintEqualTo(cell->leadingAnchor(), 12),
        label->trailingAnchor().constraintLessThanOrEqualTo(cell->trailingAnchor(), -12),
        label->topAnchor().constraintEqualTo(cell->topAnchor(), 8),
        label->bottomAnchor().constraintEqualTo(cell->bottomAnchor(), -8),
    });
    EXPECT_EQ(cell->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize), (CGSize{144, 50}));
    const CGSize row =
        cell->systemLayoutSizeFitting({390, 0}, layoutPriority::required, layoutPriority::fittingSizeLevel);
    EXPECT_EQ(row, (CGSize{390, 50}));
    // Measuring leaves the view's own frame alone.
    EXPECT_EQ(cell->frame(), CGRect::zero());
}

TEST_F(Layout, RemovingAViewEndsConstraintsThatLeaveItsTree) {
    auto a = SizedView::make(), b = SizedView::make();
    root->addSubview(a);
    root->addSubview(b);
    auto between = b->leadingAnchor().constraintEqualTo(a->trailingAnchor());
    auto own = a->widthAnchor().constraintEqualToConstant(10);
    NSLayoutConstraint::activate({between, own});
    a->removeFromSuperview();
    EXPECT_FALSE(between->isActive());
    EXPECT_TRUE(own->isActive());
    {
        auto temporary = SizedView::make();
        root->addSubview(temporary);
        auto tie = temporary->topAnchor().constraintEqualTo(b->bottomAnchor());
        tie->setActive(true);
        temporary->removeFromSuperview();
        EXPECT_FALSE(tie->isActive());
    }
    root->layoutIfNeeded();  // nothing left dangling
}

// A view placed by its frame although it does not translate it into constraints, whose content
// is constrained to it (a button's centred title): the frame stays as set, and the content is
// solved at that frame's size, whenever the frame is set.
TEST_F(Layout, AViewLaidOutByFrameSolvesItsContentAtThatFrame) {
    struct Case {
        const char* name;
        bool laidOutBefore;
        CGRect before;
        CGSize intrinsic = {UIView::noIntrinsicMetric, UIView::noIntrinsicMetric};
    };
    for (const Case c : {Case{"frame set at once", false, {}}, Case{"after a layout at width 0", true, {}},
                         Case{"after a layout at width 100", true, {0, 0, 100, 48}},
                         Case{"narrower on its own", true, {}, {89, 48}}}) {
        SCOPED_TRACE(c.name);
        auto button = SizedView::make(c.intrinsic);
        button->setFrame(c.before);
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        auto title = SizedView::make({61, 20});
        button->addSubview(title);
        NSLayoutConstraint::activate(
            {title->centerXAnchor().constraintEqualTo(button->centerXAnchor()),
             title->centerYAnchor().constraintEqualTo(button->centerYAnchor()),
             title->leadingAnchor().constraintGreaterThanOrEqualTo(button->leadingAnchor(), 14),
             button->heightAnchor().constraintEqualToConstant(48)});
        root->addSubview(button);
        if (c.laidOutBefore) root->layoutIfNeeded();
        button->setFrame({0, 100, 300, 48});
        root->layoutIfNeeded();
        EXPECT_EQ(button->frame(), (CGRect{0, 100, 300, 48}));
        EXPECT_NEAR(title->frame().midX(), 150, 1e-6);
        EXPECT_NEAR(title->frame().midY(), 24, 1e-6);
        EXPECT_EQ(title->frame().width(), 61);
        button->removeFromSuperview();
    }
}

TEST_F(Layout, AutoresizingMasksFollowTheSuperview) {
    auto fill = UIView::make({10, 10, 280, 180});
    fill->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    auto corner = UIView::make({250, 150, 40, 40});
    corner->autoresizingMask = UIViewAutoresizing::flexibleLeftMargin | UIViewAutoresizing::flexibleTopMargin;
    root->addSubview(fill);
    root->addSubview(corner);
    root->setFrame({0, 0, 400, 300});
    EXPECT_EQ(fill->frame(), (CGRect{10, 10, 380, 280}));
    EXPECT_EQ(corner->frame(), (CGRect{350, 250, 40, 40}));
}

// A view that marks itself again on every layout cannot hang the loop: each turn lays it out a
// bounded number of times, says so once, and what is left waits for the next turn.
TEST_F(Layout, AViewThatNeverSettlesIsBoundedPerTurnAndReportedOnce) {
    struct Restless : UIView {
        int layouts = 0;
        bool restless = true;
        void layoutSubviews() override {
            UIView::layoutSubviews();
            ++layouts;
            if (restless) setNeedsLayout();
        }
    };
    auto view = std::make_shared<Restless>();
    root->addSubview(view);
    ::testing::internal::CaptureStderr();
    view->setNeedsLayout();
    time.runUntilIdle();
    const int firstTurn = view->layouts;
    foundation::RunLoop::main().perform([] {});
    time.runUntilIdle();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(firstTurn, 1);
    EXPECT_LE(firstTurn, 8);
    EXPECT_GT(view->layouts, firstTurn) << "the next turn goes on with it";
    EXPECT_EQ(log.find("did not settle"), log.rfind("did not settle")) << log;
    EXPECT_NE(log.find("did not settle"), std::string::npos) << log;
    // Laid out directly: bounded too, and said.
    ::testing::internal::CaptureStderr();
    const int before = view->layouts;
    view->layoutIfNeeded();
    const std::string direct = ::testing::internal::GetCapturedStderr();
    EXPECT_LE(view->layouts - before, 8);
    EXPECT_NE(direct.find("did not settle"), std::string::npos) << direct;
    view->restless = false;
    time.runUntilIdle();
    foundation::RunLoop::main().perform([] {});
    time.runUntilIdle();
    EXPECT_FALSE(view->needsLayout());
}

TEST(LayoutGuides, SafeAreaAndMarginsGuidesInAWindow) {
    testsupport::ManualTime time;
    auto window = UIWindow::make({0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto screen = UIView::make({0, 0, 390, 844});
    window->addSubview(screen);
    auto content = SizedView::make();
    auto footer = SizedView::make();
    screen->addSubview(content);
    screen->addSubview(footer);
    screen->setDirectionalLayoutMargins({0, 16, 0, 16});
    NSLayoutConstraint::activate({
        content->topAnchor().constraintEqualTo(screen->safeAreaLayoutGuide().topAnchor()),
        content->leadingAnchor().constraintEqualTo(screen->layoutMarginsGuide().leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(screen->layoutMarginsGuide().trailingAnchor()),
        content->heightAnchor().constraintEqualToConstant(100),
        footer->bottomAnchor().constraintEqualTo(screen->safeAreaLayoutGuide().bottomAnchor()),
        footer->leadingAnchor().constraintEqualTo(screen->leadingAnchor()),
        footer->widthAnchor().constraintEqualTo(screen->widthAnchor()),
        footer->heightAnchor().constraintEqualToConstant(48),
    });
    time.runUntilIdle();
    EXPECT_EQ(screen->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
    EXPECT_EQ(content->frame(), (CGRect{16, 47, 358, 100}));
    EXPECT_EQ(footer->frame(), (CGRect{0, 844 - 34 - 48, 390, 48}));
    // A view below the top inset sees none of it.
    EXPECT_EQ(content->safeAreaInsets(), UIEdgeInsets{});

    window->setWindowSafeAreaInsets({20, 0, 0, 0});
    time.runUntilIdle();
    EXPECT_EQ(content->frame().minY(), 20);
    EXPECT_EQ(footer->frame().maxY(), 844);
}

// A view that runs a change once in its next layout, and one that records the safe area the
// layout pass gives it.
struct LayoutHook : UIView {
    using UIView::UIView;
    std::function<void()> once;
    void layoutSubviews() override {
        UIView::layoutSubviews();
        if (auto run = std::exchange(once, nullptr)) run();
    }
};

struct InsetsRecorder : UIView {
    using UIView::UIView;
    std::vector<UIEdgeInsets> seen;
    void safeAreaInsetsDidChange() override { seen.push_back(safeAreaInsets()); }
};

TEST(LayoutGuides, TheLayoutPassSeesMovesAndAdditionsMadeWhileItRuns) {
    testsupport::ManualTime time;
    auto window = UIWindow::make({0, 0, 390, 844});
    auto parent = UIView::make({0, 0, 390, 844});
    auto first = std::make_shared<LayoutHook>(CGRect{0, 0, 390, 100});
    auto second = std::make_shared<InsetsRecorder>(CGRect{0, 0, 390, 100});
    window->addSubview(parent);
    parent->addSubview(first);
    parent->addSubview(second);
    auto other = UIWindow::make({0, 0, 390, 844});
    other->setWindowSafeAreaInsets({50, 0, 0, 0});
    time.runUntilIdle();
    ASSERT_TRUE(second->seen.empty());

    // The first sibling's layout adds insets to their superview: the second one, laid out
    // after it in the same pass, is covered by them.
    first->once = [&] { parent->setControllerSafeAreaInsets({30, 0, 0, 0}); };
    first->setNeedsLayout();
    window->layoutIfNeeded();
    ASSERT_EQ(second->seen.size(), 1u);
    EXPECT_EQ(second->seen.back(), (UIEdgeInsets{30, 0, 0, 0}));

    // The first sibling's layout moves the second into another window: the same pass gives it
    // that window's insets.
    first->once = [&] { other->addSubview(second); };
    first->setNeedsLayout();
    window->layoutIfNeeded();
    ASSERT_EQ(second->seen.size(), 2u);
    EXPECT_EQ(second->seen.back(), (UIEdgeInsets{50, 0, 0, 0}));
}

// Deep below a view with additions, each view's safe area (handed down the layout walk from its
// superview) is what a walk from that view up to the window gives, also after the views move.
TEST(LayoutGuides, DeepViewsGetTheSafeAreaTheirAncestorsCover) {
    testsupport::ManualTime time;
    auto window = UIWindow::make({0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto screen = UIView::make({0, 0, 390, 844});
    screen->setControllerSafeAreaInsets({0, 0, 49, 0});
    window->addSubview(screen);
    std::vector<std::shared_ptr<UIView>> views{screen};
    for (int depth = 0; depth < 4; ++depth) {
        auto inner = UIView::make({0, 20, 390, 800 - 40 * CGFloat(depth)});
        if (depth == 2) inner->setControllerSafeAreaInsets({5, 0, 0, 0});
        views.back()->addSubview(inner);
        views.push_back(inner);
    }
    // A probe in each view spans its safe area, as the layout pass gave it.
    std::vector<std::shared_ptr<UIView>> probes;
    for (const auto& view : views) {
        auto probe = SizedView::make();
        view->addSubview(probe);
        NSLayoutConstraint::activate({
            probe->topAnchor().constraintEqualTo(view->safeAreaLayoutGuide().topAnchor()),
            probe->bottomAnchor().constraintEqualTo(view->safeAreaLayoutGuide().bottomAnchor()),
            probe->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
            probe->widthAnchor().constraintEqualToConstant(10),
        });
        probes.push_back(probe);
    }
    auto expectWalked = [&](const char* when) {
        time.runUntilIdle();
        for (std::size_t index = 0; index < views.size(); ++index) {
            const auto insets = views[index]->safeAreaInsets();
            EXPECT_EQ(probes[index]->frame().minY(), insets.top) << when << index;
            EXPECT_EQ(probes[index]->frame().maxY(), views[index]->bounds().height() - insets.bottom)
                << when << index;
        }
    };
    expectWalked("at rest");
    views[2]->setBounds({0, 30, 390, views[2]->bounds().height()});  // scrolled
    views[1]->setNeedsLayout();
    expectWalked("scrolled");
    views[3]->setFrame({0, 700, 390, 200});
    views[3]->setNeedsLayout();
    expectWalked("moved");
}

// A window laid out again with nothing changed since a layout that did nothing is left as it
// is; every change its layout depends on is seen by the next one, also a move no view marks.
TEST(LayoutGuides, ALayoutAfterAQuietOneSeesEveryMoveAndMark) {
    testsupport::ManualTime time;
    auto window = UIWindow::make({0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto recorder = std::make_shared<InsetsRecorder>(CGRect{0, 100, 390, 200});
    auto hook = std::make_shared<LayoutHook>(CGRect{0, 400, 390, 100});
    window->addSubview(recorder);
    window->addSubview(hook);
    time.runUntilIdle();
    window->layoutIfNeeded();
    window->layoutIfNeeded();
    ASSERT_EQ(recorder->safeAreaInsets(), UIEdgeInsets{});

    struct Case {
        const char* change;
        std::function<void()> make;
        UIEdgeInsets expected;
    };
    const std::vector<Case> cases{
        {"its centre moved",
         [&] {
             recorder->setCenter({195, 100});
         },
         {47, 0, 0, 0}},
        {"its layer moved alone",
         [&] {
             recorder->layer()->setPosition({195, 744});
         },
         {0, 0, 34, 0}},
        {"its layer turned alone",
         [&] { recorder->layer()->setAffineTransform(CGAffineTransform::translation(0, -644)); },
         {47, 0, 0, 0}},
        {"the window's insets changed",
         [&] {
             window->setWindowSafeAreaInsets({120, 0, 0, 0});
         },
         {120, 0, 0, 0}},
    };
    for (const auto& test : cases) {
        test.make();
        window->layoutIfNeeded();
        ASSERT_FALSE(recorder->seen.empty()) << test.change;
        EXPECT_EQ(recorder->seen.back(), test.expected) << test.change;
        window->layoutIfNeeded();  // quiet again
    }
    bool laidOut = false;
    hook->once = [&] { laidOut = true; };
    hook->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_TRUE(laidOut) << "a view marked after a quiet layout is laid out";
}

}  // namespace
}  // namespace ui

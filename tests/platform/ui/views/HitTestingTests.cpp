/*
 * Builds a small view tree and checks which view a point lands on, and how points and rectangles
 * are converted between views. The tests share one fixture whose views overlap on purpose, so
 * sibling order, nesting and geometry each decide an expected result. Expected numbers are in the
 * root's coordinates unless a conversion names another view.
 */
#include <gtest/gtest.h>

#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// A view whose touchable area reaches 10 points beyond its bounds.
class GenerousView : public UIView {
public:
    using UIView::UIView;
    // Negative insets grow the rectangle: a 20 by 20 view accepts -10 to 30 on both axes. At
    // origin (150, 20), the root's point (145, 15) becomes (-5, -5), which is still inside.
    bool pointInside(CGPoint p) const override { return bounds().insetBy(-10, -10).contains(p); }
};

class HitTesting : public ::testing::Test {
protected:
    std::shared_ptr<UIView> root = UIView::make({0, 0, 200, 200});
    std::shared_ptr<UIView> back = UIView::make({20, 20, 100, 100});
    std::shared_ptr<UIView> front = UIView::make({60, 60, 100, 100});
    std::shared_ptr<UIView> button = UIView::make({10, 10, 20, 20});
    void SetUp() override {
        // The order matters: front is added last and so lies above back where they overlap, from
        // 60 to 120. The button's origin (10, 10) in front puts it at 70 to 90 in the root.
        root->addSubview(back);
        root->addSubview(front);
        front->addSubview(button);
    }
};

TEST_F(HitTesting, FindsTheFrontmostDeepestView) {
    EXPECT_EQ(root->hitTest({30, 30}), back);
    EXPECT_EQ(root->hitTest({80, 80}), button);
    EXPECT_EQ(root->hitTest({100, 100}), front);  // overlap: the later sibling is on top
    EXPECT_EQ(root->hitTest({190, 10}), root);
    EXPECT_EQ(root->hitTest({250, 10}), nullptr);
    // A subview outside its superview's bounds is not hit, even when drawn (no clipping).
    auto outside = UIView::make({150, 150, 50, 50});
    // In the root this view spans 170 to 220, so (190, 190) is inside it but outside back, which
    // ends at 120. The search never gets past back.
    back->addSubview(outside);
    EXPECT_EQ(root->hitTest({190, 190}), root);
}

TEST_F(HitTesting, SkipsHiddenTransparentAndDisabledViews) {
    struct Case {
        const char* name;
        std::function<void(UIView&)> change;
    };
    // The alphas 0.009 here and 0.02 after the loop lie on either side of the cut-off below which
    // a view stops taking hits.
    for (const Case& c : {Case{"hidden", [](UIView& v) { v.setHidden(true); }},
                          Case{"almost transparent", [](UIView& v) { v.setAlpha(0.009); }},
                          Case{"interaction off", [](UIView& v) { v.isUserInteractionEnabled = false; }}}) {
        SCOPED_TRACE(c.name);
        c.change(*front);
        EXPECT_EQ(root->hitTest({100, 100}), back);
        EXPECT_EQ(root->hitTest({80, 80}), back);  // the button goes with its superview
        // All three properties are restored whichever one the case changed, so the next case
        // starts from a front view that can be hit.
        front->setHidden(false);
        front->setAlpha(1);
        front->isUserInteractionEnabled = true;
    }
    front->setAlpha(0.02);
    EXPECT_EQ(root->hitTest({80, 80}), button);
}

TEST_F(HitTesting, FollowsTransformsAndOverriddenPointInside) {
    front->setTransform(CGAffineTransform::scale(0.5, 0.5));  // about its centre (110, 110): now 85…135
    EXPECT_EQ(root->hitTest({70, 70}), back);
    // The button shrinks with its superview: 70…90 becomes 90…100 about 110, so (95, 95) hits it.
    EXPECT_EQ(root->hitTest({95, 95}), button);
    auto generous = std::make_shared<GenerousView>(CGRect{150, 20, 20, 20});
    root->addSubview(generous);
    EXPECT_EQ(root->hitTest({145, 15}), generous);
}

TEST_F(HitTesting, ConvertsBetweenViewsAndTheWindow) {
    // A child's y in back now maps to 20 + y - 30 in the root, so inner's 40 lands at 30.
    back->setBounds({0, 30, 100, 100});  // scrolled down by 30
    auto inner = UIView::make({0, 40, 10, 10});
    back->addSubview(inner);
    EXPECT_EQ(inner->convert(CGPoint{0, 0}, root.get()), (CGPoint{20, 30}));
    EXPECT_EQ(root->convert(CGPoint{20, 30}, inner.get()), (CGPoint{0, 0}));
    EXPECT_EQ(button->convert(CGRect{0, 0, 20, 20}, back.get()), (CGRect{50, 80, 20, 20}));
    // Goes up through front (90, 90) and the root (150, 150), then down through back (130, 160),
    // where the scroll adds 30, to inner.
    EXPECT_EQ(inner->convertFrom(CGPoint{80, 80}, button.get()), (CGPoint{130, 120}));

    auto window = UIWindow::make({0, 0, 390, 844});
    window->addSubview(root);
    root->setFrame({0, 100, 200, 200});
    // A null target means the window's coordinates: the button's (70, 70) in the root plus the
    // root's new y of 100.
    EXPECT_EQ(button->convert(CGPoint{0, 0}, nullptr), (CGPoint{70, 170}));
    EXPECT_EQ(button->window(), window);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(ViewLayers, TheLayerKnowsItsViewAndMaskViewsMaskTheLayer) {
    auto view = UIView::make({0, 0, 10, 10});
    EXPECT_EQ(UIView::viewForLayer(*view->layer()), view.get());
    EXPECT_EQ(UIView::viewForLayer(*CALayer::make()), nullptr);
    auto mask = UIView::make({0, 0, 5, 10});
    view->setMask(mask);
    EXPECT_EQ(view->layer()->mask(), mask->layer());
    view->setMask(nullptr);
    EXPECT_EQ(view->layer()->mask(), nullptr);
}

}  // namespace
}  // namespace ui

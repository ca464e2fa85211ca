/*
 * Checks how interface style and tint colour pass down a view tree, and when a view is told about
 * a change. A watcher view below a parent records the callbacks it gets, so the tests can compare
 * both the resolved value and the number of reports. A report follows a change in what the child
 * itself sees, not every change made above it.
 */
#include <gtest/gtest.h>

#include "testsupport/ManualTime.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

class TraitWatcher : public UIView {
public:
    using UIView::UIView;
    void traitCollectionDidChange(const UITraitCollection& previous) override {
        // Keeps the style before the change, so going from light to dark adds `light` to the list.
        changes.push_back(previous.userInterfaceStyle);
    }
    void tintColorDidChange() override { ++tintChanges; }
    void didMoveToWindow() override { windowMoves.push_back(window() != nullptr); }
    std::vector<UIUserInterfaceStyle> changes;
    std::vector<bool> windowMoves;
    int tintChanges = 0;
};

TEST(Traits, OverridesFlowDownAndDynamicColoursResolve) {
    auto window = UIWindow::make({0, 0, 100, 100});
    auto parent = UIView::make({0, 0, 100, 100});
    auto child = std::make_shared<TraitWatcher>(CGRect{0, 0, 10, 10});
    // The layer holds a plain colour, so the dynamic one has to be resolved again whenever the
    // style changes: white for light, black for dark.
    child->setBackgroundColor(UIColor::dynamic(UIColor::white(), UIColor::black()));
    parent->addSubview(child);
    window->addSubview(parent);
    EXPECT_EQ(child->windowMoves, std::vector<bool>{true});
    EXPECT_EQ(child->layer()->backgroundColor(), CGColor::white());

    parent->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
    EXPECT_EQ(child->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::dark);
    EXPECT_EQ(child->changes, std::vector<UIUserInterfaceStyle>{UIUserInterfaceStyle::light});
    EXPECT_EQ(child->layer()->backgroundColor(), CGColor::black());

    // The window's own style does not reach past the override.
    UITraitCollection dark = window->windowTraits();
    dark.userInterfaceStyle = UIUserInterfaceStyle::dark;
    window->setWindowTraits(dark);
    EXPECT_EQ(child->changes.size(), 1u);
    parent->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::unspecified);
    EXPECT_EQ(child->changes.size(), 1u);  // still dark, from the window now

    child->removeFromSuperview();
    EXPECT_EQ(child->windowMoves, (std::vector<bool>{true, false}));
    // Out of the tree there is no window to inherit dark from, so the style falls back to light.
    EXPECT_EQ(child->traitCollection().userInterfaceStyle, UIUserInterfaceStyle::light);
}

TEST(Traits, TintIsInheritedAndReportedOncePerChange) {
    auto parent = UIView::make();
    auto child = std::make_shared<TraitWatcher>();
    parent->addSubview(child);
    EXPECT_EQ(child->tintColor(), UIColor::systemBlue());
    EXPECT_EQ(child->tintChanges, 0);
    parent->setTintColor(UIColor::red());
    EXPECT_EQ(child->tintColor(), UIColor::red());
    EXPECT_EQ(child->tintChanges, 1);
    child->setTintColor(UIColor::green());
    parent->setTintColor(UIColor::orange());
    EXPECT_EQ(child->tintChanges, 2);  // its own tint hides the parent's
    // Dimming the parent greys even the child's own green, which makes this the third change after
    // red and green.
    parent->setTintAdjustmentMode(UIViewTintAdjustmentMode::dimmed);
    EXPECT_EQ(child->tintColor(), UIColor::systemGray());
    EXPECT_EQ(child->tintChanges, 3);
}

}  // namespace
}  // namespace ui

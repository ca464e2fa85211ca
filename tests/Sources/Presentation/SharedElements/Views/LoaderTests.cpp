/*
 * Checks the window-wide loading overlay and the circular progress ring. The overlay tests show
 * and hide it through static calls that act on the shared application's key window, and run manual
 * time to separate the start of a fade from its end. The ring tests need no window: they lay the
 * view out at a given size and compare layer frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/ProgressRings/CircleLoader.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIButton.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// Recognises an overlay by its half-transparent black background among the window's direct
// subviews. Views without a background colour are skipped before the colour is read.
std::size_t overlaysOn(const ui::UIWindow& window) {
    return static_cast<std::size_t>(
        std::count_if(window.subviews().begin(), window.subviews().end(), [](const auto& v) {
            return v->backgroundColor() &&
                   *v->backgroundColor() == ui::UIColor::black().withAlphaComponent(0.5);
        }));
}

TEST(WindowLoaderTest, ShowsOneFadingOverlayPerWindowAndHidesIt) {
    KitFixture f;
    EXPECT_EQ(WindowLoader::showWindowLoader(), f.window);
    const auto overlay = WindowLoader::loader(*f.window);
    ASSERT_NE(overlay, nullptr);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1);  // the model value; it fades in on screen
    EXPECT_LT(overlay->layer()->presentation()->opacity(), 0.01);
    // A second call while the overlay is up returns the window again; the count after settling
    // shows that no second overlay was added.
    EXPECT_EQ(WindowLoader::showWindowLoader(), f.window);
    f.settle();
    EXPECT_EQ(overlaysOn(*f.window), 1u);
    EXPECT_EQ(overlay->frame(), f.window->bounds());
    // The spinner: large, 50 points, animating, in the middle.
    const auto& container = overlay->subviews().at(0);
    auto indicator = std::dynamic_pointer_cast<ui::UIActivityIndicatorView>(container->subviews().at(0));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_EQ(indicator->frame().size, (ui::CGSize{50, 50}));
    EXPECT_EQ(indicator->center(),
              (ui::CGPoint{f.window->bounds().size.width / 2, f.window->bounds().size.height / 2}));

    EXPECT_EQ(WindowLoader::hideWindowLoader(), f.window);
    // The lookup stops finding the overlay as soon as hiding starts, although the view stays in
    // the window until the fade is over.
    EXPECT_EQ(WindowLoader::loader(*f.window), nullptr);
    EXPECT_EQ(overlay->superview(), f.window);  // still fading out
    f.settle();
    EXPECT_EQ(overlaysOn(*f.window), 0u);
    // Hiding again changes nothing.
    EXPECT_EQ(WindowLoader::hideWindowLoader(), f.window);
}

TEST(WindowLoaderTest, SwallowsTouchesWhileShown) {
    KitFixture f;
    auto button = ui::UIButton::make();
    button->setFrame({{100, 300}, {100, 50}});
    f.root()->addSubview(button);
    int taps = 0;
    button->addTarget([&taps](ui::UIControl&) { ++taps; }, ui::UIControlEvents::touchUpInside);
    f.settle();
    WindowLoader::showWindowLoader();
    f.settle();
    // The middle of the button, which spans x 100 to 200 and y 300 to 350.
    f.fingers.tap({150, 325});
    EXPECT_EQ(taps, 0);
    WindowLoader::hideWindowLoader();
    // Lets the fade finish, so the overlay has left the window before the next tap.
    f.settle();
    f.fingers.tap({150, 325});
    EXPECT_EQ(taps, 1);
}

TEST(WindowLoaderTest, DoesNothingWithoutAKeyWindow) {
    testsupport::ManualTime time;
    // Built by hand because `KitFixture` would also make a key window. The shared application
    // therefore has to be reset here as well.
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    EXPECT_EQ(WindowLoader::showWindowLoader(), nullptr);
    EXPECT_EQ(WindowLoader::hideWindowLoader(), nullptr);
    ui::UIApplication::setShared(nullptr);
}

TEST(CircleLoaderTest, DrawsA22PointRingCentredWhateverItsSize) {
    for (const ui::CGFloat side : {40.0, 22.0, 10.0}) {
        SCOPED_TRACE(side);
        auto loader = CircleLoader::make({{0, 0}, {side, side}});
        loader->setNeedsLayout();
        loader->layoutIfNeeded();
        // Gives 9 for a side of 40, 0 for 22 and -6 for 10: in a view smaller than the ring, the
        // ring stays 22 points and sticks out evenly.
        const ui::CGFloat origin = (side - 22) / 2;
        EXPECT_EQ(loader->circleLayer()->frame(), (ui::CGRect{{origin, origin}, {22, 22}}));
        EXPECT_EQ(loader->fillCircleLayer()->frame(), loader->circleLayer()->frame());
        // A third of the ring, about 7.33 points, so with a side of 40 the mark starts at about
        // 16.33.
        const ui::CGFloat stop = 22.0 / 3;
        EXPECT_EQ(loader->stopLayer()->frame(),
                  (ui::CGRect{{(side - stop) / 2, (side - stop) / 2}, {stop, stop}}));
    }
    auto loader = CircleLoader::make();
    EXPECT_EQ(loader->intrinsicContentSize(), (ui::CGSize{22, 22}));
    // The fill ring is on top of the track, the stop mark below both.
    EXPECT_EQ(loader->layer()->sublayers().back(), loader->fillCircleLayer());
    EXPECT_EQ(loader->layer()->sublayers().front(), loader->stopLayer());
}

TEST(CircleLoaderTest, FillIsTheFillRingsStrokeEnd) {
    for (const ui::CGFloat fill : {0.0, 0.25, 1.0}) {
        auto loader = CircleLoader::make();
        // Takes effect at once, with no layout pass in between, and includes both ends of the
        // range.
        loader->setFill(fill);
        EXPECT_DOUBLE_EQ(loader->fillCircleLayer()->strokeEnd(), fill);
    }
}

}  // namespace
}  // namespace zova

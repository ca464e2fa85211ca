/*
 * Renders whole windows and reads single pixels to check what a navigation bar paints as its
 * background and how a tab bar colours its icons and badge. Each check builds a window fixture,
 * shows a controller in it, changes the bars, lets the fixture settle and only then takes the
 * image. The images are taken at scale 1, so view coordinates serve directly as pixel coordinates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NavigationTestSupport.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UITabBarController.hpp"

namespace {

using namespace ui;

// The colour is set after the configure call, which sets up a background of its own and could
// replace one set earlier.
UINavigationBarAppearance opaque(UIColor color) {
    UINavigationBarAppearance appearance;
    appearance.configureWithOpaqueBackground();
    appearance.backgroundColor = color;
    return appearance;
}

// Alpha is left out, as the checks compare just the colour that ends up in the window.
struct Painted {
    double red, green, blue;
};

Painted pixel(const UIImage& image, std::size_t x, std::size_t y) {
    const auto color = image.cgImage()->pixel(x, y);
    return {color.red, color.green, color.blue};
}

// Which background the bar draws, behind the status bar and behind its own buttons, as each
// kind of configuration asks for. The screen below is blue.
TEST(BarRenderingTest, TheBarDrawsTheBackgroundItsAppearanceAsksFor) {
    struct Case {
        const char* name;
        std::function<void(UINavigationBar&, UINavigationItem&)> configure;
        Painted expected;
    };
    // Blue is the screen's own colour, so a case that expects it says that the bar lets the screen
    // show through.
    const Painted red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, yellow{1, 1, 0};
    const std::vector<Case> cases{
        {"standard and scroll edge both opaque",
         [](UINavigationBar& bar, UINavigationItem&) {
             bar.setStandardAppearance(opaque(UIColor::red()));
             bar.setScrollEdgeAppearance(opaque(UIColor::red()));
         },
         red},
        {"only a standard appearance, at the scroll edge: transparent",
         [](UINavigationBar& bar, UINavigationItem&) { bar.setStandardAppearance(opaque(UIColor::red())); },
         blue},
        {"only a standard appearance, content scrolled under the bar",
         [](UINavigationBar& bar, UINavigationItem&) {
             bar.setStandardAppearance(opaque(UIColor::red()));
             // Nothing is scrolled here; the bar is told directly that it has left the edge, where
             // its standard appearance takes over.
             bar.setAtScrollEdge(false);
         },
         red},
        {"the screen's own appearance wins",
         [](UINavigationBar& bar, UINavigationItem& item) {
             // Both appearances are for the scroll edge, where the bar starts out, so they compete
             // directly and the item's green must win over the bar's red.
             bar.setScrollEdgeAppearance(opaque(UIColor::red()));
             item.setScrollEdgeAppearance(opaque(UIColor::green()));
         },
         green},
        {"the older opaque bar tint",
         [](UINavigationBar& bar, UINavigationItem&) {
             bar.setBarTintColor(UIColor::yellow());
             bar.setTranslucent(false);
         },
         yellow},
        {"an empty background image",
         [](UINavigationBar& bar, UINavigationItem&) {
             bar.setBackgroundImage(UIImage());
             bar.setShadowImage(UIImage());
         },
         blue},
    };
    for (const auto& c : cases) {
        // A new window for each case, so settings from one configuration cannot carry over into
        // the next.
        navtest::WindowFixture f;
        auto screen = f.recorder("Screen");
        auto navigation = UINavigationController::make(screen);
        f.show(navigation);
        screen->view()->setBackgroundColor(UIColor::blue());
        c.configure(*navigation->navigationBar(), screen->navigationItem());
        f.settle();
        const UIImage image = f.window->renderedImage(1);
        // Row 20 lies behind the status bar and row 70 behind the buttons. Both must match, so a
        // background that stops below the status bar fails.
        for (std::size_t y : {std::size_t(20), std::size_t(70)}) {
            const Painted p = pixel(image, 300, y);  // clear of the title
            EXPECT_NEAR(p.red, c.expected.red, 0.05) << c.name << " at y " << y;
            EXPECT_NEAR(p.green, c.expected.green, 0.05) << c.name << " at y " << y;
            EXPECT_NEAR(p.blue, c.expected.blue, 0.05) << c.name << " at y " << y;
        }
    }
}

TEST(BarRenderingTest, TheTabBarDrawsTheBadgeAndTheSelectedTint) {
    navtest::WindowFixture f;
    auto first = f.recorder("First");
    auto second = f.recorder("Second");
    // Both tabs use the same symbol, so a difference between the icons comes from the tint alone.
    // The first tab counts as selected without being chosen.
    first->tabBarItem().setImage(UIImage::systemName("heart.fill"));
    second->tabBarItem().setImage(UIImage::systemName("heart.fill"));
    auto tabs = UITabBarController::make();
    tabs->setViewControllers({first, second});
    f.show(tabs);
    tabs->tabBar()->setTintColor(UIColor::green());
    tabs->tabBar()->setUnselectedItemTintColor(UIColor::blue());
    second->tabBarItem().setBadgeValue("7");
    f.settle();

    const UIImage image = f.window->renderedImage(1);
    auto colourAt = [&](const UITabBarItem& item, CGFloat dx, CGFloat dy) {
        const auto button = tabs->tabBar()->buttonForItem(item);
        // Converting to nullptr gives window coordinates, which the image shares; the offsets
        // count from the button's top centre.
        const CGRect frame = button->convert(button->bounds(), nullptr);
        return pixel(image, std::size_t(frame.midX() + dx), std::size_t(frame.minY() + dy));
    };
    // The heart's centre, 6 points down plus half the icon.
    const CGFloat iconCentre = 6 + UITabBar::iconSize / 2 + 2;
    EXPECT_GT(colourAt(first->tabBarItem(), 0, iconCentre).green, 0.8)
        << "the selected tab in the tint colour";
    EXPECT_GT(colourAt(second->tabBarItem(), 0, iconCentre).blue, 0.8)
        << "the other in the unselected colour";
    // Two points past the icon's right edge and 4 below the button's top, where the badge overlaps
    // the corner. The low blue also rules out the blue tint and a white pixel, which has full red
    // too.
    const Painted badge = colourAt(second->tabBarItem(), UITabBar::iconSize / 2 + 2, 4);
    EXPECT_GT(badge.red, 0.8) << "the badge is red";
    EXPECT_LT(badge.blue, 0.4);
}

}  // namespace

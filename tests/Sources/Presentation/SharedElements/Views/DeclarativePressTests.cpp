/*
 * Presses hosted declarative content with simulated fingers and checks what it reports and how far
 * it shrinks. `HostFixture` puts a view tree into the fixture's window and settles it; a test then
 * moves a finger, settles again so animations can finish, and compares recorded callbacks with the
 * expected ones. The scale is read by walking the hosted layers, because the tests hold no
 * reference to the layer that shrinks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/PressEffects/DeclarativePressFeedback.hpp"
#include "Presentation/SharedElements/PressEffects/TouchEventOverlay.hpp"
#include "declarative/Button.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/UIHostingController.hpp"

namespace zova {
namespace {

using declarative::View;
using kittest::KitFixture;

// Declarative content hosted full-screen in the fixture's window.
struct HostFixture : KitFixture {
    std::shared_ptr<declarative::UIHostingController> host;

    void show(View content) {
        host = declarative::UIHostingController::make(std::move(content));
        host->view()->setFrame(root()->bounds());
        root()->addSubview(host->view());
        settle();
    }
    // The smallest horizontal scale any hosted layer shows now.
    ui::CGFloat smallestScale() const {
        // Starting at 1 means an unshrunk tree gives 1 and an enlarged layer goes unnoticed.
        ui::CGFloat smallest = 1;
        std::function<void(const ui::UIView&)> visit = [&](const ui::UIView& view) {
            // The presentation layer holds the value on screen during an animation; without one,
            // the model transform stands in.
            const auto shown = view.layer()->presentation() ? view.layer()->presentation()->transform()
                                                            : view.layer()->transform();
            // `m11` is the layer's own scale, not multiplied by its parents': 0.9 nested in 0.9
            // still reads 0.9, not 0.81.
            smallest = std::min(smallest, shown.m11);
            for (const auto& child : view.subviews()) visit(*child);
        };
        // Needs `show` to have run first, since `host` is null until then.
        visit(*host->view());
        return smallest;
    }
};

View box() { return declarative::Rectangle().fill(declarative::Color::red()).frame(200, 100); }

TEST(TouchEventOverlayTest, ReportsDownAndUpLiftedOrCancelledByAVerticalDrag) {
    struct Case {
        ui::CGPoint liftAt;
        std::vector<int> events;  // 1 down, 2 lifted, 3 cancelled
    };
    // From the press at (195, 422), the second lift is 35 points sideways but 2 down, which still
    // counts as lifted; the third is 18 down, which cancels.
    const Case cases[] = {{{195, 422}, {1, 2}}, {{230, 424}, {1, 2}}, {{195, 440}, {1, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liftAt.y);
        HostFixture f;
        std::vector<int> events;
        f.show(touchEventOverlay(
            box(), [&] { events.push_back(1); }, [&](bool lifted) { events.push_back(lifted ? 2 : 3); }));
        const auto finger = f.fingers.down({195, 422});
        f.fingers.move(finger, c.liftAt);
        f.fingers.up(finger, c.liftAt);
        f.settle();
        EXPECT_EQ(events, c.events);
    }
}

TEST(PressAnimationViewTest, ShrinksWhilePressedAndActsOnlyWhenLifted) {
    struct Case {
        ui::CGPoint liftAt;
        int actions;
    };
    for (const auto& c : {Case{{195, 422}, 1}, Case{{195, 450}, 0}}) {
        HostFixture f;
        int actions = 0;
        f.show(
            View(PressAnimationView{.content = box(), .action = [&] { ++actions; }, .animationScale = 0.9}));
        const auto finger = f.fingers.down({195, 422});
        f.settle();
        // Read while the finger is still down, so the shrink has to hold for as long as the press
        // does.
        EXPECT_NEAR(f.smallestScale(), 0.9, 1e-6);
        f.fingers.move(finger, c.liftAt);
        f.fingers.up(finger, c.liftAt);
        f.settle();
        EXPECT_EQ(actions, c.actions);
        EXPECT_NEAR(f.smallestScale(), 1, 1e-6);
    }
}

TEST(DeclarativeButtonStylesTest, PressedButtonsShrinkToThePressScaleAndRowsReportTheirPress) {
    struct Case {
        ui::UIUserInterfaceIdiom idiom;
        ui::CGFloat scale;
    };
    const auto phone = ui::UIScreen::main();
    for (const auto& c :
         {Case{ui::UIUserInterfaceIdiom::phone, 0.96}, Case{ui::UIUserInterfaceIdiom::pad, 0.98}}) {
        ui::UIScreen::Configuration configuration;
        configuration.idiom = c.idiom;
        // Must come before `HostFixture`, whose base builds its application and window from the
        // main screen.
        ui::UIScreen::setMain(ui::UIScreen::make(configuration));
        HostFixture f;
        int taps = 0;
        f.show(declarative::Button([&] { ++taps; }, box()).buttonStyle(AnimatableButtonStyle::make()));
        const auto center = f.centerOf(*f.host->view());
        const auto finger = f.fingers.down(center);
        f.settle();
        EXPECT_NEAR(f.smallestScale(), c.scale, 1e-6);
        f.fingers.up(finger, center);
        f.settle();
        EXPECT_EQ(taps, 1);
        EXPECT_NEAR(f.smallestScale(), 1, 1e-6);
        // The main screen is shared by the whole process, so the saved one goes back before the
        // next idiom or test. A failed `EXPECT` does not return early, so this line is still
        // reached.
        ui::UIScreen::setMain(phone);
    }

    HostFixture f;
    std::vector<bool> selections;
    f.show(declarative::Button([] {}, box()).buttonStyle(RowButtonStyle::make(0.2, [&](bool on) {
        selections.push_back(on);
    })));
    f.fingers.tap(f.centerOf(*f.host->view()));
    f.settle();
    EXPECT_EQ(selections, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zova

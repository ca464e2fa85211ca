/*
 * These tests put a hosting controller on screen, either as a window's root or as a child of
 * another controller, and check how the hosted view meets the controller world: safe area, kept
 * state, reported sizes and colour scheme. They share one way in, show, which attaches the
 * controller and settles, so frames and appear actions are ready when it returns. Later changes go
 * through the controller or a captured binding and need a settle of their own.
 */
#include <memory>

#include "HostFixture.hpp"
#include "declarative/Color.hpp"
#include "declarative/HostingView.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace declarative;
using declarativetest::HostFixture;

struct HostingControllerTest : HostFixture {
    std::shared_ptr<ui::UIWindowScene> scene = ui::UIWindowScene::make(ui::UIScreen::main());
    // A second window besides the base fixture's, sized to the screen and shown through the scene.
    std::shared_ptr<ui::UIWindow> shown = ui::UIWindow::make(ui::UIScreen::main()->bounds());

    // The root controller is set before the window becomes visible, so the window comes up with
    // its content already in place.
    void show(const std::shared_ptr<ui::UIViewController>& controller) {
        scene->setRootViewController(shown, controller);
        scene->makeKeyAndVisible(shown);
        settle();
    }
    // Returns the first view of that colour in depth-first order, or null, which lets a test
    // locate content that has no text.
    static std::shared_ptr<ui::UIView> coloured(const std::shared_ptr<ui::UIView>& root,
                                                const ui::UIColor& colour) {
        for (auto& view : find<ui::UIView>(root)) {
            if (view->backgroundColor() == colour) return view;
        }
        return nullptr;
    }
};

// Has no upper limit in either direction, so it takes all the space offered, and its red frame
// shows exactly what that space was.
View filling() {
    return Color(ui::UIColor::red()).frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity});
}

TEST_F(HostingControllerTest, TheRootViewFillsTheSafeAreaOfTheWindowWithTheAdditionalInsets) {
    auto controller = UIHostingController::make(filling());
    show(controller);
    EXPECT_EQ(controller->view()->frame(), (CGRect{0, 0, 390, 844}));
    auto content = coloured(controller->view(), ui::UIColor::red());
    ASSERT_NE(content, nullptr);
    // The height of 763 is the full 844 less 47 at the top and 34 at the bottom.
    EXPECT_EQ(frameInWindow(content), (CGRect{0, 47, 390, 763}));

    controller->setAdditionalSafeAreaInsets({10, 0, 20, 0});
    settle();
    // The additional insets add to the safe area: the top goes from 47 to 57, and the height loses
    // 10 + 20, from 763 to 733. The same view is measured again, so it was moved and not replaced.
    EXPECT_EQ(frameInWindow(content), (CGRect{0, 57, 390, 733}));
}

// Mixes state, which the host keeps, with a plain name that comes from each new value; the text
// shows both.
struct Greeting {
    State<int> visits{0};
    std::string name;
    std::shared_ptr<std::optional<Binding<int>>> probe;
    View body() const {
        return Text(name + " " + std::to_string(*visits))
            .onAppear([probe = probe, binding = visits.binding()] { *probe = binding; });
    }
};

TEST_F(HostingControllerTest, ANewRootViewOfTheSameKindKeepsItsStateAndItsViews) {
    auto probe = std::make_shared<std::optional<Binding<int>>>();
    auto controller = UIHostingController::make(Greeting{0, "Ana", probe});
    show(controller);
    (*probe)->set(3);
    settle();
    auto label = this->label(controller->view(), "Ana 3");
    ASSERT_NE(label, nullptr);

    // This value says 0 visits, but that is just a starting value; the stored 3 belongs to the
    // place in the tree and stays.
    controller->setRootView(Greeting{0, "Bo", probe});
    settle();
    // Read from the label found earlier, so the view has survived along with the state.
    EXPECT_EQ(label->text(), "Bo 3");
    ASSERT_NE(controller->rootViewAs<Greeting>(), nullptr);
    EXPECT_EQ(controller->rootViewAs<Greeting>()->name, "Bo");
}

TEST_F(HostingControllerTest, AsAChildItMeasuresItsContentAndFollowsItsIdealSize) {
    auto parent = ui::UIViewController::make();
    auto child =
        UIHostingController::make(VStack(4, {Text("Title").frame(200, 30), Text("Line").frame(120, 20)}));
    // Both options are set before the child is shown, since the checks below read one property for
    // each.
    child->setSizingOptions(UIHostingControllerSizingOptions::preferredContentSize |
                            UIHostingControllerSizingOptions::intrinsicContentSize);
    parent->addChild(child);
    parent->view()->addSubview(child->view());
    // Follows UIKit's order for containment: add the child, add its view, then tell the child it
    // has moved.
    child->didMoveToParentViewController(parent.get());
    show(parent);

    // The width is that of the wider row, 200, and the height is 30 + 4 + 20 = 54. The two
    // properties below must agree with this measurement.
    EXPECT_EQ(child->sizeThatFits({390, ui::UIView::layoutFittingExpandedSize.height}), (CGSize{200, 54}));
    EXPECT_EQ(child->view()->intrinsicContentSize(), (CGSize{200, 54}));
    EXPECT_EQ(child->preferredContentSize, (CGSize{200, 54}));
}

TEST_F(HostingControllerTest, PinnedOnEveryEdgeItLaysOutAlikeWhetherItReportsItsIdealSizeOrNot) {
    // Carries the text's frame from the first pass to the second; empty on the first, when there
    // is nothing to compare with.
    std::optional<CGRect> placedBefore;
    for (const bool reports : {true, false}) {
        auto parent = ui::UIViewController::make();
        // The filling view takes up whatever height is left, so the stack can match the parent
        // while its ideal size differs from it.
        auto child = UIHostingController::make(
            VStack(4, {Text("Title").frame(200, 30), Text("A longer line of text").padding(8), filling()}));
        child->hostingView()->setReportsIdealSize(reports);
        parent->addChild(child);
        const auto& view = child->view();
        // Without this the view's autoresizing mask would become constraints of its own, which
        // could conflict with the four below.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Must come before the constraints are activated, as they need a common ancestor for both
        // views.
        parent->view()->addSubview(view);
        ui::NSLayoutConstraint::activate({
            view->leadingAnchor().constraintEqualTo(parent->view()->leadingAnchor()),
            view->trailingAnchor().constraintEqualTo(parent->view()->trailingAnchor()),
            view->topAnchor().constraintEqualTo(parent->view()->topAnchor()),
            view->bottomAnchor().constraintEqualTo(parent->view()->bottomAnchor()),
        });
        child->didMoveToParentViewController(parent.get());
        show(parent);

        EXPECT_EQ(view->frame(), parent->view()->bounds()) << reports;
        const auto ideal = view->intrinsicContentSize();
        // When reporting is off, both dimensions must be the marker for no intrinsic size; when it
        // is on, neither may be.
        EXPECT_EQ(ideal.width == ui::UIView::noIntrinsicMetric, !reports);
        EXPECT_EQ(ideal.height == ui::UIView::noIntrinsicMetric, !reports);
        auto line = label(view, "A longer line of text");
        ASSERT_NE(line, nullptr);
        if (placedBefore) {
            EXPECT_EQ(frameInWindow(line), *placedBefore);
        }
        placedBefore = frameInWindow(line);
    }
}

// The scheme is asked for by a text deep in the content but must reach the controller's own view,
// its background and the label's colour.
TEST_F(HostingControllerTest, APreferredColorSchemeDarkensTheWholeHostedScreen) {
    auto controller = UIHostingController::make(Text("Night").preferredColorScheme(ColorScheme::dark));
    show(controller);
    EXPECT_EQ(controller->view()->traitCollection().userInterfaceStyle, ui::UIUserInterfaceStyle::dark);
    auto label = this->label(controller->view(), "Night");
    // Dynamic colours have to be resolved against traits before they can be compared.
    EXPECT_EQ(label->textColor().resolvedColor(label->traitCollection()),
              ui::UIColor::label().resolvedColor(controller->view()->traitCollection()));
    // White starts at 1 so that the check below fails if getWhite leaves it unwritten.
    CGFloat white = 1, alpha = 0;
    controller->view()
        ->backgroundColor()
        ->resolvedColor(controller->view()->traitCollection())
        .getWhite(&white, &alpha);
    EXPECT_LT(white, 0.2);
}

}  // namespace

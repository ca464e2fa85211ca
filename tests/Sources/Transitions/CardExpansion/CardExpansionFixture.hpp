/*
 * Builds the shared setting for the card transition tests: a headless app with a root screen, a
 * card state, a transition delegate and a navigation stack to present. Opening hands the card to
 * the delegate and presents through it; time moves when a test runs the manual clock. HookedScreen
 * writes the hooks it hears into a journal that tests compare as text, and the shown… helpers read
 * what is on display in the middle of an animation.
 */
#pragma once

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"
#include "Transitions/CardExpansion/CardTransitioningViewController.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace cardexpansiontest {

using namespace std::chrono_literals;
using Journal = std::vector<std::string>;

inline std::string format(const char* name, double a, double b, double c) {
    char text[96];
    std::snprintf(text, sizeof text, "%s(%.3f,%.3f,%.2f)", name, a, b, c);
    return text;
}

// A screen that writes each card hook it hears, and scrolls.
class HookedScreen : public ui::UIViewController, public zova::CardTransitioningViewController {
public:
    explicit HookedScreen(Journal& journal) : journal_(journal) {}
    void viewDidLoad() override {
        scroll = ui::UIScrollView::make(view()->bounds());
        // The content is far taller than the screen, so a test can scroll it away from the top.
        // Until the view loads, scroll is null.
        scroll->setContentSize({view()->bounds().size.width, 3000});
        view()->addSubview(scroll);
    }
    void prepareCardPresentation(double a, double r, double d) override {
        journal_.push_back(format("prepareCardPresentation", a, r, d));
    }
    void animateCardPresentation() override { journal_.push_back("animateCardPresentation"); }
    void finishCardPresentation() override { journal_.push_back("finishCardPresentation"); }
    void prepareCardDismissal(double a, double r, double d) override {
        journal_.push_back(format("prepareCardDismissal", a, r, d));
    }
    void animateCardDismissal() override { journal_.push_back("animateCardDismissal"); }
    void finishCardDismissal() override { journal_.push_back("finishCardDismissal"); }

    std::shared_ptr<ui::UIScrollView> scroll;

private:
    // Held by reference, so the journal must outlive the screen.
    Journal& journal_;
};

// The on-screen rectangle of a view's layer as drawn now (its presentation), in its
// superlayer's coordinates.
inline ui::CGRect shownFrame(const ui::UIView& view) {
    // The presentation layer carries the values of the running animation; the layer itself already
    // holds the final ones.
    auto layer = view.layer()->presentation();
    const auto size = layer->bounds().size;
    const auto transform = ui::CATransform3DGetAffineTransform(layer->transform());
    // The rectangle is laid around (0, 0) because the transform acts about the layer's position,
    // taken here as its centre. A 390 x 844 layer at (195, 422) scaled by 0.5 becomes (-97.5,
    // -211, 195, 422), and adding the position gives (97.5, 211, 195, 422).
    const auto local =
        ui::CGRect{-size.width / 2, -size.height / 2, size.width, size.height}.applying(transform);
    return {layer->position().x + local.origin.x, layer->position().y + local.origin.y, local.size.width,
            local.size.height};
}

inline ui::CGFloat shownCornerRadius(const ui::UIView& view) {
    return view.layer()->presentation()->cornerRadius();
}

// An app on a 390-point phone with one window; a card 160 x 200 at (20, 300) on its root
// screen, and a card set stack ready to open from it.
struct CardExpansionFixture {
    static constexpr ui::CGRect cardFrame{20, 300, 160, 200};

    // Members are built in this order and destroyed in reverse: the host needs the app, the stack
    // needs the screen, and the screen refers to the journal, which has to come before it.
    testsupport::ManualTime time;
    Journal journal;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> root = std::make_shared<ui::UIViewController>();
    std::shared_ptr<zova::CardExpandInfo> card = zova::CardExpandInfo::make();
    std::shared_ptr<zova::CardTransitioningDelegate> transitions = zova::CardTransitioningDelegate::make();
    std::shared_ptr<HookedScreen> screen = std::make_shared<HookedScreen>(journal);
    std::shared_ptr<ui::UINavigationController> stack = ui::UINavigationController::make(screen);

    CardExpansionFixture() {
        ui::UIApplication::setShared(app);
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        time.run(100ms);
        card->cardFrameInWindow.set(cardFrame);
    }
    // The shared application is global state, so it is cleared to keep this app from leaking into
    // the next test.
    ~CardExpansionFixture() { ui::UIApplication::setShared(nullptr); }

    // Opens `presented` through the card transition, as a router does.
    void open(const std::shared_ptr<ui::UIViewController>& presented,
              std::shared_ptr<zova::CardExpandInfo> state) {
        // The card has to be in place before present, because the delegate reads it when asked for
        // the animator. The custom style together with the delegate is what makes the presentation
        // use that animator. A null state is allowed.
        transitions->cardExpandInfo = std::move(state);
        presented->modalPresentationStyle = ui::UIModalPresentationStyle::custom;
        presented->transitioningDelegate = transitions;
        root->present(presented, true, nullptr);
    }
    void open(const std::shared_ptr<ui::UIViewController>& presented) { open(presented, card); }
    void open() { open(stack, card); }
    void close() { root->dismiss(true, nullptr); }
};

}  // namespace cardexpansiontest

#include <gtest/gtest.h>

#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "Transitions/Engine/SnapshotWrapperView.hpp"
#include "Transitions/Engine/TransitionViews.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIVisualEffectView.hpp"

using namespace zova;
using ViewPtr = std::shared_ptr<ui::UIView>;

namespace {

// A container of 400 × 800 holding the two screens' roots, as a transition lays them out.
struct Screens {
    // Declared ahead of the context, which is built from it: members are initialised in the order
    // of declaration.
    ViewPtr container = ui::UIView::make({0, 0, 400, 800});
    ViewPtr from = ui::UIView::make({0, 0, 400, 800});
    ViewPtr to = ui::UIView::make({0, 0, 400, 800});
    HeroContext context{container};

    // The from screen is added last and so lies in front of the to screen.
    Screens() {
        container->addSubview(to);
        container->addSubview(from);
    }

    ViewPtr add(const ViewPtr& parent, ui::CGRect frame, std::optional<std::string> id = std::nullopt,
                std::optional<HeroModifiers> modifiers = std::nullopt) {
        auto view = ui::UIView::make(frame);
        view->setBackgroundColor(ui::UIColor::white(0.5, 1));
        hero(*view).setID(std::move(id));
        hero(*view).setModifiers(std::move(modifiers));
        parent->addSubview(view);
        return view;
    }

    // Walks both trees as they are at the moment of the call. Views added afterwards are not in
    // the lists the context receives.
    void collect() {
        context.setFromViews(transitionViews(from));
        context.setToViews(transitionViews(to));
    }
};

}  // namespace

TEST(TransitionViews, CollectsParticipatingViewsInPreOrder) {
    Screens s;
    auto a = s.add(s.from, {0, 0, 10, 10});
    auto a1 = s.add(a, {0, 0, 5, 5});
    auto transparent = s.add(s.from, {0, 0, 10, 10});
    s.add(transparent, {0, 0, 5, 5});
    // Alpha 0 takes the whole branch out, the child added above included.
    transparent->setAlpha(0);
    auto sealed = s.add(s.from, {0, 0, 10, 10});
    s.add(sealed, {0, 0, 5, 5});
    // Shuts out only the subviews; the sealed view itself still takes part, whereas the refused
    // one below is left out.
    hero(*sealed).setIsEnabledForSubviews(false);
    auto refused = s.add(s.from, {0, 0, 10, 10});
    hero(*refused).setIsEnabled(false);
    auto stack = ui::UIStackView::make(ui::CGRect{0, 0, 10, 10});
    s.from->addSubview(stack);
    auto folded = s.add(stack, {0, 0, 5, 5});
    // A hidden view is left out inside a stack view, while the plain hidden view below is still
    // collected.
    folded->setHidden(true);
    auto hiddenPlain = s.add(s.from, {0, 0, 5, 5});
    hiddenPlain->setHidden(true);
    // The order is part of the result: the root comes first, and each parent stands before its
    // children.
    EXPECT_EQ(transitionViews(s.from), (std::vector<ViewPtr>{s.from, a, a1, sealed, stack, hiddenPlain}));
}

TEST(HeroContext, RegistersCountedViewsAndPairsByTheLastNamesake) {
    Screens s;
    auto first = s.add(s.from, {0, 0, 50, 50}, "card");
    // Shares its id with the view before it. The later one takes the id over, so the first ends up
    // with no partner.
    auto second = s.add(s.from, {0, 100, 50, 50}, "card");
    auto plain = s.add(s.from, {0, 200, 50, 50}, "plain");
    // The container is 400 wide, so a view at x = 500 lies outside it and is not registered,
    // despite its modifier. The forced view in the same place is, because of forceAnimate.
    auto offscreen = s.add(s.from, {500, 0, 50, 50}, "away", HeroModifiers{HeroModifier::fade()});
    auto forced = s.add(s.from, {500, 0, 50, 50}, "forced", HeroModifiers{HeroModifier::forceAnimate()});
    auto target = s.add(s.to, {0, 0, 100, 100}, "card");
    s.collect();

    EXPECT_EQ(s.context.pairedView(target), second);
    EXPECT_EQ(s.context.pairedView(second), target);
    EXPECT_FALSE(s.context.pairedView(first));
    EXPECT_EQ(s.context.sourceView("plain"), plain);
    EXPECT_FALSE(s.context[plain]) << "a view without modifiers has no state";
    EXPECT_FALSE(s.context.sourceView("away"));
    EXPECT_FALSE(s.context[offscreen]);
    EXPECT_EQ(s.context.sourceView("forced"), forced);
    EXPECT_TRUE(s.context[forced]);
    EXPECT_FALSE(s.context.pairedView(plain));
}

TEST(HeroContext, HidingKeepsTheFirstAlphaAndEffectViewsOnlyHide) {
    Screens s;
    auto view = s.add(s.from, {0, 0, 10, 10});
    view->setAlpha(0.6);
    s.context.hide(view);
    // The second call finds the alpha already at 0. If it stored that value, unhide() would leave
    // the view invisible instead of returning it to 0.6.
    s.context.hide(view);
    EXPECT_EQ(view->alpha(), 0);
    s.context.unhide(view);
    EXPECT_FLOAT_EQ(view->alpha(), 0.6);

    auto blur = ui::UIVisualEffectView::make(ui::UIBlurEffect::make(ui::UIBlurEffect::Style::regular));
    blur->setAlpha(0.8);
    s.from->addSubview(blur);
    // An effect view is hidden through its hidden flag and its alpha stays at 0.8. The alpha noted
    // for it is 1 all the same, so that entry does not tell its real alpha.
    s.context.hide(blur);
    EXPECT_TRUE(blur->isHidden());
    EXPECT_FLOAT_EQ(blur->alpha(), 0.8);
    EXPECT_EQ(s.context.viewAlphas().at(blur), 1);
    s.context.unhideAllViews();
    EXPECT_FALSE(blur->isHidden());
    EXPECT_TRUE(s.context.viewAlphas().empty());
}

TEST(HeroContext, ViewsMovedWithoutSnapshotGoBackToTheirPlaces) {
    Screens s;
    std::vector<ViewPtr> row;
    for (int i = 0; i < 4; ++i)
        row.push_back(s.add(s.from, {0, 10.0 * i, 10, 10}, std::nullopt,
                            HeroModifiers{HeroModifier::useNoSnapshot(), HeroModifier::fade()}));
    s.collect();
    // Each view is its own snapshot here, so it is moved into the container, first from index 2
    // and then from index 0. That leaves rows 1 and 3 behind. Putting index 2 back first would
    // give 1, 3, 2; going back in reverse order gives 0, 1, 3 and then 0, 1, 2, 3.
    s.context.snapshotView(row[2], false);
    s.context.snapshotView(row[0], false);
    EXPECT_EQ(row[2]->superview(), s.container);
    EXPECT_EQ(row[0]->superview(), s.container);
    EXPECT_EQ(row[0]->alpha(), 1) << "a view that is its own snapshot is not hidden";
    s.context.clean();
    // Runs after the views are home again. They served as snapshots themselves, so this call must
    // not take them out of their screen.
    s.context.removeAllSnapshotViews();
    EXPECT_EQ(s.from->subviews(), row);
}

TEST(HeroContext, SnapshotsCarryTheLookWhileTheCaptureIsSquareOpaqueAndShadowless) {
    for (bool displayShadow : {true, false}) {
        Screens s;
        HeroModifiers modifiers{HeroModifier::fade(), HeroModifier::useNormalSnapshot()};
        // Built by hand to switch the flag in the target state directly; the modifier runs when
        // the states are worked out in collect().
        if (!displayShadow)
            modifiers.push_back(
                HeroModifier::make([](HeroTargetState& state) { state.displayShadow = false; }));
        auto view = s.add(s.from, {20, 30, 60, 60}, std::nullopt, modifiers);
        view->setBackgroundColor(ui::UIColor(1, 0, 0, 1));
        view->layer()->setCornerRadius(12);
        view->setAlpha(0.5);
        view->layer()->setShadowOpacity(0.7f);
        view->layer()->setShadowRadius(4);
        s.collect();

        auto snapshot = s.context.snapshotView(view, false);
        // The second call differs in its flag and still gets the existing snapshot, so the flag
        // has no effect once a snapshot is there.
        EXPECT_EQ(s.context.snapshotView(view, true), snapshot) << "made once";
        EXPECT_EQ(snapshot->superview(), s.container);
        EXPECT_EQ(snapshot->frame(), (ui::CGRect{20, 30, 60, 60}));
        EXPECT_EQ(snapshot->layer()->cornerRadius(), 12);
        EXPECT_FLOAT_EQ(snapshot->layer()->opacity(), 0.5f);
        EXPECT_FLOAT_EQ(snapshot->layer()->shadowOpacity(), displayShadow ? 0.7f : 0.f);
        EXPECT_EQ(view->alpha(), 0);
        // The original must have its rounding and shadow back after the capture, even though the
        // image was taken without them. Only its alpha stays at 0, until it is unhidden.
        EXPECT_EQ(view->layer()->cornerRadius(), 12);
        EXPECT_FLOAT_EQ(view->layer()->shadowOpacity(), 0.7f);

        auto wrapper = std::dynamic_pointer_cast<SnapshotWrapperView>(snapshot);
        ASSERT_TRUE(wrapper);
        EXPECT_EQ(wrapper->contentView()->frame(), wrapper->bounds()) << "the capture fills its wrapper";
        auto image = wrapper->contentView()->layer()->contents();
        ASSERT_TRUE(image);
        // With the radius of 12 applied, the corner pixel would be cut away, and with the view's
        // alpha of 0.5 it would be half transparent. Full alpha shows that neither got into the
        // image; the snapshot's layer carries them instead, and applying them twice would change
        // the look.
        auto corner = image->pixel(0, 0);
        EXPECT_EQ(corner.alpha, 1) << "captured without its rounding or transparency";
        EXPECT_GT(corner.red, 0.9);
        s.context.unhideAllViews();
        EXPECT_FLOAT_EQ(view->alpha(), 0.5);
    }
}

TEST(HeroContext, LocalSnapshotsNestInTheirAncestorsAndGlobalOnesInTheContainer) {
    Screens s;
    auto card = s.add(s.from, {50, 100, 200, 200}, std::nullopt, HeroModifiers{HeroModifier::fade()});
    auto local = s.add(card, {10, 20, 30, 30}, std::nullopt, HeroModifiers{HeroModifier::fade()});
    auto global = s.add(card, {10, 60, 30, 30}, std::nullopt,
                        HeroModifiers{HeroModifier::fade(), HeroModifier::useGlobalCoordinateSpace()});
    s.collect();
    // The card goes first, so that its snapshot already exists when the local child looks for an
    // ancestor to nest in.
    auto cardSnapshot = s.context.snapshotView(card, false);
    auto localSnapshot = s.context.snapshotView(local, false);
    auto globalSnapshot = s.context.snapshotView(global, false);
    EXPECT_EQ(localSnapshot->superview(), cardSnapshot);
    EXPECT_EQ(localSnapshot->frame(), (ui::CGRect{10, 20, 30, 30}));
    EXPECT_EQ(globalSnapshot->superview(), s.container);
    // Measured in the container: the card's origin (50, 100) plus the child's (10, 60) gives (60,
    // 160). The local one keeps its frame, since its parent's snapshot stands in for the card.
    EXPECT_EQ(globalSnapshot->frame(), (ui::CGRect{60, 160, 30, 30}));

    s.context.unhideAllViews();
    s.context.removeAllSnapshotViews();
    EXPECT_EQ(s.container->subviews(), (std::vector<ViewPtr>{s.to, s.from})) << "no snapshot stays on screen";
    EXPECT_EQ(card->alpha(), 1);
    EXPECT_EQ(local->alpha(), 1);
}

TEST(HeroContext, ImageViewsWithoutVisibleSubviewsAreRebuiltFromTheirImage) {
    Screens s;
    ui::UIImage image = ui::UIGraphicsImageRenderer(ui::CGSize{8, 8}).image([](auto& context) {
        context.cgContext().setFillColor(ui::CGColor{0, 0, 1, 1});
        context.fill({0, 0, 8, 8});
    });
    auto bare = ui::UIImageView::make(std::optional(image));
    bare->setFrame({0, 0, 40, 40});
    auto badged = ui::UIImageView::make(std::optional(image));
    badged->setFrame({0, 50, 40, 40});
    // The visible badge is not part of the image, so rebuilding this view from its image alone
    // would lose it. It has to be captured like any other view.
    s.add(badged, {0, 0, 5, 5});
    for (const auto& view : {bare, badged}) {
        hero(*view).setModifiers(HeroModifiers{HeroModifier::fade()});
        s.from->addSubview(view);
    }
    s.collect();
    auto rebuilt = s.context.snapshotView(bare, false);
    // The rebuilt snapshot is a view holding a single new image view, not the original moved over.
    ASSERT_EQ(rebuilt->subviews().size(), 1u);
    auto copy = std::dynamic_pointer_cast<ui::UIImageView>(rebuilt->subviews().front());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->image(), bare->image());
    EXPECT_TRUE(std::dynamic_pointer_cast<SnapshotWrapperView>(s.context.snapshotView(badged, false)));
}

// The shadow of an opaque rounded layer while it animates: its outline casts it only when what
// is below it stays inside the outline, as at rest. The animated look is a copy without
// sublayers, so what is below it is read from the layer itself.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "LayerTreePixels.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

constexpr CGFloat scale = 2;
constexpr CGFloat side = 100;

Pixels render(CALayer& root) { return paintedPixels(root, side, scale); }

// Where the card's one sublayer lies: none, well inside its outline, or over a corner and past it.
enum class Child { none, inside, pastACorner };

// A white root with a rounded blue card casting a hard shadow 10 points down.
struct ShadowedCard {
    std::shared_ptr<CALayer> root = CALayer::make();
    std::shared_ptr<CALayer> card = CALayer::make();

    ShadowedCard(Child child, CGPoint position) {
        withoutActions([&] {
            root->setFrame({0, 0, side, side});
            root->setBackgroundColor(UIColor::white().cgColor());
            card->setBounds({0, 0, 30, 30});
            card->setPosition(position);
            card->setCornerRadius(8);
            card->setBackgroundColor(UIColor::blue().cgColor());
            card->setShadowColor(UIColor::black().cgColor());
            card->setShadowOpacity(1);
            card->setShadowRadius(0);
            card->setShadowOffset({0, 10});
            if (child != Child::none) {
                auto badge = CALayer::make();
                badge->setFrame(child == Child::inside ? CGRect{10, 10, 10, 10} : CGRect{-10, -10, 15, 15});
                badge->setBackgroundColor(UIColor::red().cgColor());
                card->addSublayer(badge);
            }
            root->addSublayer(card);
        });
    }
};

TEST(AnimatedShadow, AMovingCardCastsTheShadowTheStillCardThereCastsAndAsBeforeAtRest) {
    for (const Child child : {Child::none, Child::inside, Child::pastACorner}) {
        SCOPED_TRACE(int(child));
        testsupport::ManualTime time;
        ShadowedCard moving(child, {70, 70});
        auto move = CABasicAnimation::make("position");
        move->fromValue = CGPoint{30, 30};
        move->toValue = CGPoint{70, 70};
        move->duration = 1;
        move->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::linear);
        moving.card->add(move, "move");
        time.run(500ms);
        // Half way, at whole pixels: the shadow of what the card draws, its sublayer included.
        ShadowedCard there(child, {50, 50});
        EXPECT_TRUE(render(*moving.root) == render(*there.root)) << "mid-move";

        time.run(600ms);
        ASSERT_FALSE(moving.card->hasAnimations());
        ShadowedCard rest(child, {70, 70});
        EXPECT_TRUE(render(*moving.root) == render(*rest.root)) << "at rest, byte for byte as before";
    }
}

}  // namespace
}  // namespace ui

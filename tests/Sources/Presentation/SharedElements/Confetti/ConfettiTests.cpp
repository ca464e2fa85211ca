/*
 * Plays confetti emissions on a clock moved by hand and looks at the emitter layers, their cells
 * and their particles. Each emission has an emitter layer of its own in the view, and the layer is
 * gone once the emission has ended and its callback has run. The tests therefore follow emissions
 * by counting layers and callbacks between steps of time.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Confetti/ConfettiView.hpp"
#include "ui/CAEmitterLayer.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Content = ConfettiView::Content;

struct ConfettiFixture : kittest::KitFixture {
    std::shared_ptr<ConfettiView> confetti = ConfettiView::make();
    ConfettiFixture() {
        root()->addSubview(confetti);
        settle();
    }
    // Other sublayers are skipped; the result keeps sublayer order and holds each layer alive
    // while the caller keeps it.
    std::vector<std::shared_ptr<ui::CAEmitterLayer>> emitters() const {
        std::vector<std::shared_ptr<ui::CAEmitterLayer>> found;
        for (const auto& sublayer : confetti->layer()->sublayers())
            if (auto emitter = std::dynamic_pointer_cast<ui::CAEmitterLayer>(sublayer))
                found.push_back(emitter);
        return found;
    }
};

TEST(ConfettiTest, TheOverlayFillsItsSuperviewAndTakesNoTouches) {
    ConfettiFixture f;
    EXPECT_EQ(f.confetti->frame(), f.root()->bounds());
    EXPECT_FALSE(f.confetti->isUserInteractionEnabled);
}

TEST(ConfettiTest, AnEmissionEndsAfterItsDurationAndTheFade) {
    ConfettiFixture f;
    std::vector<bool> done;
    // An empty content list still gets an emitter and a callback. The end lies between 2.9 s and
    // 3.1 s: 2 s of emission plus about 1 s of fade.
    f.confetti->emit({}, 2, [&](bool finished) { done.push_back(finished); });
    ASSERT_EQ(f.emitters().size(), 1u);
    f.time.run(2900ms);
    EXPECT_TRUE(done.empty());
    f.time.run(200ms);
    EXPECT_EQ(done, (std::vector<bool>{true}));
    EXPECT_TRUE(f.emitters().empty());
}

TEST(ConfettiTest, OverlappingEmissionsEndOnTheirOwnAndAnEndlessOneNever) {
    ConfettiFixture f;
    std::vector<std::string> done;
    f.confetti->emit({Content::shape(Content::Shape::circle, ui::UIColor::red())}, 1,
                     [&](bool) { done.push_back("short"); });
    f.confetti->emit({Content::shape(Content::Shape::square, ui::UIColor::blue())}, 3,
                     [&](bool) { done.push_back("long"); });
    f.confetti->emit({Content::text("✨", 20)}, std::numeric_limits<double>::infinity(),
                     [&](bool) { done.push_back("endless"); });
    // With about a second of fade, the short one ends near 2 s and the long one near 4 s, so 2.5 s
    // lies between the two ends and 4.5 s after both.
    f.time.run(2500ms);
    EXPECT_EQ(done, (std::vector<std::string>{"short"}));
    EXPECT_EQ(f.emitters().size(), 2u);
    f.time.run(2s);
    EXPECT_EQ(done, (std::vector<std::string>{"short", "long"}));
    f.time.run(20s);
    ASSERT_EQ(f.emitters().size(), 1u);
    EXPECT_FALSE(f.emitters()[0]->particles().empty());
}

TEST(ConfettiTest, ParticlesAreTheSameOnEveryRun) {
    // Each run builds its own fixture and view, so nothing in them carries over from one run to
    // the next.
    auto run = [] {
        ConfettiFixture f;
        f.confetti->emit({Content::shape(Content::Shape::triangle, ui::UIColor::green())}, 4);
        f.time.run(1s);
        auto particles = f.emitters().at(0)->particles();
        std::vector<ui::CGPoint> places;
        // Every particle is sampled at the same age, one second, whenever it was born.
        for (const auto& particle : particles) places.push_back(particle.position(particle.birth + 1));
        return places;
    };
    const auto first = run();
    // The birth rate eases in from 50 a second towards none over the first two seconds.
    EXPECT_GT(first.size(), 20u);
    EXPECT_LT(first.size(), 50u);
    EXPECT_EQ(first, run());
    for (const auto& place : first) EXPECT_GT(place.y, 0);  // they fall
}

TEST(ConfettiTest, CellsTakeTheirPicturesAndTints) {
    ConfettiFixture f;
    auto picture = ui::UIImage::systemName("heart.fill");
    ASSERT_TRUE(picture);
    f.confetti->emit({Content::text("🎉", 40), Content::image(*picture),
                      Content::shape(Content::Shape::circle, ui::UIColor::red())},
                     5);
    const auto& cells = f.emitters().at(0)->emitterCells();
    ASSERT_EQ(cells.size(), 3u);
    // Text and pictures keep their own colours, so their cells carry no tint; a shape is coloured
    // by its cell.
    EXPECT_FALSE(cells[0].color);
    EXPECT_GT(cells[0].contents->width() / cells[0].contentsScale, 30);
    EXPECT_FALSE(cells[1].color);
    EXPECT_EQ(cells[2].color, ui::UIColor::red().cgColor());
    // Pixel width divided by scale gives points, so the check holds at any scale.
    EXPECT_EQ(cells[2].contents->width() / cells[2].contentsScale, 12);
    EXPECT_EQ(cells[2].velocity, 500);
}

}  // namespace
}  // namespace zova

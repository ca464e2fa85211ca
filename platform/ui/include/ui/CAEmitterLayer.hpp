#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/CADisplayLink.hpp"
#include "ui/CALayer.hpp"
#include "ui/CGImage.hpp"

namespace ui {

// One kind of particle an emitter makes: how many a second, how long they live, how fast and
// in which directions they fly, how they spin and how large they are, and what they show.
struct CAEmitterCell {
    float birthRate = 0;
    float lifetime = 0;
    CGFloat velocity = 0;
    CGFloat velocityRange = 0;
    // The direction particles leave in (radians in the layer's plane, 0 along +x, π/2 along +y
    // on a y-down screen) and the spread around it.
    CGFloat emissionLongitude = 0;
    CGFloat emissionRange = 0;
    CGFloat spin = 0;
    CGFloat spinRange = 0;
    CGFloat scale = 1;
    CGFloat scaleRange = 0;
    std::optional<CGImage> contents;
    // Multiplies the contents: a white image takes this colour.
    std::optional<CGColor> color;
    // The size of the contents in points (their pixel size over this, 1 when none).
    CGFloat contentsScale = 1;
};

enum class CAEmitterLayerShape { point, line, rectangle };
enum class CAEmitterLayerMode { points, outline, surface };

// A layer that emits particles from a point, a line or a rectangle and draws them above its
// background. Particles are simulated on the shared clock's frame tick (one step per frame,
// 60 a second), with a seeded generator, so a run is exactly repeatable: the same cells, seed
// and clock give the same particles. `birthRate` multiplies every cell's rate and animates
// (key "birthRate"). The layer runs while it has a superlayer and something to emit or show.
class CAEmitterLayer : public CALayer {
public:
    struct Particle {
        std::size_t cell = 0;
        double birth = 0;
        CGPoint origin;
        CGPoint velocity;  // points per second
        CGFloat spin = 0;  // radians per second
        CGFloat scale = 1;
        // Where it is, and how far it has turned, at `time`.
        CGPoint position(double time) const;
        CGFloat angle(double time) const { return spin * static_cast<CGFloat>(time - birth); }
    };

    CAEmitterLayer() = default;
    CAEmitterLayer(const CAEmitterLayer&) = default;
    static std::shared_ptr<CAEmitterLayer> make() { return std::make_shared<CAEmitterLayer>(); }
    std::shared_ptr<CALayer> copyLayer() const override { return std::make_shared<CAEmitterLayer>(*this); }

    const std::vector<CAEmitterCell>& emitterCells() const { return cells_; }
    void setEmitterCells(std::vector<CAEmitterCell> cells);
    float birthRate() const { return birthRate_; }
    void setBirthRate(float rate) { setProperty(birthRate_, rate, "birthRate"); }
    CGPoint emitterPosition = {};
    CGSize emitterSize = {};
    CAEmitterLayerShape emitterShape = CAEmitterLayerShape::point;
    CAEmitterLayerMode emitterMode = CAEmitterLayerMode::points;
    std::uint32_t seed = 0;

    // The particles alive now (the presentation copy draws the same list).
    const std::vector<Particle>& particles() const { return particles_; }
    // One step of the simulation to `time` (media time); the frame tick calls it.
    void advance(double time);

protected:
    void drawOwnContent(CGContext& context) const override;
    std::optional<CAAnimationValue> ownValue(std::string_view key) const override;
    bool setOwnValue(const CAAnimationValue& value, std::string_view key) override;

private:
    std::vector<CAEmitterCell> cells_;
    float birthRate_ = 1;
    std::vector<Particle> particles_;
    std::vector<double> owed_;  // births due per cell, carried between steps
    std::optional<double> lastTime_;
    std::uint64_t state_ = 0;
    // The frame tick of the model layer; a copy (the presentation layer) has none.
    struct Ticker {
        std::shared_ptr<CADisplayLink> link;
        Ticker() = default;
        Ticker(const Ticker&) {}
        Ticker& operator=(const Ticker&) = delete;
        ~Ticker() {
            if (link) link->invalidate();
        }
    };
    Ticker ticker_;

    void startTicking();
    double random();  // 0…1, from the seeded generator
    CGFloat spread(CGFloat range);
    Particle spawn(std::size_t cell, double time);
    CGPoint birthPlace();
};

}  // namespace ui

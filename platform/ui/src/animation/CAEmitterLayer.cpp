/*
 * Emits image particles and draws them. A display link calls advance, which drops the particles
 * past their lifetime, spawns those each cell owes for the time gone by and asks for a redraw.
 * drawOwnContent then places each particle by its age at the last advance. The random numbers come
 * from a seeded generator, so the same seed, settings and tick times give the same particles.
 */
#include "ui/CAEmitterLayer.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"

namespace ui {

// Computed afresh from the birth state, so no error builds up over the frames.
CGPoint CAEmitterLayer::Particle::position(double time) const {
    const auto age = static_cast<CGFloat>(time - birth);
    return {origin.x + velocity.x * age, origin.y + velocity.y * age};
}

void CAEmitterLayer::setEmitterCells(std::vector<CAEmitterCell> cells) {
    cells_ = std::move(cells);
    owed_.assign(cells_.size(), 0);
    // Particles refer to their cell by index, so old ones must go when the cells are replaced.
    // owed_ has one entry per cell for the same reason.
    particles_.clear();
    // With no last time the next advance counts a step of 0, so the new cells do not start with a
    // burst.
    lastTime_.reset();
    state_ = seed;
    startTicking();
    setNeedsDisplay();
}

void CAEmitterLayer::startTicking() {
    // One valid link is enough. An invalidated one, as advance leaves behind, is replaced.
    if (ticker_.link && ticker_.link->isValid()) return;
    // The run loop holds the link and the link holds this closure; a strong pointer here would
    // keep the layer alive as long as the link runs.
    std::weak_ptr<CAEmitterLayer> weak = std::static_pointer_cast<CAEmitterLayer>(shared_from_this());
    ticker_.link = CADisplayLink::make([weak](CADisplayLink& link) {
        if (auto layer = weak.lock()) layer->advance(link.timestamp());
    });
    ticker_.link->addToMainRunLoop();
}

double CAEmitterLayer::random() {
    // SplitMix64: small, fast and the same on every machine.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The upper 53 bits fill a double's precision, giving a number from 0 up to but not including
    // 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

CGFloat CAEmitterLayer::spread(CGFloat range) { return static_cast<CGFloat>((random() * 2 - 1)) * range; }

CGPoint CAEmitterLayer::birthPlace() {
    switch (emitterShape) {
        case CAEmitterLayerShape::point:
            return emitterPosition;
        case CAEmitterLayerShape::line:
            // spread reaches to both sides, so half the width covers the full emitter.
            return {emitterPosition.x + spread(emitterSize.width / 2), emitterPosition.y};
        case CAEmitterLayerShape::rectangle:
            return {emitterPosition.x + spread(emitterSize.width / 2),
                    emitterPosition.y + spread(emitterSize.height / 2)};
    }
    return emitterPosition;
}

CAEmitterLayer::Particle CAEmitterLayer::spawn(std::size_t index, double time) {
    const CAEmitterCell& cell = cells_[index];
    Particle particle;
    particle.cell = index;
    particle.birth = time;
    particle.origin = birthPlace();
    const CGFloat speed = cell.velocity + spread(cell.velocityRange);
    const CGFloat direction = cell.emissionLongitude + spread(cell.emissionRange);
    particle.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    particle.spin = cell.spin + spread(cell.spinRange);
    // A wide scale range could go below zero, which would mirror the image.
    particle.scale = std::max<CGFloat>(0, cell.scale + spread(cell.scaleRange));
    return particle;
}

void CAEmitterLayer::advance(double time) {
    const double step = lastTime_ ? std::max(0.0, time - *lastTime_) : 0;
    lastTime_ = time;
    // The rate multiplier as it shows now (animated or not).
    auto shown = presentation();
    const float rate = shown ? static_cast<const CAEmitterLayer&>(*shown).birthRate_ : birthRate_;
    std::erase_if(particles_, [&](const Particle& p) { return time - p.birth >= cells_[p.cell].lifetime; });
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Fractions are carried over: 30 particles a second at a step of 1/60 s add 0.5, so one
        // appears every second tick.
        owed_[i] += static_cast<double>(cells_[i].birthRate) * rate * step;
        for (; owed_[i] >= 1; owed_[i] -= 1) particles_.push_back(spawn(i, time));
    }
    setNeedsDisplay();
    // Nothing left to emit or show once the layer has left its tree: stop the ticks.
    // (The link is only invalidated here: it is the one calling.)
    if (!superlayer() && particles_.empty() && ticker_.link) ticker_.link->invalidate();
}

void CAEmitterLayer::drawOwnContent(CGContext& context) const {
    const double now = lastTime_.value_or(0);
    for (const Particle& particle : particles_) {
        const CAEmitterCell& cell = cells_[particle.cell];
        if (!cell.contents) continue;
        const CGFloat w = static_cast<CGFloat>(cell.contents->width()) / cell.contentsScale;
        const CGFloat h = static_cast<CGFloat>(cell.contents->height()) / cell.contentsScale;
        auto saved = context.savedGState();
        const CGPoint at = particle.position(now);
        context.translateBy(at.x, at.y);
        context.rotate(particle.angle(now));
        context.scaleBy(particle.scale, particle.scale);
        // Centred on the origin, so the particle turns and scales about its own middle.
        const CGRect box{-w / 2, -h / 2, w, h};
        if (cell.color) {
            // With a colour the image serves as a mask through which the box is filled.
            context.clip(box, *cell.contents);
            context.setFillColor(*cell.color);
            context.fill(box);
        } else {
            context.draw(*cell.contents, box);
        }
    }
}

std::optional<CAAnimationValue> CAEmitterLayer::ownValue(std::string_view key) const {
    if (key == "birthRate") return static_cast<CGFloat>(birthRate_);
    return CALayer::ownValue(key);
}

bool CAEmitterLayer::setOwnValue(const CAAnimationValue& value, std::string_view key) {
    if (key == "birthRate") {
        if (auto* number = std::get_if<CGFloat>(&value)) birthRate_ = static_cast<float>(*number);
        return true;
    }
    return CALayer::setOwnValue(value, key);
}

}  // namespace ui

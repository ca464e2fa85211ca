/*
 * Prepares the fonts and then the symbols, one piece a step, with each step scheduling the next
 * until nothing remains.
 */
#include "Presentation/AppShell/Flow/Launch/FirstUseWarmUp.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

std::shared_ptr<FirstUseWarmUp> FirstUseWarmUp::make(Dependencies dependencies) {
    return std::shared_ptr<FirstUseWarmUp>(new FirstUseWarmUp(std::move(dependencies)));
}

void FirstUseWarmUp::start() {
    if (started_) return;
    started_ = true;
    scheduleStep(startDelay);
}

void FirstUseWarmUp::scheduleStep(foundation::Duration delay) {
    if (remaining() == 0) return;
    foundation::DispatchQueue::main()->asyncAfter(delay, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->step();
    });
}

void FirstUseWarmUp::step() {
    if (fontsLeft() > 0) {
        // The index moves on before the callback is checked, so a missing prepareFont still uses
        // up its piece and the chain of steps comes to an end.
        const auto& font = dependencies_.fonts[fontsDone_++];
        if (dependencies_.prepareFont) dependencies_.prepareFont(font);
    } else if (symbolsLeft() > 0) {
        const auto& symbol = dependencies_.symbols[symbolsDone_++];
        if (dependencies_.prepareSymbol) dependencies_.prepareSymbol(symbol);
    }
    // After the last piece this schedules nothing, because remaining() is then 0.
    scheduleStep(stepSpacing);
}

}  // namespace zova

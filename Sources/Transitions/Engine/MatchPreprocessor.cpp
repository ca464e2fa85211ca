#include "Transitions/Engine/BasePreprocessor.hpp"
#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {

bool fullyOpaque(const ui::UIView& view) { return view.isOpaque && view.alpha() >= 1; }

// The view on top of the pair disappears into the one below; the one below fades too only when
// the pair is not fully opaque and neither view must stay unfaded, and otherwise keeps its own
// opacity (the top one then drops its shadow when the lower one shows an unclipped shadow).
void decideFading(HeroTargetState& topState, const ui::UIView& bottom, HeroTargetState& bottomState,
                  bool bottomFades) {
    topState.opacity = 0.f;
    if (bottomFades) {
        bottomState.opacity = 0.f;
        return;
    }
    bottomState.opacity.reset();
    if (bottomState.displayShadow && !bottom.layer()->masksToBounds()) topState.displayShadow = false;
}

}  // namespace

void MatchPreprocessor::process(const Views& /*fromViews*/, const Views& toViews) {
    auto* context = this->context();
    if (!context) return;
    for (const auto& destination : toViews) {
        auto id = zova::hero(*destination).id();
        if (!id) continue;
        auto source = context->sourceView(*id);
        if (!source) continue;
        HeroTargetState dState = (*context)[destination].value_or(HeroTargetState{});
        HeroTargetState sState = (*context)[source].value_or(HeroTargetState{});
        sState.spring = dState.spring;
        sState.delay = dState.delay;
        sState.duration = dState.duration;
        sState.timingFunction = dState.timingFunction;
        sState.arc = dState.arc;
        sState.source = *id;
        dState.source = *id;
        const bool notOpaque = !fullyOpaque(*source) || !fullyOpaque(*destination);
        const bool lowerFades = notOpaque && !sState.nonFade && !dState.nonFade;
        if (context->insertToViewFirst)  // source on top
            decideFading(sState, *destination, dState, lowerFades);
        else
            decideFading(dState, *source, sState, lowerFades);
        context->setState(destination, std::move(dState));
        context->setState(source, std::move(sState));
    }
}

}  // namespace zova

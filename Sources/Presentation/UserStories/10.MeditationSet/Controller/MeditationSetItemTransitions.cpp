/*
 * Builds the fade and the conditional shrink, and attaches both to a view.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetItemTransitions.hpp"

#include "Transitions/Engine/HeroViewExtension.hpp"

namespace zova {

bool MeditationSetItemTransitions::isOwnScreenComingOrGoing(const HeroConditionalContext& context) {
    // Presenting, the incoming screen matches (true, true); dismissing, the outgoing one does
    // (false, false). The other screen has unequal values.
    return context.isAppearing == context.isPresenting();
}

HeroModifiers MeditationSetItemTransitions::modifiers() {
    return {HeroModifier::fade(), HeroModifier::when(&MeditationSetItemTransitions::isOwnScreenComingOrGoing,
                                                     {HeroModifier::scale(sunkenScale, sunkenScale, 1)})};
}

void MeditationSetItemTransitions::attach(ui::UIView& view) { hero(view).setModifiers(modifiers()); }

}  // namespace zova

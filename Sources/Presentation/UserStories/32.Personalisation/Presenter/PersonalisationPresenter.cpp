/*
 * Runs a timed show that builds the cards and then walks a progress bar through four phases. The
 * state is the hub: setState either stores cards and reloads the screen or starts a phase, and
 * each phase's last animation callback asks next for the following one. The screen's animation
 * completions drive the sequence, so no timer is kept here. Callbacks hold the presenter weakly,
 * and a released presenter or screen ends the walk. viewDidLoad has to deliver the cards before
 * startPersonalisation can lead to a phase.
 */
#include "Presentation/UserStories/32.Personalisation/Presenter/PersonalisationPresenter.hpp"

#include <algorithm>
#include <random>

#include "Core/Constants/StringLocalization.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

PersonalisationPresenter::Phase PersonalisationPresenter::phase(State state) {
    switch (state) {
        case State::analysing:
            return {"onboarding_personalisation_analysingPhase", 0.0F, 0.15F, 16.666666666666668};
        case State::searching:
            return {"onboarding_personalisation_searchingPhase", 0.15F, 0.45F, 8.333333333333332};
        case State::diversifying:
            return {"onboarding_personalisation_diversifyingPhase", 0.45F, 0.79F, 7.352941176470588};
        case State::personalisation:
            return {"onboarding_personalisation_personalisationPhase", 0.79F, 1.0F, 11.904761904761907};
        case State::none:
        case State::data:
            break;
    }
    return {"", 0, 0, 0};
}

std::shared_ptr<PersonalisationPresenter> PersonalisationPresenter::make(Dependencies dependencies) {
    // The engine sits behind a shared pointer so that copies of the function advance one sequence
    // instead of repeating the same numbers.
    if (!dependencies.random)
        dependencies.random = [engine = std::make_shared<std::mt19937_64>(std::random_device{}())](
                                  double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(*engine);
        };
    return std::make_shared<PersonalisationPresenter>(std::move(dependencies));
}

PersonalisationPresenter::PersonalisationPresenter(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

void PersonalisationPresenter::viewDidLoad() {
    if (dependencies_.logShown) dependencies_.logShown();
    foundation::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        // The block runs on a later turn of the main queue, when the state may already have moved
        // on; cards are then not built over it.
        if (!self || self->state_ != State::none) return;
        auto sections = self->dependencies_.dataSourceFactory
                            ? self->dependencies_.dataSourceFactory->makeSections()
                            : std::vector<PersonalisationDataSourceFactory::Section>{};
        self->setState(State::data, std::move(sections));
    });
}

void PersonalisationPresenter::setState(State state,
                                        std::vector<PersonalisationDataSourceFactory::Section> sections) {
    // Repeating a phase is ignored, so its animations are not started twice. Repeated data passes
    // only when the sections differ.
    if (state == state_ && (state != State::data || sections == sections_)) return;
    state_ = state;
    if (state == State::none) return;
    if (state == State::data) {
        // State and sections are both stored before the reload, so a screen that reads them back
        // during it sees the new cards.
        sections_ = std::move(sections);
        if (auto screen = view.lock()) screen->reloadCards();
        return;
    }
    runPhase(state);
}

void PersonalisationPresenter::startPersonalisation() {
    auto screen = view.lock();
    if (!screen) return;
    screen->startCardsMovement();
    screen->animateAppearance([weak = weak_from_this()] {
        // Only from the built cards: before them, or with a phase running, nothing starts.
        if (auto self = weak.lock(); self && self->state_ == State::data) self->setState(State::analysing);
    });
}

float PersonalisationPresenter::drawStop(float from, float to) const {
    for (;;) {
        // Narrowing to float can round a draw just under the top up to the top itself, which would
        // leave no second leg, so such a draw is repeated. The max keeps the result from falling
        // below the phase's start.
        const auto stop = static_cast<float>(dependencies_.random(from, to));
        if (stop < to) return std::max(stop, from);
    }
}

void PersonalisationPresenter::runPhase(State state) {
    auto screen = view.lock();
    if (!screen) return;
    const auto values = phase(state);
    screen->setProgressTitle(localized(values.captionKey));
    const float stop = drawStop(values.from, values.to);
    const double pause = dependencies_.random(0, maximumPause);
    // Time for the first leg at the phase's even pace. In analysing, a stop at 0.06 gives 0.06 ×
    // 16.67 = 1 second, leaving 1.5 for the second leg. As `first` is also passed as the wait
    // before that leg, a pause of 0.2 makes the phase last 1 + 1 + 0.2 + 1.5 = 3.7 seconds.
    const double first = (stop - values.from) * values.factor;
    std::weak_ptr<PersonalisationPresenter> weak = weak_from_this();
    screen->animateProgress(stop, first, 0, [weak, state, first, pause, to = values.to] {
        auto self = weak.lock();
        auto screen = self ? self->view.lock() : nullptr;
        if (!screen) return;
        screen->continueProgress(first, phaseBarSeconds - first, pause, to, [weak, state] {
            if (auto self = weak.lock()) self->next(state);
        });
    });
}

void PersonalisationPresenter::next(State phase) {
    switch (phase) {
        case State::analysing:
        case State::searching:
        case State::diversifying:
            // Relies on the phases being declared in playing order in State. The comparison drops
            // a completion from a phase that is no longer the current one.
            if (state_ == phase) setState(static_cast<State>(static_cast<int>(phase) + 1));
            return;
        case State::personalisation:
            return finish();
        case State::none:
        case State::data:
            return;
    }
}

void PersonalisationPresenter::finish() {
    auto screen = view.lock();
    if (!screen) return;
    screen->animateDisappearance([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        if (auto listener = self->delegate.lock()) listener->personalisationDidFinish();
        // The screen is locked anew here, after the fade and the delegate's call, since it may
        // have gone in the meantime.
        if (auto screen = self->view.lock()) screen->setCardsMovementForbidden(true);
    });
}

}  // namespace zova

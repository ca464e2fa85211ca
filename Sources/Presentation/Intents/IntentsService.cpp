/*
 * Turns a request for one kind of content into an opened card. A request first passes the
 * onboarding and window checks, then either waits for the first data update or goes to the main
 * queue. There a card is picked, a course or sound set is replaced by its first item, navigation
 * is restored and the card is offered to the selected screens. The mood check-in skips the wait
 * for data. Queued closures hold the service weakly, so a request ends quietly once the service is
 * gone.
 */
#include "Presentation/Intents/IntentsService.hpp"

#include <random>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

using AppDomain::Card;

// Use this instead of the constructor: registering as a delegate takes a shared_ptr to the
// service, which doesn't exist until construction is over. The later calls to shared_from_this()
// need that ownership too.
std::shared_ptr<IntentsService> IntentsService::make(Dependencies dependencies) {
    auto service = std::make_shared<IntentsService>(std::move(dependencies));
    if (service->dependencies_.userAccountUpdater)
        service->dependencies_.userAccountUpdater->addDelegate(service);
    return service;
}

// Missing settings count as onboarding not done, so requests are dropped.
bool IntentsService::onboardingDone() const {
    return dependencies_.userSettings && dependencies_.userSettings->doneOnboarding();
}

void IntentsService::play(SessionType sessionType) {
    if (!onboardingDone()) return;
    auto window = dependencies_.keyWindow ? dependencies_.keyWindow() : nullptr;
    if (!window) return;
    if (!isReady_) {
        // Waiting for the catalogue: the latest request replaces any earlier one.
        pendingIntent_ = sessionType;
        // Held weakly: if the window is gone by the time the data arrives, the request is dropped
        // with it.
        pendingWindow_ = window;
        return;
    }
    scheduleOpening(sessionType);
}

void IntentsService::appDataSourceDidUpdate(const std::optional<foundation::Error>&) {
    // Only the first update matters; from then on play() schedules directly and nothing is left
    // pending.
    if (isReady_) return;
    isReady_ = true;
    // Taken out and cleared in one step, so the stored request can't be opened twice.
    const auto pending = std::exchange(pendingIntent_, std::nullopt);
    const auto window = std::exchange(pendingWindow_, {}).lock();
    if (pending && window) scheduleOpening(*pending);
}

void IntentsService::startMoodCheckIn() {
    if (!onboardingDone()) return;
    if (!dependencies_.keyWindow || !dependencies_.keyWindow()) return;
    if (!dependencies_.whenChildCoordinatorExists) return;
    // The callback may wait a long time for the coordinator, and must not keep the service alive
    // meanwhile.
    std::weak_ptr<IntentsService> weak = shared_from_this();
    dependencies_.whenChildCoordinatorExists([weak] {
        foundation::DispatchQueue::main()->async([weak] {
            auto self = weak.lock();
            if (!self || !self->dependencies_.navigationService) return;
            self->dependencies_.navigationService->openMoodTracker(MetricsFrom::shortcut);
        });
    });
}

// Defers the work to a later turn of the main queue, so play() returns before any navigation
// starts.
void IntentsService::scheduleOpening(SessionType sessionType) {
    std::weak_ptr<IntentsService> weak = shared_from_this();
    foundation::DispatchQueue::main()->async([weak, sessionType] {
        if (auto self = weak.lock()) self->open(sessionType);
    });
}

void IntentsService::open(SessionType sessionType) {
    // Picked now and not in play(), so a request that had to wait sees the store as it is at
    // opening time.
    auto card = cardToOpen(sessionType);
    auto navigation = dependencies_.navigationService;
    if (!card || !navigation) return;
    std::weak_ptr<IntentsService> weak = shared_from_this();
    // The card is chosen once and carried along, so a random pick stays the same for every screen
    // it is offered to.
    foundation::DispatchQueue::main()->async([weak, navigation, card = std::move(*card)] {
        navigation->restoreNavigation([weak, navigation, card] {
            auto self = weak.lock();
            if (!self || !self->dependencies_.openCard) return;
            for (const auto& screen : navigation->selectedScreens()) {
                // The loop goes on to the next screen only while openCard returns true.
                if (!self->dependencies_.openCard(card, MetricsFrom::shortcut, screen)) break;
            }
        });
    });
}

std::optional<Card> IntentsService::cardToOpen(SessionType sessionType) const {
    auto card = pick(sessionType);
    if (!card) return std::nullopt;
    return resolveContainer(*card);
}

std::optional<Card> IntentsService::pick(SessionType sessionType) const {
    const auto& store = *dependencies_.contentStore;
    // The index comes from an injected function, so it is checked before use: with 5 cards, 0 to 4
    // are accepted and 5 gives nullopt. An empty list returns before anything is drawn.
    auto drawn = [this](std::vector<Card> cards) -> std::optional<Card> {
        if (cards.empty() || !dependencies_.drawIndex) return std::nullopt;
        const auto index = dependencies_.drawIndex(cards.size());
        if (index >= cards.size()) return std::nullopt;
        return std::move(cards[index]);
    };
    switch (sessionType) {
        case SessionType::meditation:
            return store.dailyPracticeCard();
        case SessionType::sleepStory:
            return drawn(store.bedtimeStoryCards());
        case SessionType::soundscape:
            return drawn(store.soundCards());
        case SessionType::whiteNoise:
            return store.fixedCard();
    }
    return std::nullopt;
}

// Goes down one level only: the first item's card is returned without being resolved again. A card
// with no content, or with an empty item list, is returned unchanged.
std::optional<Card> IntentsService::resolveContainer(const Card& card) const {
    const auto& store = *dependencies_.contentStore;
    if (!card.content) return card;
    if (const auto* items = card.content->courseItems(); items && !items->empty()) {
        const auto& first = items->front();
        if (const auto* session = first.asSession())
            return store.card(session->itemLongId, session->itemLegacyId);
        if (const auto* article = first.asArticle()) return store.card(article->itemLongId, std::nullopt);
        return store.card(std::nullopt, std::nullopt);
    }
    if (const auto* items = card.content->soundSetItems(); items && !items->empty()) {
        const auto& first = items->front();
        return store.card(first.itemLongId, first.itemLegacyId);
    }
    return card;
}

std::size_t systemRandomIndex(std::size_t count) {
    // Without this check, count - 1 would wrap round to the largest std::size_t. The caller still
    // has to treat 0 as no valid index for an empty list.
    if (count == 0) return 0;
    // One device per thread, because a shared std::random_device may not be called from several
    // threads at once without locking.
    static thread_local std::random_device source;
    // Both bounds are inclusive, hence count - 1: a count of 5 gives 0 to 4.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(source);
}

}  // namespace zova

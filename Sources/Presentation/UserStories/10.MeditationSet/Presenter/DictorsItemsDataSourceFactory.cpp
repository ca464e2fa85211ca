/*
 * Turns an item's recordings into narrator cards, and the picker's events into requests to its
 * output. Card positions and event indices both refer to the list that dictors derives afresh on
 * each call, so they agree as long as both sides are given the same item. handle screens an event
 * and passes it to one handler, while recentType_ carries the previous event over and decides how
 * the next one counts. An initial or scrolling event has to come first, since taps and scroll ends
 * have no effect while recentType_ is empty.
 */
#include "Presentation/UserStories/10.MeditationSet/Presenter/DictorsItemsDataSourceFactory.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

using Kind = DictorsItemsDataSourceFactory::DictorChosenType::Kind;

// The music state outweighs the kind: even a regular item gets no picker in it.
bool offersPicker(PlayerState state, const MeditationKind& kind) {
    if (state == PlayerState::music) return false;
    const auto which = kind.kindCase();
    return which == MeditationKind::Case::regular || which == MeditationKind::Case::sleepStory ||
           which == MeditationKind::Case::tutorial;
}

// Identity is the documentId alone, and a recording without a narrator matches nobody.
bool sameNarrator(const std::optional<AppDomain::Person>& lhs, const AppDomain::Person& rhs) {
    return lhs && lhs->documentId == rhs.documentId;
}

// The narrator's first recording at least as long as the current one, else its first.
std::optional<PlayerAudio> chosenRecording(const PlayerItem& item, const AppDomain::Person& narrator,
                                           const PlayerAudio& current) {
    std::optional<PlayerAudio> first;
    for (const auto& audio : item.audios) {
        if (!sameNarrator(audio.mentor, narrator)) continue;
        if (!first) first = audio;
        // The item's order decides, not the closest length: recordings of 5, 12 and 20 against a
        // current 10 give 12, while 5 and 8 run to the end and give 5.
        if (audio.length >= current.length) return audio;
    }
    return first;
}

}  // namespace

std::vector<AppDomain::Person> DictorsItemsDataSourceFactory::dictors(const PlayerItem& item) {
    std::vector<AppDomain::Person> narrators;
    for (const auto& audio : item.audios) {
        if (!audio.mentor) continue;
        const bool listed = std::any_of(
            narrators.begin(), narrators.end(),
            [&](const AppDomain::Person& person) { return person.documentId == audio.mentor->documentId; });
        if (!listed) narrators.push_back(*audio.mentor);
    }
    return narrators;
}

std::vector<DictorsItemsDataSourceFactory::SectionData> DictorsItemsDataSourceFactory::makeSections(
    PlayerState state, const PlayerItem& item) const {
    // No picker means no section at all, whereas an eligible item without narrators still yields
    // one section with no cards.
    if (!offersPicker(state, item.kind)) return {};
    const auto narrators = dictors(item);
    SectionData section;
    for (const auto& narrator : narrators) {
        // A lone narrator gets a border only with a non-empty description; from two narrators on,
        // each card has one.
        const bool bordered =
            narrators.size() >= 2 || (narrator.description && !narrator.description->empty());
        section.items.push_back({.dictor = narrator, .bordered = bordered, .mode = Mode::wrapped});
    }
    return {section};
}

std::optional<std::size_t> DictorsItemsDataSourceFactory::handle(
    const DictorChosenType& event, const PlayerItem& item, const std::optional<PlayerAudio>& currentAudio) {
    if (event.kind == Kind::initial) return handleInitial(item, currentAudio);
    if (event.kind == Kind::scrollInProcess) {
        handleScrollInProcess(event, item);
        return std::nullopt;
    }
    // handleTap dereferences the current mentor unchecked, so this test has to stay ahead of it.
    if (!currentAudio || !currentAudio->mentor) return std::nullopt;
    const auto narrators = dictors(item);
    if (event.index >= narrators.size()) return std::nullopt;
    const auto chosen = chosenRecording(item, narrators[event.index], *currentAudio);
    if (!chosen) return std::nullopt;
    if (event.kind == Kind::tap) return handleTap(event, *chosen, *currentAudio);
    handleEndOfScrolling(event, narrators[event.index], *chosen, currentAudio);
    return std::nullopt;
}

std::optional<std::size_t> DictorsItemsDataSourceFactory::handleInitial(
    const PlayerItem& item, const std::optional<PlayerAudio>& currentAudio) {
    if (!currentAudio || !currentAudio->mentor) return std::nullopt;
    const auto narrators = dictors(item);
    for (std::size_t index = 0; index < narrators.size(); ++index) {
        if (narrators[index].documentId != currentAudio->mentor->documentId) continue;
        // Set even when no listener is alive, which lets later taps through. If the current
        // narrator is not in the item, the earlier value stays.
        recentType_ = DictorChosenType::initial();
        if (auto listener = output.lock()) {
            listener->scrollToActiveDictor(index);
            listener->showDictorName(currentAudio->mentor->name);
        }
        return index;
    }
    return std::nullopt;
}

void DictorsItemsDataSourceFactory::handleScrollInProcess(const DictorChosenType& event,
                                                          const PlayerItem& item) {
    impact_ = std::make_shared<ui::UISelectionFeedbackGenerator>();
    impact_->prepare();
    const auto narrators = dictors(item);
    if (event.index >= narrators.size()) return;
    recentType_ = event;
    const auto& name = narrators[event.index].name;
    // The tick is tied to a change of the name on show, so further scroll events over the same
    // card stay silent, as does an event without a name.
    if (event.shownName && *event.shownName != name) {
        impact_->selectionChanged();
        if (auto listener = output.lock()) listener->showDictorName(name);
    }
}

std::optional<std::size_t> DictorsItemsDataSourceFactory::handleTap(const DictorChosenType& event,
                                                                    const PlayerAudio& chosen,
                                                                    const PlayerAudio& current) {
    if (!recentType_) return std::nullopt;
    // A tap on another narrator only moves the picker; the recording is switched from
    // handleEndOfScrolling.
    if (!sameNarrator(chosen.mentor, *current.mentor)) {
        recentType_ = event;
        if (auto listener = output.lock()) listener->scrollToActiveDictor(event.index);
        return event.index;
    }
    if (chosen == current && recentType_->kind != Kind::scrollInProcess) {
        recentType_ = event;
        if (auto listener = output.lock()) listener->didTapActiveDictor(chosen);
    }
    return std::nullopt;
}

void DictorsItemsDataSourceFactory::handleEndOfScrolling(const DictorChosenType& event,
                                                         const AppDomain::Person& narrator,
                                                         const PlayerAudio& chosen,
                                                         const std::optional<PlayerAudio>& current) {
    if (!recentType_) return;
    const auto last = recentType_->kind;
    recentType_ = event;
    // The scroll requested below can itself finish with another scrollDidEndAnimation. Stopping at
    // the second one in a row keeps the two from setting each other off endlessly.
    if (last == Kind::tap || last == Kind::scrollDidEndAnimation) return;
    auto listener = output.lock();
    if (event.kind == Kind::scrollDidEndAnimation && listener) listener->scrollToActiveDictor(event.index);
    impact_.reset();
    // Coming to rest on the narrator already playing leaves the session's recording alone.
    if (current && current->mentor && sameNarrator(chosen.mentor, *current->mentor)) return;
    if (listener) listener->showDictorName(narrator.name);
    std::weak_ptr<DictorsItemsDataSourceFactory> weak = weak_from_this();
    // The choice runs on a later turn of the main queue, so it holds its own copy of the recording
    // and is dropped if this object or the output has gone by then.
    foundation::DispatchQueue::main()->async([weak, chosen] {
        auto self = weak.lock();
        if (!self) return;
        if (auto target = self->output.lock()) target->chooseDictorAudio(chosen);
    });
}

}  // namespace zova

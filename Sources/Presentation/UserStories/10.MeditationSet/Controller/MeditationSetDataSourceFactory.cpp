/*
 * Builds the set screen's content in one synchronous pass: makeSections picks the order, and the
 * append helpers each add at most one section to a shared Build. A helper that adds a display
 * section adds a raw section with the same number of rows in the same step, so one index path is
 * valid in both lists. Two members outlive a build, the id of the last card and the flag for its
 * order; together they detect the switch to sessions first.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetDataSourceFactory.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetSectionLayout.hpp"
#include "Services/ContentItems/CardDerivations.hpp"

namespace zova {
namespace {

using Kind = MeditationSetSectionData::Kind;
using KindCase = MeditationKind::Case;

// A missing kind matches no case, so callers may pass an item's or card's kind unchecked.
bool isAny(const std::optional<MeditationKind>& kind, std::initializer_list<KindCase> cases) {
    if (!kind) return false;
    for (auto entry : cases)
        if (kind->kindCase() == entry) return true;
    return false;
}

// Sessions of a course and sounds of a sound set; a course's articles are no sessions.
bool isSession(const SetItem& item) { return item.itemCase() != SetItem::Case::courseArticle; }

bool hasSetContent(const AppDomain::Card& card) {
    return card.content && (card.content->kind() == AppDomain::Content::Kind::course ||
                            card.content->kind() == AppDomain::Content::Kind::soundSet);
}

// No title means the list section is shown without a heading, which is the result for breathing
// sets and for cards whose kind is missing.
std::optional<std::string> listTitle(const std::optional<MeditationKind>& kind) {
    if (isAny(kind, {KindCase::music, KindCase::soundscape})) return localized("set_tracksSectionTitle");
    if (!kind || kind->kindCase() == KindCase::breathing) return std::nullopt;
    return localized("set_meditationSetProgrammeSection");
}

}  // namespace

MeditationSetDataSourceFactory::MeditationSetDataSourceFactory(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

// Without a store everything counts as not listened, so an ordered set then opens only its first
// row.
bool MeditationSetDataSourceFactory::isListened(const SetItem& item) const {
    return dependencies_.listenedContentStore &&
           dependencies_.listenedContentStore->isListened(item.longLegacyId());
}

void MeditationSetDataSourceFactory::makeSections(const AppDomain::Card& card, Theme theme,
                                                  const Completion& completion) {
    Build build;
    bool reset = false;
    const auto items = AppDomain::setItems(card);
    // Three outcomes: no value when the card is no course or sound set or has no session (no
    // button is added), otherwise whether the first session was listened.
    std::optional<bool> firstListened;
    if (hasSetContent(card)) {
        for (const auto& item : items) {
            if (!isSession(item)) continue;
            firstListened = isListened(item);
            break;
        }
    }
    if (firstListened) appendPlaySessions(build, card, *firstListened);
    // The kind is taken from the very first item. A listened music set therefore keeps its
    // description on top, although its button already says continue.
    const bool sessionsFirst =
        firstListened.value_or(false) && !items.empty() &&
        isAny(items.front().kind(), {KindCase::regular, KindCase::tutorial, KindCase::soundscapeMeditation});
    if (sessionsFirst) {
        // Read before the flag is cleared in the next step. Example: card A built unlistened sets
        // the flag; after its first session is listened the next build gives reset = true, and the
        // one after that gives false because the flag is down. Another card's id also gives false.
        reset = dynamicallyAdjustedContainerChangedSet_ && currentDataID_ == card.documentId;
        dynamicallyAdjustedContainerChangedSet_ = false;
        appendSetList(build, card, items, theme);
        appendDescription(build, card, theme);
        appendDictors(build, card, items, theme);
    } else {
        // A set that is listened but not of a sessions-first kind leaves the flag as it was.
        if (!firstListened.value_or(false)) dynamicallyAdjustedContainerChangedSet_ = true;
        appendDescription(build, card, theme);
        appendDictors(build, card, items, theme);
        appendSetList(build, card, items, theme);
    }
    // Stored only now, because the reset check above needs the id of the previous build.
    currentDataID_ = card.documentId;
    if (completion) completion(std::move(build.sections), std::move(build.raw), reset);
}

void MeditationSetDataSourceFactory::appendPlaySessions(Build& build, const AppDomain::Card& card,
                                                        bool listened) const {
    PlaySessionsSetListView::ConfigurationModel model;
    model.title = card.title;
    model.subtitle = card.subtitle;
    model.imageURL = foundation::URL::make(card.cover.url);
    model.state = listened ? PlaySessionsSetListView::PlaySessionState::continue_
                           : PlaySessionsSetListView::PlaySessionState::start;
    model.isEnabled = !card.comingSoon;
    // The callback holds its own weak copy of output, taken at build time. So output has to be set
    // before makeSections, and a tap after the presenter is gone does nothing.
    model.onButtonTap = [output = output] {
        if (auto presenter = output.lock()) presenter->playSessionsTapped();
    };
    build.sections.push_back({.kind = Kind::playSession,
                              .title = std::nullopt,
                              .description = std::nullopt,
                              .items = {{model}},
                              .layout = std::make_shared<MeditationSetButtonItemLayout>(1)});
    // The button's model fills the raw slot to keep both lists aligned; being neither a person nor
    // a set item, it makes didSelectItem stop without action.
    build.raw.push_back({.items = {model}});
}

// Rows have to be built in list order with the same `unlocked` variable, since each row reads what
// the earlier ones left in it and may lock those that follow.
MeditationListCellModel MeditationSetDataSourceFactory::row(const SetItem& item, std::size_t index,
                                                            std::size_t count, const AppDomain::Card& card,
                                                            Theme theme, bool& unlocked) const {
    MeditationListCellModel model;
    model.title = item.title();
    // A duration of zero leaves the row without a subtitle.
    if (const auto minutes = item.duration(); minutes != 0)
        model.subtitle = localized("base_meditationLength", minutes);
    model.favourite =
        dependencies_.favoritesStore && dependencies_.favoritesStore->isFavorite(item.longLegacyId());
    // Numbers shown start at 1: of three items, index 2 becomes number 3 and is the last.
    model.number = static_cast<std::int64_t>(index + 1);
    model.isLast = index + 1 == count;
    model.ordered = card.ordered;
    model.theme = theme;
    const bool listened = isListened(item);
    // A card that is not out yet shows its rows as disabled and not listened, whatever the store
    // says.
    if (card.comingSoon) {
        model.isEnabled = false;
        model.listened = false;
        model.availabilityStatus = MeditationAvailability::notAvailable;
    } else {
        model.isEnabled = true;
        model.listened = listened;
        // This row's status is fixed before `unlocked` can change, so the first row not listened
        // stays playable itself. In an ordered set listened as yes, no, yes, rows 1 and 2 are
        // available and row 3 is notAvailableBought, although it was listened.
        model.availabilityStatus =
            unlocked ? MeditationAvailability::available : MeditationAvailability::notAvailableBought;
    }
    // In an ordered set every row after the first one not listened waits for it.
    if (!listened && card.ordered) unlocked = false;
    // The item is captured by value, so the callback doesn't depend on the list it was built from.
    // The impact runs first, even when the presenter no longer exists.
    model.onFavouriteTap = [output = output, item, impact = dependencies_.impact](
                               MeditationListView& view, const MeditationListCellModel& tapped) {
        if (impact) impact();
        if (auto presenter = output.lock()) presenter->favouriteTapped(item, view, tapped);
    };
    return model;
}

void MeditationSetDataSourceFactory::appendSetList(Build& build, const AppDomain::Card& card,
                                                   const std::vector<SetItem>& items, Theme theme) const {
    if (items.empty()) return;
    SectionData section{.kind = Kind::setList,
                        .title = listTitle(AppDomain::meditationKind(card)),
                        .description = std::nullopt,
                        .items = {},
                        .layout = std::make_shared<MeditationSetListItemLayout>(items.size())};
    RawSectionData raw;
    // Starts open, so the first row of a set that is out can always be played.
    bool unlocked = true;
    for (std::size_t index = 0; index < items.size(); ++index) {
        section.items.push_back({row(items[index], index, items.size(), card, theme, unlocked)});
        // Same index as the row just added; didSelectItem reads the item here and its availability
        // from the row.
        raw.items.emplace_back(items[index]);
    }
    build.sections.push_back(std::move(section));
    build.raw.push_back(std::move(raw));
}

void MeditationSetDataSourceFactory::appendDescription(Build& build, const AppDomain::Card& card,
                                                       Theme theme) const {
    if (!card.description || card.description->empty()) return;
    // A description that only repeats the subtitle is left out.
    if (card.subtitle && *card.subtitle == *card.description) return;
    const auto kind = AppDomain::meditationKind(card);
    std::optional<std::string> title;
    // Breathing sets and cards of unknown kind still get the section, just without a heading.
    if (kind && kind->kindCase() != KindCase::breathing) title = localized("set_aboutMeditationSetSection");
    SetDescriptionListView::ConfigurationModel model{*card.description, std::nullopt, std::nullopt, theme};
    build.sections.push_back({.kind = Kind::setDescription,
                              .title = std::move(title),
                              .description = std::nullopt,
                              .items = {{model}},
                              .layout = std::make_shared<MeditationSetListItemLayout>(1)});
    build.raw.push_back({.items = {card}});
}

void MeditationSetDataSourceFactory::appendDictors(Build& build, const AppDomain::Card& card,
                                                   const std::vector<SetItem>& items, Theme theme) const {
    // The empty check has to come first, as front() on an empty vector is undefined. The first
    // item's kind decides for the whole set.
    if (items.empty() || !dependencies_.person ||
        !isAny(items.front().kind(),
               {KindCase::regular, KindCase::sleepStory, KindCase::tutorial, KindCase::soundscapeMeditation}))
        return;
    // The layout needs the row count, which is known only after the lookups below, so it stays
    // null until then.
    SectionData section{.kind = Kind::dictors,
                        .title = std::nullopt,
                        .description = std::nullopt,
                        .items = {},
                        .layout = nullptr};
    RawSectionData raw;
    for (const auto& id : AppDomain::narratorDocumentIds(card)) {
        auto person = dependencies_.person(id);
        // An id the lookup can't resolve is skipped in both lists: three ids with one unknown give
        // two rows and a layout for two.
        if (!person) continue;
        // The model takes its values from the person before the person is moved into the raw row.
        DictorDescriptionListView::ConfigurationModel model{foundation::URL::make(person->avatar.url),
                                                            person->name, localized("set_courseAuthor"),
                                                            person->subtitle.value_or(""), theme};
        section.items.push_back({std::move(model)});
        raw.items.emplace_back(std::move(*person));
    }
    // With no person found nothing is added, so a section with a null layout never leaves this
    // method.
    if (section.items.empty()) return;
    section.layout = std::make_shared<MeditationSetListItemLayout>(section.items.size());
    build.sections.push_back(std::move(section));
    build.raw.push_back(std::move(raw));
}

}  // namespace zova

/*
 * Derives a card's texts and badges on demand from the tracked card, its context and the stores.
 * The getters cache nothing: they read the tracked fields, gather the inputs, and leave the choice
 * of status and novelty badge to `CardBadgeRules`. A missing store is replaced by a neutral
 * answer, so a model with partial dependencies still works.
 */
#include "Presentation/SharedElements/Cards/CardViewModel.hpp"

#include "Presentation/SharedElements/Cards/CardBadgeRules.hpp"
#include "Services/ContentItems/RemoteConfigValues.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"

namespace zova {

// Each field is built with `registrar_`, which must therefore stay declared before them in the
// class, since members are constructed in declaration order.
CardViewModel::CardViewModel(AppDomain::Card card_, CardContext context_, OpenCard onOpenCard_,
                             Dependencies dependencies)
    : card{registrar_, "card", std::move(card_)},
      context{registrar_, "context", std::move(context_)},
      contentStore{registrar_, "contentStore", std::move(dependencies.contentStore)},
      dailySessionStore{registrar_, "dailySessionStore", std::move(dependencies.dailySessionStore)},
      listenedContentStore{registrar_, "listenedContentStore", std::move(dependencies.listenedContentStore)},
      newContentStore{registrar_, "newContentStore", std::move(dependencies.newContentStore)},
      onOpenCard{registrar_, "onOpenCard", std::move(onOpenCard_)} {}

void CardViewModel::openCard(std::shared_ptr<CardExpandInfo> expandInfo) const {
    // A copy: the owner may replace the handler or drop this model from inside it.
    const auto handler = onOpenCard.get();
    if (handler) handler(card.get(), std::move(expandInfo));
}

// Only the first recording's narrator counts, and the name comes from the content store by
// document id. Any missing link on the way gives nullopt.
std::optional<std::string> CardViewModel::narratorSubtitle() const {
    const auto& shown = card.get();
    if (context.get().pageKey != AppDomain::PageKey::sleep || !shown.content ||
        shown.content->kind() != AppDomain::Content::Kind::bedtimeStory)
        return std::nullopt;
    const auto* recordings = shown.content->recordings();
    // The order matters: `front()` may only be called once the list is known to be non-empty.
    if (!recordings || recordings->empty() || !recordings->front().narrator) return std::nullopt;
    const auto& store = contentStore.get();
    if (!store) return std::nullopt;
    auto person = store->person(recordings->front().narrator->documentId);
    if (!person) return std::nullopt;
    return person->name;
}

std::optional<std::string> CardViewModel::subtitle() const {
    const auto& shown = card.get();
    if (shown.comingSoon) return std::nullopt;
    if (auto narrator = narratorSubtitle()) return narrator;
    // An empty subtitle counts as none, so the caller gets nullopt and not a blank line.
    if (shown.subtitle && !shown.subtitle->empty()) return shown.subtitle;
    return std::nullopt;
}

std::optional<CardStatusModel> CardViewModel::statusModel() const {
    // Held by value and captured below, so the callback owns the store it counts with and needs
    // nothing from this model.
    const auto listened = listenedContentStore.get();
    // Only the exact text "true" hides articles; any other value leaves them counted.
    const bool hideArticles =
        RemoteConfigValues::stringValue(RemoteConfigValues::articlesHideCourseKey) == "true";
    return CardBadgeRules::statusModel(
        card.get(),
        [listened](const std::vector<AppDomain::CourseItem>& items) -> std::int64_t {
            return listened ? listened->listenedCount(items) : 0;
        },
        hideArticles ? CardBadgeRules::CourseArticles::hidden : CardBadgeRules::CourseArticles::counted);
}

std::optional<CardNoveltyStatus> CardViewModel::noveltyStatus() const {
    const auto& store = newContentStore.get();
    // Without a store the card counts as not new, yet the rules still run with the section's
    // special flag and the current time.
    const auto novelty = store ? store->noveltyType(card.get().documentId) : NewContentType::notNew;
    return CardBadgeRules::noveltyStatus(card.get(), context.get().sectionSpecial, novelty,
                                         foundation::Date::now());
}

}  // namespace zova

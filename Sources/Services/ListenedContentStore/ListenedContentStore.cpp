/*
 * Answers whether items were listened to by looking them up in two observed id lists. Each getter
 * reports its key to the registrar before handing out its list, and the setters assign under the
 * same keys. The counting methods reach the lists through isListened, so asking for a count
 * registers those reads too.
 */
#include "Services/ListenedContentStore/ListenedContentStore.hpp"

#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {

const std::vector<std::string>& ListenedContentStore::listenedItemLongIds() const {
    registrar_.access(longIdsKey);
    return longIds_;
}

const std::vector<std::int64_t>& ListenedContentStore::listenedItemLegacyIds() const {
    registrar_.access(legacyIdsKey);
    return legacyIds_;
}

void ListenedContentStore::setListenedItemLongIds(std::vector<std::string> ids) {
    assignObserved(registrar_, longIdsKey, longIds_, std::move(ids));
}

void ListenedContentStore::setListenedItemLegacyIds(std::vector<std::int64_t> ids) {
    assignObserved(registrar_, legacyIdsKey, legacyIds_, std::move(ids));
}

bool ListenedContentStore::isListened(const std::optional<LongLegacyItemId>& item) const {
    // Both getters run as arguments before isListed is entered, so both keys are recorded even
    // when the long id alone would match. An absent item stops earlier and records neither.
    return item && isListed(*item, listenedItemLongIds(), listenedItemLegacyIds());
}

std::int64_t ListenedContentStore::listenedCount(const std::vector<AppDomain::CourseItem>& items) const {
    std::int64_t count = 0;
    for (const auto& item : items) {
        if (const auto* session = item.asSession()) {
            count += isListened(LongLegacyItemId{session->itemLongId, session->itemLegacyId}) ? 1 : 0;
        } else if (const auto* article = item.asArticle()) {
            // An article is looked up with a long id alone, so the legacy list cannot match it.
            count += isListened(LongLegacyItemId{article->itemLongId, std::nullopt}) ? 1 : 0;
        }
    }
    return count;
}

bool ListenedContentStore::isEveryItemListened(const AppDomain::Card& setCard) const {
    const auto items = setItems(setCard);
    std::size_t listened = 0;
    for (const auto& item : items) listened += isListened(item.longLegacyId()) ? 1 : 0;
    return listened == items.size();
}

}  // namespace zova

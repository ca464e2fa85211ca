/*
 * Keeps four observed collections and derives from them how new a card is. Getters register the
 * read with the registrar; setters go through assignObserved, and the presented and seen maps are
 * then also written to the settings. A change of the new list or the seen map ends in
 * updateNotSeenCount, which sends the size of notSeenNewIds to the subject. Code that writes new_
 * or seen_ directly has to make that call itself, as markSeen does.
 */
#include "Services/ContentStore/NewContentStore.hpp"

#include <algorithm>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentStore/ObservedValue.hpp"

namespace zova {
namespace {

// An id stored with false counts as unmarked, just like a missing one.
bool marked(const std::map<std::string, bool>& ids, const std::string& documentId) {
    auto found = ids.find(documentId);
    return found != ids.end() && found->second;
}

}  // namespace

// settings_ is declared before the two maps, so it is already set when they are read from it. new_
// is still empty here, so the first count sent is 0.
NewContentStore::NewContentStore(std::shared_ptr<UserSettings> settings)
    : settings_(std::move(settings)),
      presented_(settings_->presentedMaterialDocumentIds.wrappedValue()),
      seen_(settings_->seenMaterialDocumentIds.wrappedValue()) {
    updateNotSeenCount();
}

const std::vector<std::string>& NewContentStore::lastMaterialDocumentIds() const {
    registrar_.access(lastKey);
    return last_;
}

void NewContentStore::setLastMaterialDocumentIds(std::vector<std::string> ids) {
    assignObserved(registrar_, lastKey, last_, std::move(ids));
}

const std::vector<std::string>& NewContentStore::newMaterialDocumentIds() const {
    registrar_.access(newKey);
    return new_;
}

void NewContentStore::setNewMaterialDocumentIds(std::vector<std::string> ids) {
    assignObserved(registrar_, newKey, new_, std::move(ids));
    updateNotSeenCount();
}

const std::map<std::string, bool>& NewContentStore::presentedMaterialDocumentIds() const {
    registrar_.access(presentedKey);
    return presented_;
}

void NewContentStore::setPresentedMaterialDocumentIds(std::map<std::string, bool> ids) {
    assignObserved(registrar_, presentedKey, presented_, std::move(ids));
    // Written even when nothing changed, and from the member, because ids has been moved from.
    settings_->presentedMaterialDocumentIds.setWrappedValue(presented_);
}

const std::map<std::string, bool>& NewContentStore::seenMaterialDocumentIds() const {
    registrar_.access(seenKey);
    return seen_;
}

void NewContentStore::setSeenMaterialDocumentIds(std::map<std::string, bool> ids) {
    assignObserved(registrar_, seenKey, seen_, std::move(ids));
    settings_->seenMaterialDocumentIds.setWrappedValue(seen_);
    updateNotSeenCount();
}

void NewContentStore::markPresented(const AppDomain::Card& card) {
    if (marked(presented_, card.documentId)) return;
    // Edited as a copy: changing presented_ in place would make the setter compare equal maps and
    // tell no observer.
    auto ids = presented_;
    ids[card.documentId] = true;
    setPresentedMaterialDocumentIds(std::move(ids));
}

void NewContentStore::markSeen(const AppDomain::Card& card) {
    auto ids = seen_;
    ids[card.documentId] = true;
    // Told even when it was seen already, as every mark is.
    registrar_.withMutation(seenKey, [&] { seen_ = std::move(ids); });
    settings_->seenMaterialDocumentIds.setWrappedValue(seen_);
    updateNotSeenCount();
}

// The order of the checks decides: an id in both lists is newForUser until it is seen, then
// topOfLastPublished. A seen id that is only in the new list is notNew.
NewContentType NewContentStore::noveltyType(const std::string& documentId) const {
    const auto& fresh = newMaterialDocumentIds();
    if (std::find(fresh.begin(), fresh.end(), documentId) != fresh.end() &&
        !marked(seenMaterialDocumentIds(), documentId)) {
        return NewContentType::newForUser;
    }
    const auto& last = lastMaterialDocumentIds();
    if (std::find(last.begin(), last.end(), documentId) != last.end())
        return NewContentType::topOfLastPublished;
    return NewContentType::notNew;
}

std::vector<std::string> NewContentStore::notPresentedNewIds() const {
    std::vector<std::string> ids;
    for (const auto& id : newMaterialDocumentIds()) {
        if (!marked(presentedMaterialDocumentIds(), id)) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> NewContentStore::notSeenNewIds() const {
    std::vector<std::string> ids;
    // Reads the fields, not the getters, so unlike notPresentedNewIds it registers no access.
    for (const auto& id : new_) {
        if (!marked(seen_, id)) ids.push_back(id);
    }
    return ids;
}

void NewContentStore::updateNotSeenCount() {
    notSeenCount_.send(static_cast<std::int64_t>(notSeenNewIds().size()));
}

}  // namespace zova

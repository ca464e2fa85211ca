#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/PropertyKey.hpp"

namespace zova {

namespace AppDomain {
struct Card;
}
class UserSettings;

// How new a card is for this user.
enum class NewContentType { newForUser, topOfLastPublished, notNew };

// The cards new since the first-online moment and the five latest (both recomputed on every
// catalogue load), and, kept across restarts, the cards already presented (shown in the
// new-content carousel or announced) and already seen (opened or played). Observable; main
// thread. `numberOfNotSeenNewCards` follows every change of the new or the seen cards.
class NewContentStore {
public:
    static constexpr reactive::PropertyKey lastKey{"lastMaterialDocumentIds"};
    static constexpr reactive::PropertyKey newKey{"newMaterialDocumentIds"};
    static constexpr reactive::PropertyKey presentedKey{"presentedMaterialDocumentIds"};
    static constexpr reactive::PropertyKey seenKey{"seenMaterialDocumentIds"};

    explicit NewContentStore(std::shared_ptr<UserSettings> settings);

    reactive::CurrentValueSubject<std::int64_t>& numberOfNotSeenNewCards() { return notSeenCount_; }

    const std::vector<std::string>& lastMaterialDocumentIds() const;
    void setLastMaterialDocumentIds(std::vector<std::string> ids);
    const std::vector<std::string>& newMaterialDocumentIds() const;
    void setNewMaterialDocumentIds(std::vector<std::string> ids);
    const std::map<std::string, bool>& presentedMaterialDocumentIds() const;
    void setPresentedMaterialDocumentIds(std::map<std::string, bool> ids);
    const std::map<std::string, bool>& seenMaterialDocumentIds() const;
    void setSeenMaterialDocumentIds(std::map<std::string, bool> ids);

    void markPresented(const AppDomain::Card& card);
    void markSeen(const AppDomain::Card& card);
    NewContentType noveltyType(const std::string& documentId) const;
    std::vector<std::string> notPresentedNewIds() const;
    std::vector<std::string> notSeenNewIds() const;

private:
    void updateNotSeenCount();

    std::shared_ptr<UserSettings> settings_;
    reactive::ObservationRegistrar registrar_;
    reactive::CurrentValueSubject<std::int64_t> notSeenCount_{0};
    std::vector<std::string> last_;
    std::vector<std::string> new_;
    std::map<std::string, bool> presented_;
    std::map<std::string, bool> seen_;
};

template <>
struct LocatorEntry<NewContentStore> {
    static constexpr std::string_view name = "NewContentStore";
};

}  // namespace zova

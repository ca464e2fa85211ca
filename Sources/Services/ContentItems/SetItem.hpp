#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentItems/PlayerAudio.hpp"
#include "Services/ContentStore/LongLegacyItemId.hpp"
#include "Services/ContentStore/MeditationKind.hpp"
#include "foundation/URL.hpp"

namespace zova {

class PlayableContent;

// One entry of a set card (a session or article of a course, or a sound of a sound set) with
// the set card itself. Entries of one set share one copy of the card. Its list identity is the
// entry's own `id`; equality needs the same case, equal set cards and equal entries.
class SetItem {
public:
    enum class Case { courseSession = 0, courseArticle = 1, soundSetItem = 2 };

    static SetItem courseSession(std::shared_ptr<const AppDomain::Card> setCard,
                                 AppDomain::CourseSession item);
    static SetItem courseArticle(std::shared_ptr<const AppDomain::Card> setCard,
                                 AppDomain::CourseArticle item);
    static SetItem soundSetItem(std::shared_ptr<const AppDomain::Card> setCard, AppDomain::SoundSetItem item);

    Case itemCase() const { return static_cast<Case>(item_.index()); }
    const AppDomain::Card& setCard() const { return *setCard_; }
    const AppDomain::CourseSession* asCourseSession() const {
        return std::get_if<AppDomain::CourseSession>(&item_);
    }
    const AppDomain::CourseArticle* asCourseArticle() const {
        return std::get_if<AppDomain::CourseArticle>(&item_);
    }
    const AppDomain::SoundSetItem* asSoundSetItem() const {
        return std::get_if<AppDomain::SoundSetItem>(&item_);
    }

    std::int64_t id() const;
    LongLegacyItemId longLegacyId() const;
    const std::string& title() const;
    // session, article or music.
    AppDomain::CardType contentType() const;
    // A course session's special kind when it names one, else the set card's kind.
    std::optional<MeditationKind> kind() const;
    // Whole minutes: the first recording's, the article's or the sound's; 0 when absent.
    std::int64_t duration() const;
    // One per recording (narrators from the content store), one for a sound, none for an article.
    std::vector<PlayerAudio> audios() const;
    // The audio addresses that parse, in order.
    std::vector<foundation::URL> mediaURLs() const;
    // A player item, or an article reader item for a course article.
    PlayableContent playableContent() const;

    friend bool operator==(const SetItem& lhs, const SetItem& rhs) {
        return lhs.item_ == rhs.item_ && *lhs.setCard_ == *rhs.setCard_;
    }

private:
    using Item = std::variant<AppDomain::CourseSession, AppDomain::CourseArticle, AppDomain::SoundSetItem>;
    SetItem(std::shared_ptr<const AppDomain::Card> setCard, Item item);

    std::shared_ptr<const AppDomain::Card> setCard_;
    Item item_;

    friend struct std::hash<SetItem>;
};

}  // namespace zova

template <>
struct std::hash<zova::SetItem> {
    std::size_t operator()(const zova::SetItem& item) const noexcept {
        zova::AppDomain::HashBuilder hash;
        hash.add(static_cast<int>(item.itemCase())).add(item.setCard());
        std::visit([&hash](const auto& entry) { hash.add(entry); }, item.item_);
        return hash.value();
    }
};

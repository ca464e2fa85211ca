#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentStore/MeditationAvailability.hpp"

namespace zova {

// What the article reader shows: an article card, or an article of a course (then `subtitle`
// and `cover` are the course card's).
struct ArticleReaderItem {
    std::optional<std::string> itemLongId;
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<AppDomain::Media> cover;
    std::optional<AppDomain::Person> author;
    std::int64_t duration = 0;  // whole minutes
    std::string body;           // Markdown
    std::vector<AppDomain::ArticleReference> references;
    std::optional<AppDomain::Card> singleCard;
    std::optional<AppDomain::Card> setCard;
    MeditationAvailability availability = MeditationAvailability::available;

    // Of an article card (its content must be an article).
    static ArticleReaderItem fromArticleCard(const AppDomain::Card& card, const AppDomain::Article& article);
    // Of a course's article.
    static ArticleReaderItem fromCourseArticle(const AppDomain::Card& courseCard,
                                               const AppDomain::CourseArticle& entry);

    friend bool operator==(const ArticleReaderItem&, const ArticleReaderItem&) = default;
};

}  // namespace zova

template <>
struct std::hash<zova::ArticleReaderItem> {
    std::size_t operator()(const zova::ArticleReaderItem& item) const noexcept {
        return zova::AppDomain::HashBuilder()
            .add(item.itemLongId)
            .add(item.title)
            .add(item.subtitle)
            .add(item.cover)
            .add(item.author)
            .add(item.duration)
            .add(item.body)
            .add(item.references)
            .add(item.singleCard)
            .add(item.setCard)
            .add(item.availability)
            .value();
    }
};

/*
 * Builds the reader's item from an article card or from a course's article. Both paths resolve the
 * author and round the length the same way, and differ in where title, cover and availability come
 * from.
 */
#include "Services/ContentItems/ArticleReaderItem.hpp"

#include "Services/ContentItems/AudioVersions.hpp"
#include "Services/ContentItems/ContentMinutes.hpp"

namespace zova {

ArticleReaderItem ArticleReaderItem::fromArticleCard(const AppDomain::Card& card,
                                                     const AppDomain::Article& article) {
    ArticleReaderItem item;
    item.itemLongId = card.itemLongId;
    item.title = card.title;
    item.subtitle = card.subtitle;
    item.cover = card.cover;
    // Looked up now in the shared content store, so the store must be resolvable through the
    // locator; the item then keeps its own copy of the person.
    item.author = AudioVersions::person(article.author);
    item.duration = wholeMinutes(article.duration);
    item.body = article.body;
    item.references = article.references;
    // Exactly one of singleCard and setCard is filled, which tells the two origins apart.
    item.singleCard = card;
    item.availability =
        card.comingSoon ? MeditationAvailability::notAvailableComingSoon : MeditationAvailability::available;
    return item;
}

ArticleReaderItem ArticleReaderItem::fromCourseArticle(const AppDomain::Card& courseCard,
                                                       const AppDomain::CourseArticle& entry) {
    ArticleReaderItem item;
    item.itemLongId = entry.itemLongId;
    item.title = entry.title;
    item.subtitle = courseCard.title;
    item.cover = courseCard.cover;
    item.author = AudioVersions::person(entry.article.author);
    item.duration = wholeMinutes(entry.article.duration);
    item.body = entry.article.body;
    item.references = entry.article.references;
    item.setCard = courseCard;
    // The course card's comingSoon is not consulted here.
    item.availability = MeditationAvailability::available;
    return item;
}

}  // namespace zova

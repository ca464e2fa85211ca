/*
 * Sorts a card into one of three opening targets by its content kind alone, keeping a copy of the
 * card unless it has no content.
 */
#include "Services/ContentItems/CardOpeningTarget.hpp"

namespace zova {

CardOpeningTarget CardOpeningTarget::of(const AppDomain::Card& card) {
    if (!card.content) return CardOpeningTarget(Case::noContent, std::nullopt);
    switch (card.content->kind()) {
        case AppDomain::Content::Kind::course:
        case AppDomain::Content::Kind::soundSet:
            return CardOpeningTarget(Case::setContent, card);
        // Listed one by one without a default, so a compiler can warn when a new kind is added.
        case AppDomain::Content::Kind::session:
        case AppDomain::Content::Kind::article:
        case AppDomain::Content::Kind::bedtimeStory:
        case AppDomain::Content::Kind::sound:
        case AppDomain::Content::Kind::breathing:
            break;
    }
    return CardOpeningTarget(Case::singleContent, card);
}

}  // namespace zova

#pragma once

#include <memory>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Section.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"

namespace zova {

// Where a page collection's taps go: a card (with the screen it was opened from, how it is
// presented and, from a card view, the view's expand info), a whole section, or the gift-sharing screen (with
// the source of the tap). How a tapped card asks to be presented; a page's card taps ask for `catalogueCard`.
enum class CardPresentation { catalogueCard = 4 };

class IPageCollectionRouter {
public:
    // The presentation a page's card taps ask for.
    static constexpr CardPresentation cardPresentation = CardPresentation::catalogueCard;
    // The gift-sharing source of the people section's invitation.
    static constexpr int peopleSectionGiftSource = 6;

    virtual ~IPageCollectionRouter() = default;
    virtual void openCard(const AppDomain::Card& card, MetricsFrom from, CardPresentation presentation,
                          std::shared_ptr<CardExpandInfo> expandInfo) = 0;
    virtual void openSection(const AppDomain::Section& section) = 0;
    virtual void openGiftSharing(int source) = 0;
};

}  // namespace zova

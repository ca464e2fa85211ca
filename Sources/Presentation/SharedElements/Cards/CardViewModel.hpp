#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/Cards/CardContext.hpp"
#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Presentation/SharedElements/Cards/CardStatusModel.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentStore/CardNoveltyStatus.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

class ContentStore;
class DailySessionStore;
class ListenedContentStore;
class NewContentStore;

// The observable model behind one catalogue card view. It is given the process's shared
// stores, so every card of the process reads the same store instances; opening the card only
// calls the owner back.
class CardViewModel {
public:
    using OpenCard = std::function<void(const AppDomain::Card&, std::shared_ptr<CardExpandInfo>)>;

    // The stores a card's texts and marks are derived from (any may be absent: no mark of it).
    struct Dependencies {
        std::shared_ptr<ContentStore> contentStore;
        std::shared_ptr<DailySessionStore> dailySessionStore;
        std::shared_ptr<ListenedContentStore> listenedContentStore;
        std::shared_ptr<NewContentStore> newContentStore;
    };

    CardViewModel(AppDomain::Card card, CardContext context, OpenCard onOpenCard, Dependencies dependencies);
    static std::shared_ptr<CardViewModel> make(AppDomain::Card card, CardContext context, OpenCard onOpenCard,
                                               Dependencies dependencies) {
        return std::make_shared<CardViewModel>(std::move(card), std::move(context), std::move(onOpenCard),
                                               std::move(dependencies));
    }

    // Calls the owner with the card and the view's expand info.
    void openCard(std::shared_ptr<CardExpandInfo> expandInfo) const;

    // Derived on every read from the card and the stores, so a change in a store shows at once.
    // The narrator of a bedtime story on the sleep page, when the catalogue knows them.
    std::optional<std::string> narratorSubtitle() const;
    // The second text line: none while coming soon, else the narrator, else the card's own.
    std::optional<std::string> subtitle() const;
    std::optional<CardStatusModel> statusModel() const;
    std::optional<CardNoveltyStatus> noveltyStatus() const;

private:
    reactive::ObservationRegistrar registrar_;

public:
    reactive::ObservationTracked<AppDomain::Card> card;
    reactive::ObservationTracked<CardContext> context;
    reactive::ObservationTracked<std::shared_ptr<ContentStore>> contentStore;
    reactive::ObservationTracked<std::shared_ptr<DailySessionStore>> dailySessionStore;
    reactive::ObservationTracked<std::shared_ptr<ListenedContentStore>> listenedContentStore;
    reactive::ObservationTracked<std::shared_ptr<NewContentStore>> newContentStore;
    reactive::ObservationTracked<OpenCard> onOpenCard;
};

}  // namespace zova

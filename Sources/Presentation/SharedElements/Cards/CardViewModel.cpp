#include "Presentation/SharedElements/Cards/CardViewModel.hpp"

#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"

namespace zova {

CardViewModel::CardViewModel(AppDomain::Card card_, CardContext context_, OpenCard onOpenCard_)
    : card{registrar_, "card", std::move(card_)},
      context{registrar_, "context", std::move(context_)},
      contentStore{registrar_, "contentStore", ContentStore::shared()},
      dailySessionStore{registrar_, "dailySessionStore", DailySessionStore::shared()},
      listenedContentStore{registrar_, "listenedContentStore", ListenedContentStore::shared()},
      newContentStore{registrar_, "newContentStore", NewContentStore::shared()},
      onOpenCard{registrar_, "onOpenCard", std::move(onOpenCard_)} {}

void CardViewModel::openCard(std::shared_ptr<CardExpandInfo> expandInfo) const {
    // A copy: the owner may replace the handler or drop this model from inside it.
    const auto handler = onOpenCard.get();
    if (handler) handler(card.get(), std::move(expandInfo));
}

}  // namespace zova

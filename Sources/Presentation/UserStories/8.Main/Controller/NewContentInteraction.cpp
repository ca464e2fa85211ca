/*
 * Gathers the new cards not presented yet, shows them in a popup carousel and routes the user's
 * answer back to the caller. The carousel's two closures lead to either a chosen card or a
 * refusal. A chosen card waits for the popup to finish dismissing, whereas a refusal calls back at
 * once. Both endings log an answer and then drop the caller's callbacks.
 */
#include "Presentation/UserStories/8.Main/Controller/NewContentInteraction.hpp"

#include "Presentation/SharedElements/Popup/PopupViewController.hpp"
#include "Presentation/UserStories/8.Main/Views/NewContentCollectionView.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/UIColor.hpp"

namespace zova {

std::shared_ptr<NewContentInteraction> NewContentInteraction::make(Dependencies dependencies,
                                                                   OpenCard onOpenCard,
                                                                   std::function<void()> onNotNow) {
    return std::make_shared<NewContentInteraction>(std::move(dependencies), std::move(onOpenCard),
                                                   std::move(onNotNow));
}

NewContentInteraction::NewContentInteraction(Dependencies dependencies, OpenCard onOpenCard,
                                             std::function<void()> onNotNow)
    : dependencies_(std::move(dependencies)),
      onOpenCard_(std::move(onOpenCard)),
      onNotNow_(std::move(onNotNow)) {}

// With either store absent the card list stays empty, and the popup is still built and the offer
// still logged.
void NewContentInteraction::show(const std::shared_ptr<ui::UIViewController>& from) {
    std::vector<AppDomain::Card> cards;
    if (dependencies_.newContentStore && dependencies_.contentStore)
        cards = dependencies_.contentStore->cards(dependencies_.newContentStore->notPresentedNewIds());
    // The carousel's closures keep the interaction alive as long as the popup's content.
    auto self = shared_from_this();
    auto model = NewContentCollectionViewModel::make(
        dependencies_.newContentStore, std::move(cards),
        [self](const AppDomain::Card& card) { self->openCard(card); }, [self] { self->notNow(); });
    if (dependencies_.logShown) dependencies_.logShown();
    auto hosting = declarative::UIHostingController::make(declarative::View(NewContentCollectionView{model}));
    hosting->view()->setBackgroundColor(ui::UIColor::clear());
    auto popup = PopupViewController::make(hosting);
    // Unlike a plain full-screen style, this one leaves the presenting screen's views in place, so
    // they can show through the clear hosting background.
    popup->modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
    popup->modalTransitionStyle = ui::UIModalTransitionStyle::crossDissolve;
    if (from) from->present(popup, true);
    // Kept weakly, since the popup's content already holds this object through its closures and a
    // strong link back would be a cycle.
    popup_ = popup;
}

// Does nothing once the popup is gone, so a late tap neither opens a card nor logs an answer.
void NewContentInteraction::openCard(const AppDomain::Card& card) {
    auto shown = popup_.lock();
    if (!shown) return;
    // The card is copied because the reference may not outlive the dismissal, and the callbacks
    // run only if the interaction still exists by then.
    std::weak_ptr<NewContentInteraction> weak = weak_from_this();
    shown->dismissPopup([weak, card] {
        if (auto self = weak.lock()) self->finishOpening(card);
    });
}

void NewContentInteraction::finishOpening(const AppDomain::Card& card) {
    if (onOpenCard_) onOpenCard_(card);
    if (dependencies_.logAnswer) dependencies_.logAnswer(answer(card));
    // Clearing both callbacks stops a second answer from reaching the caller and releases whatever
    // they captured.
    onOpenCard_ = nullptr;
    onNotNow_ = nullptr;
}

void NewContentInteraction::notNow() {
    if (auto shown = popup_.lock()) shown->dismissPopup();
    if (onNotNow_) onNotNow_();
    if (dependencies_.logAnswer) dependencies_.logAnswer("notNow");
    onOpenCard_ = nullptr;
    onNotNow_ = nullptr;
}

// The answer names the kind of content, not its id: a breathing card gives
// "meditation_set_content_id", while an article or a card without content gives an empty string.
std::string NewContentInteraction::answer(const AppDomain::Card& card) {
    if (!card.content) return "";
    using Kind = AppDomain::Content::Kind;
    switch (card.content->kind()) {
        case Kind::course:
        case Kind::session:
        case Kind::breathing:
            return "meditation_set_content_id";
        case Kind::bedtimeStory:
            return "sleep_story_content_id";
        case Kind::soundSet:
        case Kind::sound:
            return "music_album_content_id";
        case Kind::article:
            return "";
    }
    return "";
}

}  // namespace zova

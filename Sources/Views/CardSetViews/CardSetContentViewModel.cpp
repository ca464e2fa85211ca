/*
 * Decides what an opened set offers and carries out its actions. The entries come from the card
 * once, at construction, while listened and favourite marks are asked of the stores at each call,
 * so answers change as the stores do. Availability, completion and the next entry all derive from
 * the listened marks, and the big button's wording and action follow from them. Both the big
 * button and the list go through play, which either opens a route or places the listen-in-order
 * tip. Stores, routes and callbacks may be absent, and the code tests for them before use.
 */
#include "Views/CardSetViews/CardSetContentViewModel.hpp"

#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/PlayableContent.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"

namespace zova {
namespace {

// The analytics source of the set screen's events.
constexpr std::string_view setSource = "Набор";

}  // namespace

// Models must be owned by a shared pointer: the callbacks below use weak_from_this, which is empty
// for an object that isn't, and they would then silently do nothing.
std::shared_ptr<CardSetContentViewModel> CardSetContentViewModel::make(AppDomain::Card card,
                                                                       CardSetRoutes routes,
                                                                       Dependencies dependencies) {
    return std::make_shared<CardSetContentViewModel>(std::move(card), std::move(routes),
                                                     std::move(dependencies));
}

// Members are initialised in the order the class declares them. The entries and the download read
// card_, routes_ and dependencies_, so those must stay declared earlier; the parameters themselves
// have been moved from by then.
CardSetContentViewModel::CardSetContentViewModel(AppDomain::Card card, CardSetRoutes routes,
                                                 Dependencies dependencies)
    : card_(std::move(card)),
      setItems_(AppDomain::setItems(card_)),
      routes_(std::move(routes)),
      dependencies_(std::move(dependencies)),
      download_(
          SetDownload::make(card_, {.makeViewModel = dependencies_.makeDownloadViewModel,
                                    .track = dependencies_.track,
                                    .signInStep = signInStep(dependencies_.isLoggedIn, routes_.signIn)})) {}

// Without a store nothing counts as listened.
bool CardSetContentViewModel::isListened(const SetItem& item) const {
    return dependencies_.listenedContentStore &&
           dependencies_.listenedContentStore->isListened(item.longLegacyId());
}

// An empty set counts as completed.
bool CardSetContentViewModel::isCompleted() const {
    for (const auto& item : setItems_)
        if (!isListened(item)) return false;
    return true;
}

// In an ordered set an entry opens once the one just before it is listened to. With entries 0 and
// 1 of five listened, 0 to 2 are available and 3 and 4 are not.
bool CardSetContentViewModel::isAvailable(std::size_t index) const {
    if (!card_.ordered || index < 1) return true;
    return index < setItems_.size() && isListened(setItems_[index - 1]);
}

bool CardSetContentViewModel::isFavorite(const SetItem& item) const {
    return dependencies_.favoritesStore && dependencies_.favoritesStore->isFavorite(item.longLegacyId());
}

// Also true for a finished set of two or more entries, so callers that care must test isCompleted
// first.
bool CardSetContentViewModel::isContinuing() const {
    return setItems_.size() >= 2 && isListened(setItems_.front());
}

std::optional<std::size_t> CardSetContentViewModel::firstUnlistened() const {
    for (std::size_t index = 0; index < setItems_.size(); ++index)
        if (!isListened(setItems_[index])) return index;
    return std::nullopt;
}

// Falls back to the first entry when all are listened, so the result is empty just for an empty
// set.
std::optional<std::pair<std::size_t, SetItem>> CardSetContentViewModel::nextItem() const {
    if (setItems_.empty()) return std::nullopt;
    const auto index = firstUnlistened().value_or(0);
    return std::make_pair(index, setItems_[index]);
}

std::string_view CardSetContentViewModel::playButtonSymbol() const {
    auto next = nextItem();
    return next && next->second.itemCase() == SetItem::Case::courseArticle ? articleSymbol : playSymbol;
}

std::string_view CardSetContentViewModel::playButtonTitleKey() const {
    // A set not released yet has nothing listened to start over: its disabled button reads "start".
    if (card_.comingSoon) return startKey;
    // Must come before the isContinuing test, which a finished set would pass as well and so read
    // "continue".
    if (isCompleted()) return startOverKey;
    return isContinuing() ? continueKey : startKey;
}

// A tip requested at 10.0 s still shows at 10.9 s and is cleared by a query at 11.0 s. A tip
// without a recorded time does not expire.
bool CardSetContentViewModel::isShowingTip(std::size_t index) {
    if (tipItemIndex.get() != index) return false;
    if (!showTipDate_) return true;
    const auto now = dependencies_.now ? dependencies_.now() : Clock::now();
    if (now - *showTipDate_ >= tipLifetime) {
        tipItemIndex = std::nullopt;
        return false;
    }
    return true;
}

void CardSetContentViewModel::playMainAction() {
    if (isCompleted()) {
        showingStartOverAlert = true;
        if (!routes_.confirmStartOver) return;
        std::weak_ptr<CardSetContentViewModel> weak = weak_from_this();
        routes_.confirmStartOver([weak](bool again) {
            auto self = weak.lock();
            if (!self) return;
            // Lowered before starting over, because that can lead back into playMainAction, which
            // may raise the flag again.
            self->showingStartOverAlert = false;
            if (again) self->startOver();
        });
        return;
    }
    // In an ordered set this entry is available by construction, as all those before it are
    // listened.
    if (auto next = nextItem()) play(next->second, next->first, false);
}

void CardSetContentViewModel::play(const SetItem& item, std::size_t index, bool fromList) {
    if (card_.comingSoon) return;
    if (!isAvailable(index)) {
        if (auto blocked = firstUnlistened()) {
            // The time is stored before the index, so that anything reacting to the index change
            // finds a fresh time and doesn't expire the new tip at once. The tip goes to the first
            // unlistened entry, not the tapped one: with just entry 0 listened, tapping 4 marks 1.
            showTipDate_ = dependencies_.now ? dependencies_.now() : Clock::now();
            tipItemIndex = *blocked;
        }
        return;
    }
    const auto from = fromList ? MetricsFrom::set : MetricsFrom::setBigPlayButton;
    const auto content = item.playableContent();
    if (const auto* player = content.asPlayerItem()) {
        if (routes_.openPlayer) routes_.openPlayer(*player, from);
    } else if (const auto* article = content.asArticleItem()) {
        if (routes_.openArticle) routes_.openArticle(*article, from);
    }
    tipItemIndex = std::nullopt;
}

void CardSetContentViewModel::startOver() {
    std::vector<LongLegacyItemId> ids;
    for (const auto& item : setItems_) ids.push_back(item.longLegacyId());
    std::weak_ptr<CardSetContentViewModel> weak = weak_from_this();
    // Playback waits for the reset to call back, since with the old marks still in place
    // playMainAction would find the set completed and ask again.
    auto again = [weak] {
        if (auto self = weak.lock()) self->playMainAction();
    };
    if (dependencies_.resetListened)
        dependencies_.resetListened(std::move(ids), std::move(again));
    else
        again();
}

void CardSetContentViewModel::toggleFavorite(const SetItem& item) {
    // Fixed before any sign-in, so the tap keeps its meaning: a heart that was empty when tapped
    // is set afterwards, even if signing in has changed the stored favourites.
    const bool newState = !isFavorite(item);
    if (dependencies_.isLoggedIn && dependencies_.isLoggedIn()) {
        applyFavorite(item, newState);
        return;
    }
    if (!routes_.signIn) return;
    std::weak_ptr<CardSetContentViewModel> weak = weak_from_this();
    routes_.signIn([weak, item, newState](bool) {
        if (auto self = weak.lock()) self->applyFavorite(item, newState);
    });
}

void CardSetContentViewModel::openNarrator(const AppDomain::Person& person) const {
    if (routes_.openNarrator) routes_.openNarrator(person);
}

// The event is sent right after the update is requested, without waiting for its outcome. An entry
// with no longId reports an empty id.
void CardSetContentViewModel::applyFavorite(const SetItem& item, bool isFavorite) {
    const auto id = item.longLegacyId();
    if (dependencies_.updateFavorite) dependencies_.updateFavorite(id, isFavorite);
    if (dependencies_.track)
        dependencies_.track(isFavorite ? "favorite" : "unfavorite",
                            {{"meditation_title", item.title()},
                             {"meditation_id", id.longId.value_or("")},
                             {"from", std::string(setSource)}});
}

}  // namespace zova

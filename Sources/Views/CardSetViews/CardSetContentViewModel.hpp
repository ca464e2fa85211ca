#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Presentation/SharedElements/MediaDownload/SetDownload.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentItems/ArticleReaderItem.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Views/CardSetViews/CardSetCardTransition.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

class FavoritesStore;
class ListenedContentStore;

// Where an opened set's actions go: the player, the article reader and the sign-in flow.
struct CardSetRoutes {
    std::function<void(const PlayerItem&, MetricsFrom)> openPlayer;
    std::function<void(const ArticleReaderItem&, MetricsFrom)> openArticle;
    // Runs `done` after a successful sign-in only.
    std::function<void(std::function<void(bool isNewUser)> done)> signIn;
    // The narrator's page.
    std::function<void(const AppDomain::Person&)> openNarrator;
    // Asks whether to start the set over; `answered` hears true for yes, false for cancel.
    std::function<void(std::function<void(bool startOver)> answered)> confirmStartOver;
};

// The model behind an opened card set (a course or a sound set): which entry plays next, which
// entries are listened, available or favourite, what the big play button says, where the
// listen-in-order tip stands, and the actions of the big button, the rows and the hearts.
class CardSetContentViewModel : public std::enable_shared_from_this<CardSetContentViewModel> {
public:
    using Clock = std::chrono::system_clock;

    struct Dependencies {
        std::shared_ptr<ListenedContentStore> listenedContentStore;
        std::shared_ptr<FavoritesStore> favoritesStore;
        std::function<bool()> isLoggedIn;
        // Writes a favourite change to the account.
        std::function<void(const LongLegacyItemId&, bool isFavorite)> updateFavorite;
        // Clears the listened marks of the set's entries, then calls back.
        std::function<void(std::vector<LongLegacyItemId>, std::function<void()> done)> resetListened;
        // An analytics event with its parameters.
        std::function<void(const std::string&, std::vector<std::pair<std::string, std::string>>)> track;
        std::function<Clock::time_point()> now;
        // The download state of the set's audio (none: the set has no download button).
        std::function<std::shared_ptr<MediaDownloadViewModel>(MediaDownloadViewModel::Model)>
            makeDownloadViewModel;
        // Where the rows' tips trace their actions.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };

    static constexpr std::string_view startOverKey = "alerts_startOver_button";
    static constexpr std::string_view continueKey = "base_continue";
    static constexpr std::string_view startKey = "base_start";
    static constexpr std::string_view articleSymbol = "book.fill";
    static constexpr std::string_view playSymbol = "play.fill";
    // How long a requested listen-in-order tip may wait for its row to be drawn.
    static constexpr std::chrono::seconds tipLifetime{1};

    static std::shared_ptr<CardSetContentViewModel> make(AppDomain::Card card, CardSetRoutes routes,
                                                         Dependencies dependencies);
    CardSetContentViewModel(AppDomain::Card card, CardSetRoutes routes, Dependencies dependencies);

    const AppDomain::Card& card() const { return card_; }
    const std::shared_ptr<IDebugLogsService>& debugLogs() const { return dependencies_.debugLogs; }
    const std::vector<SetItem>& setItems() const { return setItems_; }

    bool isListened(const SetItem& item) const;
    bool isCompleted() const;
    bool isAvailable(std::size_t index) const;
    bool isFavorite(const SetItem& item) const;
    bool isContinuing() const;
    std::string_view playButtonSymbol() const;
    std::string_view playButtonTitleKey() const;
    // May clear a tip older than its lifetime.
    bool isShowingTip(std::size_t index);
    std::optional<std::pair<std::size_t, SetItem>> nextItem() const;

    void playMainAction();
    void play(const SetItem& item, std::size_t index, bool fromList);
    void startOver();
    void toggleFavorite(const SetItem& item);
    void openNarrator(const AppDomain::Person& person) const;

    // The set's download: made on first use from the set's audio in play order; none for a set
    // that is coming soon or has no audio.
    std::shared_ptr<MediaDownloadViewModel> mediaDownloadViewModel();
    // Removes a downloaded set, cancels one downloading, else starts the download (after a
    // sign-in for a user without an account).
    void downloadTapped();

    reactive::ObservationTracked<std::optional<std::size_t>> tipItemIndex{registrar_, "tipItemIndex",
                                                                          std::nullopt};
    reactive::ObservationTracked<bool> showingStartOverAlert{registrar_, "showingStartOverAlert", false};
    // The screen's look while it opens from its card or closes onto it.
    CardSetCardTransition cardTransition;

private:
    std::optional<std::size_t> firstUnlistened() const;
    void applyFavorite(const SetItem& item, bool isFavorite);
    static SetDownload::SignInStep signInStep(std::function<bool()> isLoggedIn,
                                              std::function<void(std::function<void(bool)>)> signIn);

    reactive::ObservationRegistrar registrar_;
    AppDomain::Card card_;
    std::vector<SetItem> setItems_;
    CardSetRoutes routes_;
    Dependencies dependencies_;
    std::optional<Clock::time_point> showTipDate_;
    std::shared_ptr<SetDownload> download_;
};

}  // namespace zova

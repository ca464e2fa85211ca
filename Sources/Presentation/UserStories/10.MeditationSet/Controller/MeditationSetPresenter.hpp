#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Presentation/SharedElements/MediaDownload/MediaDownloadViewModel.hpp"
#include "Presentation/SharedElements/MediaDownload/SetDownload.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetDataSourceFactory.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"
#include "foundation/IndexPath.hpp"

namespace zova {

// How the screen moves when it shows new sections.
enum class MeditationSetScroll { keep, smoothlyToTop, jumpToTopAndReload };

// What the presenter asks of the set screen.
class IMeditationSetView {
public:
    virtual ~IMeditationSetView() = default;
    virtual void showSections(const std::vector<MeditationSetSectionData>& sections, bool animated,
                              MeditationSetScroll scroll) = 0;
    virtual void configureHeader(const std::optional<foundation::URL>& cover, bool isDisabled) = 0;
    virtual void setNavigationTitle(const std::string& title) = 0;
    // The hint bubble over the screen.
    virtual bool showsPopView() const = 0;
    virtual void hidePopView() = 0;
    // The listen-in-order tip on the row to listen next (`nextSession`) or, without one, the
    // first row that can be played.
    virtual void showTip(const std::string& text, bool ordered,
                         const std::optional<foundation::IndexPath>& nextSession,
                         const std::optional<foundation::IndexPath>& firstAvailableSession) = 0;
};

// Where the set screen goes.
class IMeditationSetRouter {
public:
    virtual ~IMeditationSetRouter() = default;
    // Plays a session (or opens an article) of the set.
    virtual void openSession(const SetItem& item, MetricsFrom from) = 0;
    // Runs `done` once the user has signed in.
    virtual void signIn(std::function<void()> done) = 0;
    virtual void openNarrator(const AppDomain::Person& person) = 0;
};

// The presenter of the meditation set screen: builds its sections from the card, shows them,
// and turns taps on rows, the play-sessions button, hearts and the download button into
// playback, favourites, downloads and analytics. Rebuilds when the account changes.
class MeditationSetPresenter : public IMeditationSetDataSourceOutput,
                               public UserAccountUpdaterDelegate,
                               public std::enable_shared_from_this<MeditationSetPresenter> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Dependencies {
        MeditationSetDataSourceFactory::Dependencies sections;
        std::function<bool()> isAnonymous;
        std::function<void(const LongLegacyItemId&, bool isFavourite)> updateFavourite;
        std::function<void(const std::string& event, Parameters)> track;
        std::function<std::shared_ptr<MediaDownloadViewModel>(MediaDownloadViewModel::Model)>
            makeDownloadViewModel;
        // Marks the card as no longer new.
        std::function<void(const AppDomain::Card&)> markSeen;
        std::shared_ptr<IUserAccountUpdater> accountUpdater;
    };

    enum class State { empty, loading, update, data, error };
    // How long an opened set waits before it no longer counts as new.
    static constexpr double markSeenDelay = 1.5;

    static std::shared_ptr<MeditationSetPresenter> make(AppDomain::Card card, Theme theme,
                                                        std::shared_ptr<IMeditationSetRouter> router,
                                                        Dependencies dependencies);
    MeditationSetPresenter(AppDomain::Card card, Theme theme, std::shared_ptr<IMeditationSetRouter> router,
                           Dependencies dependencies);

    std::weak_ptr<IMeditationSetView> view;

    const AppDomain::Card& card() const { return card_; }
    Theme theme() const { return theme_; }
    State state() const { return state_; }
    const std::vector<MeditationSetSectionData>& dataSections() const { return dataSections_; }
    const std::vector<MeditationSetRawSectionData>& rawDataSections() const { return rawDataSections_; }
    // The set's download state; none for a set not out yet or without audio.
    std::shared_ptr<MediaDownloadViewModel> mediaDownloadViewModel();

    void viewDidLoad();
    void didSelectItem(const foundation::IndexPath& indexPath, bool fromList);
    void downloadButtonTapped();
    // Loading while data is shown rebuilds behind the rows shown.
    void updateState(State state);

    // IMeditationSetDataSourceOutput
    void favouriteTapped(const SetItem& item, MeditationListView& view,
                         const MeditationListCellModel& model) override;
    void playSessionsTapped() override;

    // UserAccountUpdaterDelegate
    void accountDidUpdate() override { updateState(State::loading); }
    void appDataSourceDidUpdate(const std::optional<foundation::Error>&) override {
        updateState(State::loading);
    }

    // Rows of the session list, as index paths of the shown sections.
    std::optional<foundation::IndexPath> firstSessionToContinue() const;
    std::optional<foundation::IndexPath> firstAvailableSession() const;
    std::optional<foundation::IndexPath> firstUnavailableSession() const;

private:
    void makeSections();
    void applySnapshot(bool animated);
    std::optional<foundation::IndexPath> findSession(
        const std::function<bool(const MeditationListCellModel&)>& matches) const;
    void applyFavourite(const SetItem& item, std::weak_ptr<MeditationListView> row,
                        MeditationListCellModel model);
    static SetDownload::SignInStep signInStep(std::function<bool()> isAnonymous,
                                              std::shared_ptr<IMeditationSetRouter> router);
    bool dismissPopView();

    AppDomain::Card card_;
    Theme theme_;
    std::shared_ptr<IMeditationSetRouter> router_;
    Dependencies dependencies_;
    MeditationSetDataSourceFactory factory_;
    State state_ = State::empty;
    std::vector<MeditationSetSectionData> dataSections_;
    std::vector<MeditationSetRawSectionData> rawDataSections_;
    std::shared_ptr<SetDownload> download_;
    bool isFirstActionMade_ = false;
    bool scrollToTop_ = false;
    bool forceReload_ = false;
};

}  // namespace zova

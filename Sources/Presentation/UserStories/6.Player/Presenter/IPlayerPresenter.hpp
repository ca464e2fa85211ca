#pragma once

#include <cstddef>
#include <memory>

#include "Presentation/UserStories/10.MeditationSet/Presenter/DictorsItemsDataSourceFactory.hpp"
#include "Services/PlayerContract/MeditationPlayablePlayingState.hpp"
#include "Services/PlayerContract/MeditationPlayableStatus.hpp"

namespace zova {

class MediaDownloadViewModel;
class MeditationPlayer;

// What the player screen tells its presenter.
class IPlayerPresenter {
public:
    virtual ~IPlayerPresenter() = default;
    virtual std::shared_ptr<MeditationPlayer> meditationPlayer() = 0;
    // The download state of the current audio; none when it cannot be kept offline.
    virtual std::shared_ptr<MediaDownloadViewModel> mediaDownloadViewModel() = 0;
    virtual void viewDidLoad() = 0;
    virtual void viewWillAppear() = 0;
    virtual void favouriteTapped() = 0;
    virtual void shareTapped() = 0;
    virtual void downloadTapped() = 0;
    virtual void closePlayer(bool animated) = 0;
    virtual void settingsItemTapped(std::size_t index) = 0;
    // A tap or scroll of the narrator picker.
    virtual void dictorsEvent(const DictorsItemsDataSourceFactory::DictorChosenType& event) = 0;
    // From the transport controls.
    virtual void updateProgress(double seconds, double progress) = 0;
    virtual void updateForCurrentItem() = 0;
    virtual void finishSession() = 0;
    virtual void repeatModeChangedByPlayer() = 0;
    virtual void playingStateChanged(MeditationPlayablePlayingState state,
                                     const MeditationPlayableStatus& status) = 0;
};

}  // namespace zova

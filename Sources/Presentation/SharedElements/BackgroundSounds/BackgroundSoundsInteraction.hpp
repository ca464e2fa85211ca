#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "Services/AudioMelody/MelodyFile.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class MelodySheetViewModel;

// One choice of the background sound: the player screen makes it with the melodies to offer,
// the current melody (none: background sound off) and the volume, sets the callbacks and asks
// it to show the sheet. It plays nothing; it reports the user's choices. It lives as long as
// the sheet's callbacks hold it.
class BackgroundSoundsInteraction final : public std::enable_shared_from_this<BackgroundSoundsInteraction> {
public:
    static constexpr const char* kPopupName = "actionSheetView";
    // The sheet's one detent, bar included.
    static constexpr double kSheetHeight = 432;

    BackgroundSoundsInteraction(std::vector<MelodyFile> melodyFiles,
                                std::optional<MelodyFile> currentMelodyFile, float currentVolume);
    static std::shared_ptr<BackgroundSoundsInteraction> make(std::vector<MelodyFile> melodyFiles,
                                                             std::optional<MelodyFile> currentMelodyFile,
                                                             float currentVolume) {
        return std::make_shared<BackgroundSoundsInteraction>(std::move(melodyFiles),
                                                             std::move(currentMelodyFile), currentVolume);
    }

    const std::optional<MelodyFile>& currentMelodyFile() const { return currentMelodyFile_; }
    const std::vector<MelodyFile>& melodyFiles() const { return melodyFiles_; }
    float currentVolume() const { return currentVolume_; }

    std::function<void(float)> volumeChanged;
    std::function<void(float)> volumeFinished;
    std::function<void(const MelodyFile&)> backgroundSoundsChanged;
    std::function<void()> backgroundSoundsDisabled;
    std::weak_ptr<ui::UIView> senderView;

    // The sheet's header: its title, and the volume slider between a silent and a loud icon,
    // active while a melody is current, reporting to `volumeChanged` and `volumeFinished`.
    ActionHeaderConfigurationModel headerModel();
    // Presents the sheet from `screen` (held weakly), on the main queue.
    void show(const std::shared_ptr<ui::UIViewController>& screen);
    // Closes the sheet the screen presents.
    void dismiss(std::function<void()> completion = {});

    std::shared_ptr<ui::UIViewController> transitionHandler() const { return transitionHandler_.lock(); }
    // The model of the sheet on screen, while it is there.
    std::shared_ptr<MelodySheetViewModel> sheetViewModel() const { return sheetViewModel_.lock(); }

private:
    void present();

    std::optional<MelodyFile> currentMelodyFile_;
    std::vector<MelodyFile> melodyFiles_;
    float currentVolume_;
    std::weak_ptr<ui::UIViewController> transitionHandler_;
    std::weak_ptr<MelodySheetViewModel> sheetViewModel_;
};

}  // namespace zova

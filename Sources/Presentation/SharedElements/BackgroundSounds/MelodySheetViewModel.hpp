#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Presentation/SharedElements/BackgroundSounds/MelodyFilesModel.hpp"
#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "Services/AudioMelody/MelodyFile.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// The background-sound sheet's observed model: the header (its title titles the hosting
// controller, its slider model gives the starting volume and hears every volume), the sounds
// to list, the chosen one and the volume. Every choice goes out through the closures it was
// given; it never closes the sheet itself.
class MelodySheetViewModel {
public:
    static constexpr float kDefaultVolume = 0.5f;
    static constexpr const char* kOffImage = "melody_disabled";

    // Reports the starting choice at once: the given melody (or "off" when none) and the
    // header's starting volume (0.5 without a slider model).
    MelodySheetViewModel(ActionHeaderConfigurationModel headerModel, MelodyFilesModel filesModel,
                         std::function<void()> onTapOutside, std::optional<MelodyFile> selectedMelody);
    static std::shared_ptr<MelodySheetViewModel> make(ActionHeaderConfigurationModel headerModel,
                                                      MelodyFilesModel filesModel,
                                                      std::function<void()> onTapOutside,
                                                      std::optional<MelodyFile> selectedMelody) {
        return std::make_shared<MelodySheetViewModel>(std::move(headerModel), std::move(filesModel),
                                                      std::move(onTapOutside), std::move(selectedMelody));
    }
    MelodySheetViewModel(const MelodySheetViewModel&) = delete;
    MelodySheetViewModel& operator=(const MelodySheetViewModel&) = delete;

    // The first row, which switches the background sound off: no file, an empty key.
    static MelodyFile offRow();

    const ActionHeaderConfigurationModel headerModel;
    const MelodyFilesModel filesModel;

    const std::function<void()>& onTapOutside() const { return onTapOutside_.get(); }
    void setOnTapOutside(std::function<void()> action) { onTapOutside_.set(std::move(action)); }
    bool sliderDisabled() const { return sliderDisabled_.get(); }
    const std::optional<MelodyFile>& selectedMelody() const { return selectedMelody_.get(); }
    // A sound reports `melodyChanged` and enables the slider; "off" reports `melodyDisabled`
    // and disables it. Also when the same row is chosen again.
    void setSelectedMelody(std::optional<MelodyFile> melody);
    float soundVolume() const { return soundVolume_.get(); }
    // Stores the volume (within 0 to 1) and reports it to the slider's change completion,
    // also when it did not change.
    void setSoundVolume(float volume);
    // The end of a slider drag: the slider's finish completion hears the volume.
    void finishVolumeChange() const;

    // The rows in the order shown: "off", then the sounds.
    std::vector<MelodyFile> rows() const;
    // Rows are told apart by their titles: every row titled as the chosen one is marked.
    bool isSelected(const MelodyFile& row) const;

private:
    reactive::ObservationRegistrar registrar_;
    reactive::ObservationTracked<std::function<void()>> onTapOutside_{registrar_, "onTapOutside", nullptr};
    reactive::ObservationTracked<bool> sliderDisabled_{registrar_, "sliderDisabled", false};
    reactive::ObservationTracked<std::optional<MelodyFile>> selectedMelody_{registrar_, "selectedMelody",
                                                                            std::nullopt};
    reactive::ObservationTracked<float> soundVolume_{registrar_, "soundVolume", kDefaultVolume};
};

}  // namespace zova

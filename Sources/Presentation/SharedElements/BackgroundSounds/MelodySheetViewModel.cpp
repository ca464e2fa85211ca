/*
 * Keeps the sheet's choice and volume, and passes every change to the closures in `headerModel`
 * and `filesModel`. The constructor goes through the same setters as the views, so the starting
 * state is reported just like a later change. Whether a melody has a `url` decides between a sound
 * and "off".
 */
#include "Presentation/SharedElements/BackgroundSounds/MelodySheetViewModel.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"

namespace zova {

MelodySheetViewModel::MelodySheetViewModel(ActionHeaderConfigurationModel headerModel,
                                           MelodyFilesModel filesModel, std::function<void()> onTapOutside,
                                           std::optional<MelodyFile> selectedMelody)
    : headerModel(std::move(headerModel)), filesModel(std::move(filesModel)) {
    // The choice is reported before the volume, so listeners hear of the sound or "off" first.
    setOnTapOutside(std::move(onTapOutside));
    setSelectedMelody(selectedMelody ? std::move(selectedMelody) : std::optional<MelodyFile>(offRow()));
    // `this->` is needed: the plain name means the parameter, which has already been moved from.
    const auto& slider = this->headerModel.sliderModel;
    setSoundVolume(slider ? slider->initialValue : kDefaultVolume);
}

MelodyFile MelodySheetViewModel::offRow() {
    return MelodyFile{
        .url = std::nullopt, .urlTitle = "", .title = localized("base_off"), .imageName = kOffImage};
}

void MelodySheetViewModel::setSelectedMelody(std::optional<MelodyFile> melody) {
    // Stored before the closures run, so one that reads the model back sees the new choice. An
    // empty optional only clears the mark: nothing is reported and the slider stays as it was.
    selectedMelody_.set(melody);
    if (!melody) return;
    if (melody->url) {
        if (filesModel.melodyChanged) filesModel.melodyChanged(*melody);
        sliderDisabled_.set(false);
    } else {
        if (filesModel.melodyDisabled) filesModel.melodyDisabled();
        sliderDisabled_.set(true);
    }
}

void MelodySheetViewModel::setSoundVolume(float volume) {
    soundVolume_.set(std::clamp(volume, 0.0f, 1.0f));
    const auto& slider = headerModel.sliderModel;
    // Reports the stored value, not the argument: a volume of 1.4 is heard as 1.0.
    if (slider && slider->changeCompletion) slider->changeCompletion(soundVolume_.get());
}

void MelodySheetViewModel::finishVolumeChange() const {
    const auto& slider = headerModel.sliderModel;
    if (slider && slider->finishCompletion) slider->finishCompletion(soundVolume_.get());
}

std::vector<MelodyFile> MelodySheetViewModel::rows() const {
    std::vector<MelodyFile> all{offRow()};
    all.insert(all.end(), filesModel.melodyFiles.begin(), filesModel.melodyFiles.end());
    return all;
}

bool MelodySheetViewModel::isSelected(const MelodyFile& row) const {
    const auto& chosen = selectedMelody();
    return chosen && chosen->title == row.title;
}

}  // namespace zova

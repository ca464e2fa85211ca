/*
 * Connects the background-sounds sheet to the callbacks its creator sets. Showing hops to the main
 * queue, builds the slider header and the melody callbacks, hands both to a sheet view model and
 * presents the sheet. User choices travel back through those closures to whichever callbacks are
 * set at that moment. The slider closures hold the interaction strongly, whereas the melody and
 * close closures hold it weakly.
 */
#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsInteraction.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageSheet.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MelodySheetView.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

BackgroundSoundsInteraction::BackgroundSoundsInteraction(std::vector<MelodyFile> melodyFiles,
                                                         std::optional<MelodyFile> currentMelodyFile,
                                                         float currentVolume)
    : currentMelodyFile_(std::move(currentMelodyFile)),
      melodyFiles_(std::move(melodyFiles)),
      currentVolume_(currentVolume) {}

// Needs an object already owned by a shared_ptr, as one from make() is; otherwise shared_from_this
// throws.
ActionHeaderConfigurationModel BackgroundSoundsInteraction::headerModel() {
    // The slider's callbacks hold the interaction: it lives as long as its sheet.
    auto self = shared_from_this();
    ActionHeaderConfigurationModel header;
    header.title = localized("player_backgroundSounds");
    header.drawSeparator = true;
    header.isActive = currentMelodyFile_.has_value();
    header.sliderModel = ActionSliderConfigurationModel{
        .initialValue = currentVolume_,
        .leadingImage = ui::UIImage::named("icon_sound_off"),
        .trailingImage = ui::UIImage::named("icon_sound_on"),
        .changeCompletion =
            [self](float volume) {
                // The callback is looked up when the slider moves, so one set or replaced after
                // the header was built still counts, and an unset one is skipped.
                if (self->volumeChanged) self->volumeChanged(volume);
            },
        .finishCompletion =
            [self](float volume) {
                if (self->volumeFinished) self->volumeFinished(volume);
            },
    };
    return header;
}

void BackgroundSoundsInteraction::show(const std::shared_ptr<ui::UIViewController>& screen) {
    transitionHandler_ = screen;
    auto self = shared_from_this();
    // The strong capture keeps the interaction alive until present() has run, even if the caller
    // lets go of it straight after show().
    foundation::DispatchQueue::main()->async([self] { self->present(); });
}

void BackgroundSoundsInteraction::present() {
    auto screen = transitionHandler_.lock();
    // The screen may be gone by the time the main queue gets here; then no sheet is made.
    if (!screen) return;
    // The slider closures in the header already keep the interaction alive, so these only need to
    // check that it is still there.
    std::weak_ptr<BackgroundSoundsInteraction> weakSelf = weak_from_this();
    MelodyFilesModel melodies{
        .melodyFiles = AudioMelodyManager::allMelodies(),
        .melodyChanged =
            [weakSelf](const MelodyFile& melody) {
                if (auto self = weakSelf.lock(); self && self->backgroundSoundsChanged)
                    self->backgroundSoundsChanged(melody);
            },
        .melodyDisabled =
            [weakSelf] {
                if (auto self = weakSelf.lock(); self && self->backgroundSoundsDisabled)
                    self->backgroundSoundsDisabled();
            },
    };
    auto header = headerModel();
    // Copied before the header is moved into the model, because the presentation needs the title
    // too.
    auto title = header.title;
    // Made here, it reports the current choice and volume before the sheet shows.
    auto model = MelodySheetViewModel::make(
        std::move(header), std::move(melodies),
        [weakSelf] {
            if (auto self = weakSelf.lock()) self->dismiss();
        },
        currentMelodyFile_);
    // Kept weakly: the model receives the header, whose slider closures hold this object, so a
    // strong pointer here could close an ownership cycle.
    sheetViewModel_ = model;
    presentMaterialPageSheet(screen, MelodySheetView{model}, std::move(title), kSheetHeight);
}

// `completion` is passed on to the screen's dismissal, or called at once when the screen is gone
// or presents nothing, so a caller can continue in either case.
void BackgroundSoundsInteraction::dismiss(std::function<void()> completion) {
    if (auto screen = transitionHandler_.lock(); screen && screen->presentedViewController()) {
        screen->dismiss(true, std::move(completion));
        return;
    }
    // Shown as a popup entry instead ("actionSheetView"): this app keeps none, so there is
    // nothing left to close.
    if (completion) completion();
}

}  // namespace zova

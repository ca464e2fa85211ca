#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsInteraction.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsSheetView.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UISheetPresentationController.hpp"

namespace zova {

BackgroundSoundsInteraction::BackgroundSoundsInteraction(std::vector<MelodyFile> melodyFiles,
                                                         std::optional<MelodyFile> currentMelodyFile,
                                                         float currentVolume)
    : currentMelodyFile_(std::move(currentMelodyFile)),
      melodyFiles_(std::move(melodyFiles)),
      currentVolume_(currentVolume) {}

SoundsSheetModel BackgroundSoundsInteraction::sheetModel() {
    // The callbacks hold the interaction: it lives as long as its sheet.
    auto self = shared_from_this();
    SoundsSheetModel model;
    model.title = localized("player_backgroundSounds");
    model.slider = SoundsSheetModel::Slider{
        .value = currentVolume_,
        .isEnabled = currentMelodyFile_.has_value(),
        .minimumImage = "icon_sound_off",
        .maximumImage = "icon_sound_on",
        .valueChanged =
            [self](float volume) {
                if (self->volumeChanged) self->volumeChanged(volume);
            },
        .valueFinished =
            [self](float volume) {
                if (self->volumeFinished) self->volumeFinished(volume);
            },
    };
    model.rows.push_back(SoundsSheetModel::Row{
        .title = localized("base_off"),
        .image = std::string("melody_disabled"),
        .isSelected = !currentMelodyFile_,
        .action =
            [self] {
                if (self->backgroundSoundsDisabled) self->backgroundSoundsDisabled();
            },
    });
    for (const auto& melody : melodyFiles_) {
        model.rows.push_back(SoundsSheetModel::Row{
            .title = melody.title,
            .image = melody.imageName.empty() ? std::nullopt : std::optional<std::string>(melody.imageName),
            .isSelected = currentMelodyFile_ && currentMelodyFile_->urlTitle == melody.urlTitle,
            .action =
                [self, melody] {
                    if (self->backgroundSoundsChanged) self->backgroundSoundsChanged(melody);
                },
        });
    }
    // Closing does nothing beyond closing.
    model.closeButton = SoundsSheetModel::CloseButton{.title = localized("base_done"), .action = nullptr};
    return model;
}

void BackgroundSoundsInteraction::show(const std::shared_ptr<ui::UIViewController>& screen) {
    transitionHandler_ = screen;
    auto self = shared_from_this();
    foundation::DispatchQueue::main()->async([self] { self->present(); });
}

void BackgroundSoundsInteraction::present() {
    auto screen = transitionHandler_.lock();
    if (!screen) return;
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
    BackgroundSoundsSheetView content{
        .sheet = sheetModel(),
        .melodies = std::move(melodies),
        .currentMelody = currentMelodyFile_,
        .dismiss =
            [weakSelf] {
                if (auto self = weakSelf.lock()) self->dismiss();
            },
    };
    auto controller = MaterialPageHostingController<BackgroundSoundsSheetView>::make(std::move(content));
    controller->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    auto sheet = controller->sheetPresentationController();
    sheet->setDetents({ui::UISheetPresentationControllerDetent::custom(
        [](const auto&) { return std::optional<ui::CGFloat>(BackgroundSoundsSheetView::kHeight); })});
    screen->present(controller, true);
}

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

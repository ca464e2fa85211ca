/*
 * Sends the share card to the share sheet or to a story. A story runs in stages: its two pictures
 * are chosen on the calling thread, rounded, composed and encoded through the background executor,
 * then passed to the router through the main one. The presenter is captured weakly across those
 * hops and across the share sheet, so pending work does not keep it alive and a late result is
 * dropped. A missing picture or failed encoding ends the flow without an event.
 */
#include "Presentation/UserStories/16.Share/Presenter/SharePresenter.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Drawing/ImageEffects.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/16.Share/Presenter/StoryImages.hpp"
#include "Services/MetricsManager/SharingEvents.hpp"

namespace zova {

void SharePresenter::viewDidLoad() {
    if (auto screen = view.lock()) screen->configure(state_);
}

void SharePresenter::shareToInstagram(const StoryCard& card) {
    // Checked before anything else because storyPieces dereferences the picture without testing
    // it.
    if (!card.picture) return;
    // Without the story app's address (no app id configured) the story app cannot open either.
    if (!dependencies_.storyURL || !router_->canOpenStories(*dependencies_.storyURL)) {
        router_->showAlert(localized("errors_error"), localized("errors_errorInstagramNotFound"));
        return;
    }
    if (auto pieces = storyPieces(card)) prepareStory(std::move(pieces->first), std::move(pieces->second));
}

// The pair is sticker first, background second; both have the same type, so the compiler would not
// catch a swap.
std::optional<std::pair<ui::UIImage, ui::UIImage>> SharePresenter::storyPieces(const StoryCard& card) const {
    if (state_.isQuote()) {
        auto delegate = delegate_.lock();
        auto background = delegate ? delegate->storyBackgroundImage() : std::nullopt;
        if (!background) return std::nullopt;
        return std::pair{*card.picture, *background};
    }
    if (!card.snapshot) return std::nullopt;
    // If the blur yields nothing, the plain picture becomes the background and the story still
    // goes out.
    auto blurred =
        applyBlur(*card.picture, storyBlurRadius, KitColors::storyTint().withAlphaComponent(storyTintAlpha),
                  storySaturation, std::nullopt);
    return std::pair{*card.snapshot, blurred ? *blurred : *card.picture};
}

namespace {

// Without an executor the work runs at once on the caller's thread, before run returns.
void run(const std::shared_ptr<foundation::Executor>& executor, std::function<void()> work) {
    if (executor)
        executor->execute(std::move(work));
    else
        work();
}

}  // namespace

void SharePresenter::prepareStory(ui::UIImage sticker, ui::UIImage background) {
    // The language, the watermark and the main executor are read before the hop, so the background
    // work needs nothing from a presenter that may be gone by then.
    const bool russian =
        dependencies_.currentLanguage && dependencies_.currentLanguage() == Language::russian;
    auto watermark = ui::UIImage::named(russian ? russianWatermarkName : watermarkName);
    std::weak_ptr<SharePresenter> weak = weak_from_this();
    auto main = dependencies_.main;
    run(dependencies_.background, [weak, main, sticker = std::move(sticker),
                                   background = std::move(background), watermark = std::move(watermark)] {
        auto stickerData = StoryImages::encoded(StoryImages::roundedSticker(sticker));
        if (!stickerData) return;
        auto canvas = StoryImages::background(background, watermark);
        auto backgroundData = canvas ? StoryImages::encoded(*canvas) : std::nullopt;
        if (!backgroundData) return;
        run(main, [weak, stickerData = std::move(*stickerData), backgroundData = std::move(*backgroundData)] {
            if (auto self = weak.lock()) self->sendStory(stickerData, backgroundData);
        });
    });
}

void SharePresenter::sendStory(const foundation::Data& sticker, const foundation::Data& background) {
    if (!dependencies_.storyContentURL) return;
    // Tracked only once both pictures are encoded and the link page is known, just before the
    // hand-over.
    track(SharingEvents::sharingSend, {{"method", methodInstagram}});
    router_->shareToInstagramStories(sticker, background, *dependencies_.storyContentURL);
}

void SharePresenter::share(const std::optional<ui::UIImage>& cardImage, ui::CGRect sourceRect) {
    if (!cardImage) return;
    track(SharingEvents::sharingSend, {{"method", methodDefault}});
    std::weak_ptr<SharePresenter> weak = weak_from_this();
    router_->share(*cardImage, sourceRect, [weak](std::optional<ui::UIActivityType> activity, bool) {
        auto self = weak.lock();
        // No activity means no target was picked, so there is no handler to report.
        if (!self || !activity) return;
        self->track(SharingEvents::sharingSendCompleted,
                    {{"method", methodDefault}, {"handler", activity->rawValue}});
    });
}

void SharePresenter::close() {
    if (auto screen = view.lock()) screen->dismissScreen();
}

}  // namespace zova

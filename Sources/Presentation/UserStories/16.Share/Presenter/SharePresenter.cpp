#include "Presentation/UserStories/16.Share/Presenter/SharePresenter.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Services/MetricsManager/SharingEvents.hpp"

namespace zova {

void SharePresenter::viewDidLoad() {
    if (auto screen = view.lock()) screen->configure(state_);
}

void SharePresenter::shareToInstagram(const std::optional<ui::UIImage>& cardImage) {
    if (!cardImage) return;
    // Without the story app's address (no app id configured) a story cannot be shared either.
    if (!dependencies_.storyURL || !router_->canOpenStories(*dependencies_.storyURL)) {
        router_->showAlert(localized("errors_error"), localized("errors_errorInstagramNotFound"));
        return;
    }
    // A quote's story lies over the overview's background; other cards over their own picture.
    std::optional<ui::UIImage> background = cardImage;
    if (state_.isQuote()) {
        auto delegate = delegate_.lock();
        background = delegate ? delegate->storyBackgroundImage() : std::nullopt;
        if (!background) return;
    }
    if (!dependencies_.storyContentURL) return;
    track(SharingEvents::sharingSend, {{"method", methodInstagram}});
    router_->shareToInstagramStories(*cardImage, *background, *dependencies_.storyContentURL);
}

void SharePresenter::share(const std::optional<ui::UIImage>& cardImage, ui::CGRect sourceRect) {
    if (!cardImage) return;
    track(SharingEvents::sharingSend, {{"method", methodDefault}});
    std::weak_ptr<SharePresenter> weak = weak_from_this();
    router_->share(*cardImage, sourceRect, [weak](std::optional<ui::UIActivityType> activity, bool) {
        auto self = weak.lock();
        if (!self || !activity) return;
        self->track(SharingEvents::sharingSendCompleted,
                    {{"method", methodDefault}, {"handler", activity->rawValue}});
    });
}

void SharePresenter::close() {
    if (auto screen = view.lock()) screen->dismissScreen();
}

}  // namespace zova

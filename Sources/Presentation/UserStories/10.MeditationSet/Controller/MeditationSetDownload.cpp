// The set's download from the set screen: a user without an account signs in through the
// screen's router first; a tap first closes the hint bubble when one is shown.
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"

namespace zova {

SetDownload::SignInStep MeditationSetPresenter::signInStep(std::function<bool()> isAnonymous,
                                                           std::shared_ptr<IMeditationSetRouter> router) {
    SetDownload::SignInStep step{.isNeeded = std::move(isAnonymous), .signIn = {}};
    if (router)
        step.signIn = [router = std::move(router)](std::function<void()> done) {
            router->signIn(std::move(done));
        };
    return step;
}

std::shared_ptr<MediaDownloadViewModel> MeditationSetPresenter::mediaDownloadViewModel() {
    return download_->viewModel();
}

void MeditationSetPresenter::downloadButtonTapped() {
    if (dismissPopView()) return;
    download_->tapped();
}

}  // namespace zova

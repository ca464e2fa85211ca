// The opened set's download: a user not logged in signs in through the set's routes first.
#include "Views/CardSetViews/CardSetContentViewModel.hpp"

namespace zova {

SetDownload::SignInStep CardSetContentViewModel::signInStep(
    std::function<bool()> isLoggedIn, std::function<void(std::function<void(bool)>)> signIn) {
    SetDownload::SignInStep step;
    if (isLoggedIn) step.isNeeded = [isLoggedIn = std::move(isLoggedIn)] { return !isLoggedIn(); };
    if (signIn) {
        step.signIn = [signIn = std::move(signIn)](std::function<void()> done) {
            signIn([done = std::move(done)](bool) { done(); });
        };
    }
    return step;
}

std::shared_ptr<MediaDownloadViewModel> CardSetContentViewModel::mediaDownloadViewModel() {
    return download_->viewModel();
}

void CardSetContentViewModel::downloadTapped() { download_->tapped(); }

}  // namespace zova

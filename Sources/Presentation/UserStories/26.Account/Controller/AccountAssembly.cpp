/*
 * Builds the account presenter and its screen and ties them together, adding the presenter to the
 * account updater's delegates when an updater is given.
 */
#include "Presentation/UserStories/26.Account/Controller/AccountAssembly.hpp"

namespace zova {

std::shared_ptr<AccountViewController> AccountAssembly::build(
    Dependencies dependencies, std::weak_ptr<IAccountPresenterDelegate> delegate) {
    auto presenter = AccountPresenter::make(std::move(dependencies.presenter));
    presenter->delegate = std::move(delegate);
    if (dependencies.accountUpdater) dependencies.accountUpdater->addDelegate(presenter);
    auto screen = AccountViewController::make({presenter, std::move(dependencies.componentsFactory),
                                               dependencies.isPad, std::move(dependencies.screen)});
    // This link comes last because the screen is constructed with the presenter already in hand.
    presenter->view = screen;
    return screen;
}

}  // namespace zova

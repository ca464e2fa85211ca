#pragma once

#include <memory>

#include "Presentation/UserStories/26.Account/Controller/AccountViewController.hpp"

namespace zova {

// Builds the account screen with its presenter; the presenter hears the account updater's
// notices while the screen lives.
class AccountAssembly {
public:
    struct Dependencies {
        AccountPresenter::Dependencies presenter;
        std::shared_ptr<IComponentsFactory> componentsFactory;
        std::shared_ptr<IUserAccountUpdater> accountUpdater;
        bool isPad = false;
        // What the screen's base is given.
        ScreenServices screen = {};
    };

    static std::shared_ptr<AccountViewController> build(Dependencies dependencies,
                                                        std::weak_ptr<IAccountPresenterDelegate> delegate);
};

}  // namespace zova

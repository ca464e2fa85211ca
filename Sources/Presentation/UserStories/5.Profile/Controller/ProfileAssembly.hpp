#pragma once

#include <memory>

#include "Presentation/UserStories/5.Profile/Controller/ProfileListViewController.hpp"
#include "Presentation/UserStories/5.Profile/Controller/ProfileRouter.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfilePresenter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

// Builds the profile tab: router, factory, presenter, view model and screen, wired together,
// in a navigation controller with the pass-through bar whose only screen is the list.
class ProfileAssembly {
public:
    struct Dependencies {
        ProfileRouter::Dependencies router;
        ProfileDataSourceFactory::Dependencies factory;
        // Everything of the presenter's but its router and factory, which are made here.
        ProfilePresenter::Dependencies presenter;
        std::shared_ptr<AccountStore> accountStore;
        std::shared_ptr<IComponentsFactory> componentsFactory;
        ProfileListView::Metrics metrics;
        // What the list screen's base is given.
        ScreenServices screen = {};
    };
    struct Module {
        std::shared_ptr<ui::UINavigationController> navigationController;
        std::shared_ptr<ProfileListViewController> screen;
        std::shared_ptr<ProfilePresenter> presenter;
        std::shared_ptr<ProfileRouter> router;
    };

    static Module build(Dependencies dependencies);
};

}  // namespace zova

#pragma once

#include <memory>

#include "Presentation/AppShell/Flow/TabBar/TabPage.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainViewController.hpp"
#include "Presentation/UserStories/8.Main/Views/PeopleSectionView.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

class ContentStore;

// Builds the home tab and the other page tabs, each in a navigation controller of its own
// whose bar stays hidden.
struct MainAssembly {
    struct Dependencies {
        MainPresenter::Dependencies presenter;
        std::shared_ptr<IMainRouter> router;
        std::shared_ptr<IPageCollectionRouter> pageRouter;
        std::shared_ptr<ContentStore> contentStore;
        // What the home page's closing people section reads (none: left out).
        std::optional<PeopleSectionViewModel::Dependencies> people;
        std::function<bool()> giftSharingAvailable;
        // The marks on a card's cover where it sits (its badges and progress).
        std::function<CardMarks(const AppDomain::Card&, const CardContext&)> cardMarks;
        // What the home screen's base and the pages' hosts are given; the pages' developer traces
        // go to its debug log too (none: nowhere).
        ScreenServices screen = {};
    };

    static std::shared_ptr<ui::UINavigationController> buildMain(Dependencies dependencies);
    // A page tab: the catalogue page the tab shows, under its gradient where it has one; none
    // for the main and profile tabs.
    static std::shared_ptr<ui::UINavigationController> buildPage(const Dependencies& dependencies,
                                                                 TabPage tab);
    // The root of a catalogue tab: the home tab or a page tab; none for the profile tab.
    static std::shared_ptr<ui::UINavigationController> buildTab(Dependencies dependencies, TabPage tab);
};

}  // namespace zova

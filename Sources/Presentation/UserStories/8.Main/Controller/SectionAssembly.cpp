/*
 * Turns one section into a standalone page screen inside its own navigation stack and presents it
 * modally. The section is first reshaped into a grid without headings, then fed to the ordinary
 * page view as the single section of a fixed page, so the usual page code draws it.
 */
#include "Presentation/UserStories/8.Main/Controller/SectionAssembly.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainViewController.hpp"
#include "Presentation/UserStories/8.Main/Views/PageSectionMetrics.hpp"
#include "ui/UIColor.hpp"
#include "ui/UINavigationBar.hpp"

namespace zova {

// Works on its own copy, so the caller's section keeps its title, which the screen needs later for
// the navigation bar. Only the two carousel layouts change, both to "squareGrid"; a "portraitGrid"
// section, for instance, keeps its layout.
AppDomain::Section SectionAssembly::gridded(AppDomain::Section section) {
    switch (sectionLayout(section.layout)) {
        case SectionLayout::carousel:
        case SectionLayout::carouselSmall:
            section.layout = "squareGrid";
            break;
        case SectionLayout::landscapeList:
        case SectionLayout::portraitGrid:
        case SectionLayout::squareGrid:
            break;
    }
    section.title.reset();
    section.subtitle.reset();
    return section;
}

std::shared_ptr<ui::UINavigationController> SectionAssembly::build(const AppDomain::Section& section,
                                                                   Dependencies dependencies) {
    PageCollectionView page;
    page.viewModel = PageCollectionViewModel::make(
        static_cast<int>(PageTab::none),
        PageCollectionContext{.tabBarPage = 0, .isHome = false, .isGradientOn = false},
        dependencies.pageRouter, dependencies.contentStore);
    // No page key is set because the content comes from the fixed page assigned below.
    page.viewModel->pageKey.set(std::nullopt);
    AppDomain::Page own;
    own.sections = {gridded(section)};
    page.viewModel->fixedPage.set(std::move(own));
    page.cardMarks = std::move(dependencies.cardMarks);
    // Copied here, not moved, because the hosting controller takes the same logger on the next
    // line.
    page.debugLogs = dependencies.debugLogs;
    auto screen = PageCollectionHostingController::make(std::move(page), std::move(dependencies.debugLogs));
    screen->title = section.title.value_or("");
    auto navigation = NavigationController::make(screen);
    // The stack owns the screen and, through it, the close button, so a strong capture would keep
    // the whole stack alive after dismissal.
    std::weak_ptr<ui::UINavigationController> weak = navigation;
    screen->navigationItem().setLeftBarButtonItem(makeCloseBarButtonItem([weak] {
        if (auto shown = weak.lock()) shown->dismiss(true, nullptr);
    }));
    navigation->navigationBar()->setTintColor(ui::UIColor::white());
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    return navigation;
}

bool SectionAssembly::open(const AppDomain::Section& section,
                           const std::shared_ptr<ui::UINavigationController>& parent,
                           Dependencies dependencies) {
    // Checked before building, so nothing is created when there is no stack to present from.
    if (!parent) return false;
    parent->present(build(section, std::move(dependencies)), true, nullptr);
    return true;
}

}  // namespace zova

/*
 * Covers three kinds of page container: an endless pager that turns by itself, a sheet that keeps
 * the window's bottom safe area, and hosted pages that choose their navigation bar's look. Each
 * test attaches its controller to the fixture's window, lets the layout settle and reads the
 * resulting controller state. The pager runs on the fixture's manual time, so its turns happen
 * only when a test moves the clock. The log service is registered before the tests run because
 * hosting controllers ask for it.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Presentation/SharedElements/PageControllers/InfinitePageViewController.hpp"
#include "Presentation/SharedElements/PageControllers/PageHostingController.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "declarative/Text.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/UINavigationBar.hpp"

namespace zova {
namespace {

// Hosting controllers log their release.
const testsupport::ProcessSetUp answers([] {
    Locator::shared().registerShared<IDebugLogsService>(
        [] { return DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

struct Pages {
    std::vector<std::shared_ptr<ui::UIViewController>> list{std::make_shared<ui::UIViewController>(),
                                                            std::make_shared<ui::UIViewController>(),
                                                            std::make_shared<ui::UIViewController>()};
    // Compares pointers, so it finds the very same controller object, and returns -1 for a page
    // that is not in the list.
    int indexOf(const std::shared_ptr<ui::UIViewController>& page) const {
        auto found = std::ranges::find(list, page);
        return found == list.end() ? -1 : int(found - list.begin());
    }
};

TEST(InfinitePageViewControllerTest, PagesWrapAroundAndAdvanceByThemselves) {
    kittest::KitFixture f;
    Pages pages;
    auto pager = InfinitePageViewController::make(pages.list, 5);
    EXPECT_EQ(pager->viewControllerAfter(*pager, pages.list[2]), pages.list[0]);
    EXPECT_EQ(pager->viewControllerBefore(*pager, pages.list[0]), pages.list[2]);
    // A page the pager does not know has no position to step from, so the answer is null rather
    // than some default page.
    EXPECT_EQ(pager->viewControllerAfter(*pager, std::make_shared<ui::UIViewController>()), nullptr);
    // Follows UIKit's containment order: add the child, add its view, then tell the child that the
    // move is complete.
    f.controller->addChild(pager);
    f.root()->addSubview(pager->view());
    pager->didMoveToParentViewController(f.controller.get());
    f.settle();
    // The settle above must come first, since front needs the pager to be showing a page already.
    std::vector<int> shown{pages.indexOf(pager->viewControllers().front())};
    for (int tick = 0; tick < 4; ++tick) {
        f.time.run(std::chrono::seconds(5));
        shown.push_back(pages.indexOf(pager->viewControllers().front()));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
    // Restarting keeps exactly one timer: one more interval turns one page.
    pager->restartAutoAdvance();
    pager->restartAutoAdvance();
    // The pager stands at page 1. One timer brings it to 2, whereas two would turn on to 0 and
    // three would go right round to 1, so a timer left over from either restart shows up in the
    // index.
    f.time.run(std::chrono::seconds(5));
    f.settle();
    EXPECT_EQ(pages.indexOf(pager->viewControllers().front()), 2);
}

TEST(InfinitePageViewControllerTest, WithoutPagesNothingShowsOrTurns) {
    kittest::KitFixture f;
    auto pager = InfinitePageViewController::make({}, 1);
    f.root()->addSubview(pager->view());
    // Three full intervals pass, so a timer that ran despite the empty list would have had to pick
    // a page.
    f.time.run(std::chrono::seconds(3));
    EXPECT_TRUE(pager->viewControllers().empty());
    // A single page is its own neighbour: it neither swipes nor advances.
    Pages one;
    one.list.resize(1);
    auto single = InfinitePageViewController::make(one.list, 1);
    EXPECT_EQ(single->viewControllerAfter(*single, one.list[0]), nullptr);
}

// The smallest content the hosting controller templates accept: a type whose body returns a
// declarative view.
struct Blank {
    declarative::View body() const { return declarative::View(declarative::Text("sheet")); }
};

TEST(MaterialPageHostingControllerTest, APresentedSheetKeepsTheWindowsBottomSafeArea) {
    kittest::KitFixture f;
    const auto windowBottom = f.window->safeAreaInsets().bottom;
    // With a window inset of 0 the comparisons below would hold even if the sheet did nothing, so
    // a positive one is required.
    ASSERT_GT(windowBottom, 0);
    auto alone = MaterialPageHostingController<Blank>::make(Blank{});
    alone->loadViewIfNeeded();
    // Set by hand because this controller is never shown; the adjustment then meets an appeared
    // page that has no presentation, and has to leave the inset at 0.
    alone->isAppeared = true;
    alone->matchWindowBottomSafeArea();
    EXPECT_EQ(alone->additionalSafeAreaInsets().bottom, 0) << "not presented: never changed";
    EXPECT_TRUE(alone->navigationItem().rightBarButtonItem());

    auto sheet = MaterialPageHostingController<Blank>::make(Blank{});
    sheet->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    f.controller->present(sheet, false);
    f.settle();
    EXPECT_TRUE(sheet->isAppeared);
    EXPECT_EQ(sheet->view()->safeAreaInsets().bottom, windowBottom);
    // Whatever the natural inset, the extra one makes up the difference.
    auto natural = sheet->view()->safeAreaInsets().bottom - sheet->additionalSafeAreaInsets().bottom;
    EXPECT_EQ(sheet->additionalSafeAreaInsets().bottom, windowBottom - natural);
    sheet->closeAction();
    f.settle();
    EXPECT_EQ(f.controller->presentedViewController(), nullptr);
}

TEST(PageHostingControllerTest, ATitledPageGetsTheTransparentBar) {
    kittest::KitFixture f;
    auto titled = PageHostingController<Blank>::make(Blank{}, nullptr);
    // The title is set before the push, as the page's choice of bar look depends on whether it has
    // one.
    titled->title = "Sleep";
    auto plain = PageHostingController<Blank>::make(Blank{}, nullptr);
    // The untitled page is the root, so it sets the default look first and the later change can
    // only come from the titled page.
    auto navigation = NavigationController::make(plain);
    f.controller->addChild(navigation);
    f.root()->addSubview(navigation->view());
    navigation->view()->setFrame(f.root()->bounds());
    navigation->didMoveToParentViewController(f.controller.get());
    f.settle();
    const auto& bar = navigation->navigationBar();
    EXPECT_EQ(bar->scrollEdgeAppearance(), defaultNavigationBarAppearance());
    EXPECT_EQ(plain->view()->backgroundColor(), ThemeManager::color(PaletteColor::hex172042));
    navigation->pushViewController(titled, false);
    f.settle();
    // The scroll edge appearance applies while content rests at the top, the standard one once it
    // scrolls beneath the bar; a titled page therefore goes from transparent to blurred.
    EXPECT_EQ(bar->scrollEdgeAppearance(), transparentScrollEdgeNavigationBarAppearance());
    EXPECT_EQ(bar->standardAppearance(), blurredStandardNavigationBarAppearance());
    // Coming back re-applies the untitled page's look.
    navigation->popViewController(false);
    f.settle();
    EXPECT_EQ(bar->scrollEdgeAppearance(), defaultNavigationBarAppearance());
}

}  // namespace
}  // namespace zova

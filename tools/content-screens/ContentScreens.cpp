// zova-content-screens [--out DIR] [--tablet] [--language RAW]: loads the shipped catalogue (in
// RAW, English by default), shows the home tab headless and opens the shipped set cards from it
// as a tap does, writing DIR/<name>.png for each screen (and <name>-end.png scrolled to its end):
// a course at its start, the same course under way with a locked row tapped (its tip), the
// course completed with its start-over question, a coming-soon course, a sound set, a narrator's
// page, an article (and its share screen), the library's courses section opened with its See all
// (one course under way, so its card shows its progress), and the meditation set screen of a
// course of the older content model (see MeditationSetShots.hpp). A phone of 390 x 844 points,
// or with --tablet 820 x 1180.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "MeditationSetShots.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Presentation/UserStories/8.Main/Views/IPageCollectionRouter.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Views/CardSetViews/CardSetViewController.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "tips/Tips.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-content-screens");
}

// The shipped card of `type` with the lowest id that has entries (or is coming soon, as asked).
std::optional<zova::AppDomain::Card> shippedCard(zova::AppDomain::CardType type, bool comingSoon) {
    std::optional<zova::AppDomain::Card> found;
    for (const auto& [id, card] : zova::Locator::shared().resolve<zova::ContentStore>()->cards()) {
        if (card.type != type || card.comingSoon != comingSoon) continue;
        // Sets of the older content model open the meditation set screen, shot on their own.
        if (zova::CardRouter::isMeditationSet(card)) continue;
        if (!comingSoon && type != zova::AppDomain::CardType::article &&
            zova::AppDomain::setItems(card).empty())
            continue;
        if (!found || card.id < found->id) found = card;
    }
    return found;
}

struct Shot {
    std::string name;
    zova::AppDomain::CardType type;
    bool comingSoon = false;
    // Marks the first entry listened and taps the third (locked in an ordered set).
    bool underWay = false;
    // Opens the set's first narrator's page over it.
    bool narrator = false;
    // Marks every entry listened and presses the big button (the start-over question).
    bool completed = false;
};

// The listened marks a shot asks for: none, the first entry, or every entry.
void markListened(const Shot& shot, const std::vector<zova::SetItem>& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        if (!entry.longLegacyId().longId) continue;
        if (shot.completed || (shot.underWay && ids.empty())) ids.push_back(*entry.longLegacyId().longId);
    }
    zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds(ids);
}

// Closes what the shot opened and leaves nothing listened behind.
void closeShot(ui::UIApplication& app, const std::shared_ptr<ui::UINavigationController>& root,
               const std::shared_ptr<ui::UIWindow>& window) {
    root->dismiss(false, nullptr);
    app.windowScene()->removeWindow(window);
    foundation::RunLoop::main().runFor(200ms);
    zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds({});
}

bool writeSet(ui::HeadlessHost& host, ui::UIApplication& app, const Shot& shot,
              const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto card = shippedCard(shot.type, shot.comingSoon);
    if (!card) {
        std::fprintf(stderr, "zova-content-screens: no shipped card for %s\n", shot.name.c_str());
        return false;
    }
    markListened(shot, zova::AppDomain::setItems(*card));
    auto root = zova::makePageTabRoot(zova::TabPage::main);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(1s);
    zova::makeCardRouter()->open(*card, zova::MetricsFrom::home, root);
    loop.runFor(3s);
    auto shown = root->presentedViewController();
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(shown);
    auto screen =
        stack ? std::dynamic_pointer_cast<zova::CardSetViewController>(stack->topViewController()) : nullptr;
    if (!screen) {
        std::fprintf(stderr, "zova-content-screens: %s opened no set screen\n", shot.name.c_str());
        return false;
    }
    if (shot.narrator) {
        auto people = zova::AppDomain::narratorDocumentIds(*card);
        auto person = people.empty()
                          ? std::nullopt
                          : zova::Locator::shared().resolve<zova::ContentStore>()->person(people.front());
        if (person) screen->contentViewModel()->openNarrator(*person);
        loop.runFor(2s);
        const bool written = write(host, out / (shot.name + ".png"));
        closeShot(app, root, window);
        return written;
    }
    if (shot.completed) {
        screen->contentViewModel()->playMainAction();
        loop.runFor(800ms);
        const bool written = write(host, out / (shot.name + ".png"));
        closeShot(app, root, window);
        return written;
    }
    if (shot.underWay) {
        const auto& items = screen->contentViewModel()->setItems();
        if (items.size() > 2) screen->contentViewModel()->play(items[2], 2, true);
        loop.runFor(500ms);
    }
    if (!write(host, out / (shot.name + ".png"))) return false;
    if (auto scroll = zova::screentools::tallestScrollView(window)) {
        const auto end =
            std::max<ui::CGFloat>(0, scroll->contentSize().height - scroll->bounds().size.height +
                                         scroll->adjustedContentInset().bottom);
        scroll->setContentOffset({0, end});
        loop.runFor(800ms);
        if (!write(host, out / (shot.name + "-end.png"))) return false;
    }
    closeShot(app, root, window);
    return true;
}

// The first shipped article card, opened from the home tab, at its start and at its end.
bool writeArticle(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    auto card = shippedCard(zova::AppDomain::CardType::article, false);
    auto root = zova::makePageTabRoot(zova::TabPage::main);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(1s);
    if (!card || zova::makeCardRouter()->open(*card, zova::MetricsFrom::home, root) !=
                     zova::CardRouter::Opened::article) {
        std::fprintf(stderr, "zova-content-screens: no article opened\n");
        return false;
    }
    loop.runFor(3s);
    if (!write(host, out / "article.png")) return false;
    if (auto scroll = zova::screentools::tallestScrollView(window)) {
        const auto end =
            std::max<ui::CGFloat>(0, scroll->contentSize().height - scroll->bounds().size.height +
                                         scroll->adjustedContentInset().bottom);
        scroll->setContentOffset({0, end});
        loop.runFor(800ms);
        if (!write(host, out / "article-end.png")) return false;
    }
    // The reader's share button: the share screen for the article's cover, over the reader.
    auto reader = std::dynamic_pointer_cast<ui::UINavigationController>(root->presentedViewController());
    auto share = reader ? reader->topViewController()->navigationItem().rightBarButtonItem() : nullptr;
    if (!share) {
        std::fprintf(stderr, "zova-content-screens: the article reader offers no share button\n");
        return false;
    }
    share->perform();
    loop.runFor(3s);
    return write(host, out / "article-share.png");
}

// The library's first section of courses, opened whole as its See all does, with the first
// course's first entry listened.
bool writeSection(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    const auto store = zova::Locator::shared().resolve<zova::ContentStore>();
    const auto pages = store->pages();
    const auto library = pages.find("library");
    std::optional<zova::AppDomain::Section> courses;
    for (const auto& section :
         library == pages.end() ? std::vector<zova::AppDomain::Section>{} : library->second.sections) {
        const auto cards = store->cards(section);
        if (cards.empty() || cards.front().type != zova::AppDomain::CardType::course) continue;
        const auto entries = zova::AppDomain::setItems(cards.front());
        if (!entries.empty() && entries.front().longLegacyId().longId)
            zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds(
                {*entries.front().longLegacyId().longId});
        courses = section;
        break;
    }
    if (!courses) {
        std::fprintf(stderr, "zova-content-screens: no section of courses in the library\n");
        return false;
    }
    auto root = zova::makePageTabRoot(zova::TabPage::library);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(1s);
    zova::makePageCollectionRouter()->openSection(*courses);
    loop.runFor(2s);
    const bool written = write(host, out / "section.png");
    root->dismiss(false, nullptr);
    app.windowScene()->removeWindow(window);
    loop.runFor(200ms);
    zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds({});
    return written;
}

bool writeAll(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out) {
    using zova::AppDomain::CardType;
    const Shot shots[] = {
        {"set-course", CardType::course},
        {"set-course-under-way", CardType::course, false, true},
        {"set-course-coming-soon", CardType::course, true},
        {"set-sound-set", CardType::soundSet},
        {"narrator", CardType::course, false, false, true},
        {"set-course-start-over", CardType::course, false, false, false, true},
    };
    for (const auto& shot : shots)
        if (!writeSet(host, app, shot, out)) return false;
    return writeArticle(host, app, out) && writeSection(host, app, out) &&
           writeMeditationSetShots(host, app, out);
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = zova::screentools::parseScreenArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: zova-content-screens [--out DIR] [--tablet] [--language RAW]\n");
        return 2;
    }
    const auto& [out, tablet, language] = *arguments;
    const auto freshRoot = zova::screentools::useFreshDataRoot("zova-content-screens");
    foundation::RunLoop::bindMainThread();
    zova::screentools::installScreen(tablet);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(language);
    // Tips show at once, as the app lets them, from a store in the fresh data root.
    if (!tips::Tips::configure(
            {tips::Tips::DisplayFrequency::immediate, tips::Tips::DatastoreLocation::applicationDefault()}))
        std::fprintf(stderr, "zova-content-screens: the tip store could not be set up; no tips show\n");
    auto loaded = foundation::runBlocking(
        zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(zova::FetchPolicy::bundleOnly()),
        20s);
    if (!loaded) {
        std::fprintf(stderr, "zova-content-screens: the shipped catalogue did not load\n");
        return 1;
    }
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = writeAll(*host, *app, out);
    foundation::RunLoop::main().runUntilIdle();
    host = nullptr;
    ui::UIApplication::setShared(nullptr);
    app = nullptr;
    if (freshRoot) {
        std::error_code ignored;
        std::filesystem::remove_all(*freshRoot, ignored);
    }
    return written ? 0 : 1;
}

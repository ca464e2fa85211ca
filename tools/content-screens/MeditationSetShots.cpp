/*
 * Opens one course's meditation set screen twice, first with nothing listened and then with up to
 * two entries marked, and writes pictures of each visit. Each visit builds its own tab root and
 * window through `open`, and `close` takes them down again before the next one. The two visits
 * share the listened store, so marks are set before the screen opens and cleared at the end.
 * Nothing moves unless the main run loop is run, so steps that change the screen are followed by a
 * `runFor` before the next picture.
 */
#include "MeditationSetShots.hpp"

#include <cstdio>
#include <optional>
#include <string>

#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/TaskHandle.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

// Goes through all the cards and keeps the lowest id, so the choice does not depend on the order
// in which the store lists them: ids 7, 3, 5 give 3. Empty when no card qualifies.
std::optional<zova::AppDomain::Card> meditationSetCourse() {
    std::optional<zova::AppDomain::Card> found;
    for (const auto& [id, card] : zova::Locator::shared().resolve<zova::ContentStore>()->cards()) {
        if (card.type != zova::AppDomain::CardType::course || card.comingSoon ||
            !zova::CardRouter::isMeditationSet(card))
            continue;
        if (!found || card.id < found->id) found = card;
    }
    return found;
}

// Entries without a long id are skipped and do not use up `count`: with a count of 2, entries a,
// (no id), b, c mark a and b. A shorter set marks as many as it has.
void markListened(const zova::AppDomain::Card& card, std::size_t count) {
    std::vector<std::string> ids;
    for (const auto& entry : zova::AppDomain::setItems(card)) {
        if (ids.size() == count) break;
        if (entry.longLegacyId().longId) ids.push_back(*entry.longLegacyId().longId);
    }
    zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds(ids);
}

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-content-screens");
}

// What one visit keeps alive until `close`. `screen` starts null, but `open` hands the struct out
// only once it is set.
struct Opened {
    std::shared_ptr<ui::UINavigationController> root;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<zova::MeditationSetViewController> screen;
};

// The root must be in a visible window before the router is asked to present over it. Returns
// nothing if the router picks another kind of screen, or if the presented stack does not have the
// meditation set screen on top.
std::optional<Opened> open(ui::UIApplication& app, const zova::AppDomain::Card& card) {
    auto& loop = foundation::RunLoop::main();
    Opened opened{zova::makePageTabRoot(zova::TabPage::main),
                  ui::UIWindow::make(ui::UIScreen::main()->bounds()), nullptr};
    app.windowScene()->setRootViewController(opened.window, opened.root);
    app.windowScene()->makeKeyAndVisible(opened.window);
    loop.runFor(1s);
    if (zova::makeCardRouter()->open(card, zova::MetricsFrom::home, opened.root) !=
        zova::CardRouter::Opened::meditationSet)
        return std::nullopt;
    loop.runFor(3s);
    auto stack =
        std::dynamic_pointer_cast<ui::UINavigationController>(opened.root->presentedViewController());
    opened.screen =
        stack ? std::dynamic_pointer_cast<zova::MeditationSetViewController>(stack->topViewController())
              : nullptr;
    if (!opened.screen) return std::nullopt;
    return opened;
}

// The loop runs once more after the window goes, so work still queued by this visit gets a turn
// before the next begins.
void close(ui::UIApplication& app, const Opened& opened) {
    opened.root->dismiss(false, nullptr);
    app.windowScene()->removeWindow(opened.window);
    foundation::RunLoop::main().runFor(200ms);
}

// The first row that waits for the session before it, if the set shows one.
std::optional<foundation::IndexPath> firstLockedRow(const zova::MeditationSetPresenter& presenter) {
    // `IndexPath` takes the row first, then the section: the fifth row of the second section is
    // (4, 1). Rows that hold no session are passed over.
    const auto& sections = presenter.dataSections();
    for (std::size_t section = 0; section < sections.size(); ++section)
        for (std::size_t row = 0; row < sections[section].items.size(); ++row)
            if (const auto* session = sections[section].items[row].session();
                session && session->availabilityStatus == zova::MeditationAvailability::notAvailableBought)
                return foundation::IndexPath(static_cast<std::ptrdiff_t>(row),
                                             static_cast<std::ptrdiff_t>(section));
    return std::nullopt;
}

void download(const zova::MeditationSetViewController& screen, const zova::AppDomain::Card& card) {
    auto model = screen.presenter()->mediaDownloadViewModel();
    if (!model) return;
    const zova::MediaDownloadViewModel::Model album =
        zova::MediaDownloadViewModel::Album{card.documentId, zova::AppDomain::mediaURLs(card)};
    model->update(album);
    // `launch` only starts the task, which goes forward while the loop runs below; the pictures
    // show whatever state it has reached after those 3 s.
    foundation::launch(foundation::mainExecutor(),
                       [model, album]() -> foundation::Task<void> { co_await model->start(album); });
    foundation::RunLoop::main().runFor(3s);
}

bool writeUnderWay(ui::HeadlessHost& host, const Opened& opened, const zova::AppDomain::Card& card,
                   const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    download(*opened.screen, card);
    if (!write(host, out / "meditation-set.png")) return false;
    // A set with no locked row skips the tip picture and still counts as written. The tip is
    // hidden again before scrolling, so it does not cover the end picture.
    if (auto locked = firstLockedRow(*opened.screen->presenter())) {
        opened.screen->presenter()->didSelectItem(*locked, true);
        loop.runFor(1s);
        if (!write(host, out / "meditation-set-tip.png")) return false;
        opened.screen->hidePopView();
        loop.runFor(300ms);
    }
    const auto& list = opened.screen->collectionView();
    // The furthest offset: content of 2000 in a list 844 high with a bottom inset of 34 gives
    // 1190. Content of 600 would give -210, which the 0 holds at the top.
    const auto end = std::max<ui::CGFloat>(
        0, list->contentSize().height - list->bounds().size.height + list->adjustedContentInset().bottom);
    list->setContentOffset({0, end});
    loop.runFor(800ms);
    return write(host, out / "meditation-set-end.png");
}

}  // namespace

bool writeMeditationSetShots(ui::HeadlessHost& host, ui::UIApplication& app,
                             const std::filesystem::path& out) {
    const auto card = meditationSetCourse();
    if (!card) {
        std::fprintf(stderr, "zova-content-screens: no shipped course opens the meditation set screen\n");
        return false;
    }
    zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds({});
    auto start = open(app, *card);
    if (!start) {
        std::fprintf(stderr, "zova-content-screens: the meditation set screen did not open\n");
        return false;
    }
    // Kept rather than returned at once, so the first visit is closed even when its picture fails.
    const bool startWritten = write(host, out / "meditation-set-start.png");
    close(app, *start);
    markListened(*card, 2);
    auto underWay = open(app, *card);
    // A failed start picture skips the later ones, while the second visit is still closed and the
    // marks cleared below.
    const bool written = startWritten && underWay && writeUnderWay(host, *underWay, *card, out);
    if (underWay) close(app, *underWay);
    zova::Locator::shared().resolve<zova::ListenedContentStore>()->setListenedItemLongIds({});
    return written;
}

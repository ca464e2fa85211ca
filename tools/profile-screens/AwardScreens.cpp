/*
 * Supplies the award pictures for the profile tool and the account state behind the last of them.
 * Both the share card and the award count are read from the signed-in account's store, which is
 * reached through the locator, so an account has to be in place first. addHabitAward changes that
 * store and the remote defaults for the rest of the run, and a profile shown afterwards reads the
 * changed state. pageAwardsToEnd works on a window already on screen and finds the row by its
 * geometry, not by its type.
 */
#include "AwardScreens.hpp"

#include <chrono>
#include <cmath>
#include <functional>

#include "Core/Locator/Locator.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/SharingAwardsView.hpp"
#include "Services/ABTestService/ABTest.hpp"
#include "Services/RemoteConfigService/RemoteConfigService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/RemoteConfig.hpp"
#include "declarative/UIHostingController.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindowScene.hpp"

namespace profilescreens {

using namespace std::chrono_literals;

namespace {

constexpr double kDay = 86400;
constexpr double kSmokeFreeDays = 41;

std::shared_ptr<zova::AccountStore> accountStore() {
    return zova::Locator::shared().resolve<zova::UserAccountService>()->accountStore();
}

// The widest sideways scroll view: the award row.
std::shared_ptr<ui::UIScrollView> awardRow(const std::shared_ptr<ui::UIView>& view) {
    std::shared_ptr<ui::UIScrollView> found;
    // A std::function rather than a plain lambda, because the visitor calls itself by name to
    // descend. `view` must not be null, since its subviews are read unchecked.
    std::function<void(const std::shared_ptr<ui::UIView>&)> visit = [&](const auto& candidate) {
        if (auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(candidate)) {
            const auto size = scroll->contentSize();
            // Content wider than the view's own bounds is what counts as scrolling sideways, so
            // vertical lists are passed over. On equal widths the first one met stays.
            if (size.width > scroll->bounds().size.width &&
                (!found || size.width > found->contentSize().width))
                found = scroll;
        }
        for (const auto& subview : candidate->subviews()) visit(subview);
    };
    visit(view);
    return found;
}

}  // namespace

bool writeSharingAwards(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
                        const std::string& name) {
    // The stats are taken once, here, so changes to the account must be made before this call to
    // appear in the picture.
    auto hosting =
        declarative::UIHostingController::make(zova::SharingAwardsView::make(accountStore()->awardStats()));
    hosting->view()->setBackgroundColor(zova::KitColors::screenBackground());
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app.windowScene()->setRootViewController(window, hosting);
    app.windowScene()->makeKeyAndVisible(window);
    foundation::RunLoop::main().runFor(1s);
    // The result is kept instead of returned at once, so the window is removed after a failed
    // write too and doesn't linger over the next screen.
    const bool written =
        zova::screentools::writeScreenshot(host, out / (name + ".png"), "zova-profile-screens");
    app.windowScene()->removeWindow(window);
    foundation::RunLoop::main().runFor(200ms);
    return written;
}

bool addHabitAward() {
    const auto remote = zova::Locator::shared().resolve<zova::RemoteConfigService>()->remoteConfig();
    remote->setDefaults({{std::string(zova::remoteKey(zova::ABTest::profileDayCounters)), "true"}});
    auto store = accountStore();
    auto account = store->fetchedUserAccount();
    if (!account) return false;
    account->fetchedOnboarding =
        zova::OnboardingAnswers{{zova::OnboardingQuestionID::personalGoal, "smoking"}};
    store->setFetchedUserAccount(*account);
    // The date lies 41 * 86400 = 3,542,400 seconds before now, so the smoke-free count is the same
    // on every run.
    store->setFetchedLastActivity(zova::AccountStore::HabitKind::smoking,
                                  foundation::Date::now().addingTimeInterval(-kSmokeFreeDays * kDay));
    // Exactly four awards count as success. With three, the flag or the goal had no effect, and
    // the caller gives up before taking a picture.
    return store->awardStats().size() == 4;
}

void pageAwardsToEnd(const std::shared_ptr<ui::UIWindow>& window) {
    const auto row = awardRow(window);
    if (!row) return;
    // The offset at which the last card rests against the right edge: content 900 wide in a row of
    // 390 with a right inset of 20 gives 530. awardRow returns only rows wider than their bounds,
    // so the difference is above zero.
    const auto end = row->contentSize().width - row->bounds().size.width + row->adjustedContentInset().right;
    row->setContentOffset({end, row->contentOffset().y}, true);
    // On a busy machine the scroll's frames come late: wait for the row to arrive, then for
    // the dots to follow.
    foundation::RunLoop::main().runUntil([&] { return std::abs(row->contentOffset().x - end) < 0.5; }, 10s);
    foundation::RunLoop::main().runFor(1500ms);
}

}  // namespace profilescreens

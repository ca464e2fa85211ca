/*
 * Puts screens derived from ZovaViewController through appearances and notifications and compares
 * what they wrote down. The screens append lines to the fixture's journal, and the counting
 * account service supplies the number in the set-up lines, so one comparison checks both how many
 * syncs ran and that they came before the navigation set-up. The date that asks for a sync sits in
 * the process-wide user defaults, which the fixture clears before a test begins. Further tests
 * look up the visible screen through tabs, stacks and modals, and follow an embedded child while
 * it slides. Transitions have to be settled before their end state is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "ShellTestSupport.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/UserDefaults.hpp"
#include "ui/UITabBarController.hpp"

namespace {

using namespace zova;
using namespace shelltest;

// Stands in for the account service and only counts. The same object is given to the screens
// directly, so they can read the count at the moment of their set-up.
struct CountingAccountService : IUserAccountService {
    int syncs = 0;
    void syncUserTimestampNow() override { ++syncs; }
};

// A screen that notes, at each navigation set-up, how many timestamp syncs had been asked for.
class Screen : public ZovaViewController {
public:
    // The journal is held by reference and belongs to the fixture, so a screen must not write
    // after the fixture has gone.
    Screen(std::vector<std::string>& journal, std::string name,
           std::shared_ptr<CountingAccountService> account, ScreenServices services)
        : ZovaViewController(std::move(services)),
          journal_(journal),
          name_(std::move(name)),
          account_(std::move(account)) {}
    // The sync count is put into the text at this very moment. A sync that came after the set-up
    // would leave the number one too low and fail the comparison.
    void setupForNavigationController() override {
        journal_.push_back(name_ + " setup after " + std::to_string(account_->syncs) + " syncs" +
                           (isAppearing() ? " while appearing" : ""));
    }
    // The base class runs first and has to have ended the appearing state by the time it returns.
    // A line is written only if it has not, and that extra line breaks the exact journal
    // comparisons.
    void viewDidAppear(bool animated) override {
        ZovaViewController::viewDidAppear(animated);
        if (isAppearing()) journal_.push_back(name_ + " still appearing");
    }
    void applicationDidBecomeActive() override { journal_.push_back(name_ + " became active"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    std::shared_ptr<CountingAccountService> account_;
};

struct BaseControllerTest : ::testing::Test, AppFixture {
    std::vector<std::string> journal;
    std::shared_ptr<CountingAccountService> account = std::make_shared<CountingAccountService>();
    // How often a screen asked for its account service.
    int accountRequests = 0;

    // The standard defaults outlive a single test, so a date left by an earlier one would add
    // syncs here.
    BaseControllerTest() {
        foundation::UserDefaults::standard()->removeObject(UserSettingsKey::shouldSyncUserTimestamp);
    }
    // The closure keeps a pointer to the fixture and counts each request, which tells a service
    // that was asked for from one that was used.
    ScreenServices services() {
        return {.accountService = [this]() -> std::shared_ptr<IUserAccountService> {
            ++accountRequests;
            return account;
        }};
    }
    // Leaving out the second argument gives the counting services, while passing an empty
    // ScreenServices gives a screen with no account service at all. The optional keeps these two
    // apart.
    std::shared_ptr<Screen> screen(const std::string& name,
                                   std::optional<ScreenServices> given = std::nullopt) {
        return std::make_shared<Screen>(journal, name, account, given ? *given : services());
    }
};

// A stored date asks for a sync on every appearance, before the navigation set-up; nothing
// else stored does.
TEST_F(BaseControllerTest, TheTimestampSyncRunsOnlyWhileADateIsStored) {
    struct Case {
        const char* name;
        std::function<void(foundation::UserDefaults&)> store;
        // Expected syncs for one appearance: 1 when a date is stored, otherwise 0.
        int syncsPerAppearance;
    };
    const std::vector<Case> cases{
        {"nothing stored", [](foundation::UserDefaults&) {}, 0},
        {"a text",
         [](foundation::UserDefaults& d) {
             d.set(UserSettingsKey::shouldSyncUserTimestamp, std::string("soon"));
         },
         0},
        {"a date",
         [](foundation::UserDefaults& d) {
             d.set(UserSettingsKey::shouldSyncUserTimestamp,
                   foundation::Date::fromTimeIntervalSince1970(1000));
         },
         1},
    };
    for (const auto& c : cases) {
        auto defaults = foundation::UserDefaults::standard();
        // The cases share one set of defaults and one fixture, so the stored value, both counters
        // and the journal start afresh each time round.
        defaults->removeObject(UserSettingsKey::shouldSyncUserTimestamp);
        c.store(*defaults);
        account->syncs = 0;
        accountRequests = 0;
        journal.clear();
        auto a = screen("A");
        auto b = screen("B");
        auto navigation = NavigationController::make(a);
        show(navigation);
        navigation->pushViewController(b, false);
        settle();
        // Popping B makes A appear again, which is the third appearance of the case.
        navigation->popViewController(false);
        settle();
        // The count runs on through the case, so the lines expect one, two and three times the
        // rate. With a date stored they read 1 for A, 2 for B and 3 for A again; with a text or
        // nothing stored all three read 0.
        const auto n = std::to_string(c.syncsPerAppearance);
        const auto twice = std::to_string(2 * c.syncsPerAppearance);
        const auto thrice = std::to_string(3 * c.syncsPerAppearance);
        EXPECT_EQ(journal, (std::vector<std::string>{"A setup after " + n + " syncs while appearing",
                                                     "B setup after " + twice + " syncs while appearing",
                                                     "A setup after " + thrice + " syncs while appearing"}))
            << c.name;
        // Three appearances with a date stored ask for the service three times. Without a date it
        // must not even be asked for, which a check of the syncs alone would not show.
        EXPECT_EQ(accountRequests, 3 * c.syncsPerAppearance) << c.name << ": asked for only while pending";
    }
}

// A screen made without the app's services (as in a test) appears as usual and writes nothing.
TEST_F(BaseControllerTest, AScreenWithoutAnAccountServiceWritesNoTimestamp) {
    // This is the same kind of value that causes a sync in the test above, so only the absent
    // service can keep the count at 0.
    foundation::UserDefaults::standard()->set(UserSettingsKey::shouldSyncUserTimestamp,
                                              foundation::Date::fromTimeIntervalSince1970(1000));
    auto bare = screen("Bare", ScreenServices{});
    show(NavigationController::make(bare));
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"Bare setup after 0 syncs while appearing"}));
    EXPECT_EQ(accountRequests, 0);
}

TEST_F(BaseControllerTest, BecomingActiveReachesLoadedScreensAndTheLookIsDark) {
    auto a = screen("A");
    // Posted before the view has loaded, so the screen is not observing yet and the journal has to
    // stay empty.
    foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::didBecomeActiveNotification);
    EXPECT_TRUE(journal.empty()) << "the observation starts when the view loads";
    show(a);
    // Whatever the screen wrote while being shown is dropped, so that the next comparison sees the
    // notification alone.
    journal.clear();
    foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::didBecomeActiveNotification);
    EXPECT_EQ(journal, (std::vector<std::string>{"A became active"}));
    EXPECT_EQ(a->view()->traitCollection().userInterfaceStyle, ui::UIUserInterfaceStyle::dark);
    EXPECT_EQ(a->preferredStatusBarStyle(), ui::UIStatusBarStyle::lightContent);
    EXPECT_FALSE(a->isAppearing());
    EXPECT_FALSE(a->isDisappearing());

    // Both holders have to let go before the post: the test's own pointer here and the window's
    // root through show(nullptr). A screen still held by either would go on observing.
    a.reset();
    journal.clear();
    show(nullptr);
    foundation::NotificationCenter::defaultCenter()->post(ui::UIApplication::didBecomeActiveNotification);
    EXPECT_TRUE(journal.empty()) << "a released screen hears nothing";
}

TEST_F(BaseControllerTest, TheControllerTreeHelpersFindTheVisibleScreen) {
    auto home = screen("Home");
    auto tabs = ui::UITabBarController::make();
    auto homeStack = NavigationController::make(home);
    tabs->setViewControllers({homeStack});
    EXPECT_EQ(currentTopViewController(), nullptr) << "no key window yet";
    show(tabs);
    EXPECT_EQ(currentTopViewController(), home);
    EXPECT_EQ(rootParent(home), tabs);
    // The search goes from the tab controller into its stack and ends at the screen on top, while
    // rootParent climbs the same chain the other way.
    EXPECT_EQ(visibleLeaf(tabs), home);
    EXPECT_EQ(visibleLeaf(NavigationController::make()), nullptr) << "an empty stack shows nothing";

    auto modalTop = screen("ModalTop");
    // The modal stack gets a screen above its root, so the answer below proves that the search
    // enters the presented stack and takes its top, not its first screen.
    auto modal = NavigationController::make(screen("ModalRoot"));
    modal->pushViewController(modalTop, false);
    tabs->present(modal, false);
    settle();
    EXPECT_EQ(currentTopViewController(), modalTop);
}

TEST_F(BaseControllerTest, EmbeddingSlidesTheChildUpToFillItsParent) {
    auto parent = ui::UIViewController::make();
    show(parent);
    auto child = ui::UIViewController::make();
    embedSlidingUp(*parent, child);
    EXPECT_EQ(child->parent(), parent);
    // Time is stopped part of the way through the slide. The presentation layer holds the values
    // in flight, and a ty above 0 places the child below its final position.
    time.run(100ms);
    EXPECT_GT(child->view()->layer()->presentation()->affineTransform().ty, 0) << "on its way up";
    settle();
    // At rest the child has to fill the parent with no transform left over, because a remaining
    // offset would move its frame away from the parent's bounds.
    EXPECT_EQ(child->view()->frame(), parent->view()->bounds());
    EXPECT_TRUE(child->view()->transform().isIdentity());
}

}  // namespace

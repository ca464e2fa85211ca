// A tapped card is decided in one place: single content plays, a set opens its set screen, an
// article its reader, and a card with nothing to open (or no stack to open it on) opens nothing.
#include <gtest/gtest.h>

#include "../../../../Services/ContentItems/CatalogueFixture.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Presentation/UserStories/8.Main/Router/CardSetRouter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

using CardRouterTest = zova::testing::CatalogueTest;

// What the router's callbacks saw, kept by kind: documentIds of sets and articles, and the logged
// lines.
struct Recorded {
    std::vector<std::string> sets, articles, logs;
};

// The callbacks hold the record by reference, so it must outlive the router. Without screens,
// openSet and openArticle stay unset while the log still works, which lets a test see how the
// router copes with a missing screen.
std::shared_ptr<CardRouter> router(Recorded& recorded, bool withScreens = true) {
    CardRouter::Dependencies dependencies;
    if (withScreens) {
        dependencies.openSet = [&recorded](const AppDomain::Card& tapped, MetricsFrom, const auto&,
                                           const auto&) {
            recorded.sets.push_back(tapped.documentId);
            // Returning true reports that the screen did open, although nothing is pushed.
            return true;
        };
        dependencies.openArticle = [&recorded](const AppDomain::Card& tapped, MetricsFrom, const auto&) {
            recorded.articles.push_back(tapped.documentId);
            return true;
        };
    }
    dependencies.log = [&recorded](const std::string& line) { recorded.logs.push_back(line); };
    return CardRouter::make(std::move(dependencies));
}

TEST_F(CardRouterTest, EachKindOfCardOpensItsScreen) {
    using Opened = CardRouter::Opened;
    // Courses and sound sets are sets, sessions, stories, sounds and breathing go to the player,
    // and a card with no type opens nothing. The player cases need no callback from this test.
    const struct {
        std::string documentId;
        Opened opened;
    } cases[] = {
        {"c-course", Opened::set},       {"c-soundset", Opened::set},    {"c-session", Opened::player},
        {"c-story", Opened::player},     {"c-sound", Opened::player},    {"c-article", Opened::article},
        {"c-breathing", Opened::player}, {"c-untyped", Opened::nothing},
    };
    auto stack = ui::UINavigationController::make(ui::UIViewController::make());
    for (const auto& each : cases) {
        // A new record for each card, so the log check below concerns that card alone.
        Recorded recorded;
        EXPECT_EQ(router(recorded)->open(card(each.documentId), MetricsFrom::home, stack), each.opened)
            << each.documentId;
        // The log stays empty exactly when something opened: the untyped card is the one case that
        // must leave a line.
        EXPECT_EQ(recorded.logs.empty(), each.opened != Opened::nothing) << each.documentId;
    }
}

TEST_F(CardRouterTest, WithoutAStackOrAScreenNothingOpensAndTheTapIsLogged) {
    Recorded recorded;
    // The course has a working openSet here, so the missing stack is the sole reason it does not
    // open, and the callback must not even be called.
    EXPECT_EQ(router(recorded)->open(card("c-course"), MetricsFrom::home, nullptr),
              CardRouter::Opened::nothing);
    EXPECT_TRUE(recorded.sets.empty());

    auto stack = ui::UINavigationController::make(ui::UIViewController::make());
    // The reverse case: a stack is there but no article screen is set.
    Recorded bare;
    EXPECT_EQ(router(bare, false)->open(card("c-article"), MetricsFrom::home, stack),
              CardRouter::Opened::nothing);
    // One tap gives one line, and that line names the card so the log can be traced back to it.
    ASSERT_EQ(bare.logs.size(), 1u);
    EXPECT_NE(bare.logs[0].find("c-article"), std::string::npos);
}

TEST(CardRouter, TheStackOfAScreenIsItselfOrTheStackItIsIn) {
    auto screen = ui::UIViewController::make();
    // The screen becomes the root of this stack, which is how it can later be asked for the stack
    // it is in.
    auto stack = ui::UINavigationController::make(screen);
    EXPECT_EQ(CardRouter::stackOf(stack), stack);
    EXPECT_EQ(CardRouter::stackOf(screen), stack);
    // A screen outside any stack gives null, as does no screen at all, so a caller has to be ready
    // for null.
    EXPECT_EQ(CardRouter::stackOf(ui::UIViewController::make()), nullptr);
    EXPECT_EQ(CardRouter::stackOf(nullptr), nullptr);
}

}  // namespace
}  // namespace zova

namespace zova {
namespace {

// The set screen's sign-in goes through the gate over the set's own stack, and a sign-in hands
// its new-user flag back to what waited on it; with the stack gone nothing opens.
TEST(CardSetRouter, SignInGoesThroughTheGateOverTheSetsStack) {
    // Records the stack each sign-in was opened over; its size also tells how often the gate was
    // asked.
    std::vector<std::shared_ptr<ui::UINavigationController>> gates;
    std::function<void(bool)> pending;
    CardSetRouter::Dependencies dependencies;
    // The completion is stored and not run, so the test decides when the sign-in finishes.
    dependencies.signIn = [&](const std::shared_ptr<ui::UINavigationController>& over,
                              std::function<void(bool)> signedIn) {
        gates.push_back(over);
        pending = std::move(signedIn);
    };
    auto stack = ui::UINavigationController::make(ui::UIViewController::make());
    std::vector<bool> signedIn;
    // Nothing may reach this callback yet; it waits until the stored completion runs.
    CardSetRouter::routes(stack, dependencies).signIn([&](bool isNewUser) { signedIn.push_back(isNewUser); });
    ASSERT_EQ(gates, std::vector{stack});
    ASSERT_TRUE(pending);
    // True is the new-user flag, and it must arrive unchanged and once.
    pending(true);
    EXPECT_EQ(signedIn, std::vector{true});

    // An empty weak pointer plays the stack that no longer exists. The routes can still be called,
    // but the gate count must stay at one.
    auto gone = CardSetRouter::routes(std::weak_ptr<ui::UINavigationController>(), dependencies);
    gone.signIn([&](bool) { signedIn.push_back(false); });
    EXPECT_EQ(gates.size(), 1u);
}

}  // namespace
}  // namespace zova

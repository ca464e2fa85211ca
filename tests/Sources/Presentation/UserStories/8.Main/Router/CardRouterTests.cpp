// A tapped card is decided in one place: single content plays, a set opens its set screen, an
// article its reader, and a card with nothing to open (or no stack to open it on) opens nothing.
#include <gtest/gtest.h>

#include "../../../../Services/ContentItems/CatalogueFixture.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

using CardRouterTest = zova::testing::CatalogueTest;

struct Recorded {
    std::vector<std::string> sets, articles, logs;
};

std::shared_ptr<CardRouter> router(Recorded& recorded, bool withScreens = true) {
    CardRouter::Dependencies dependencies;
    if (withScreens) {
        dependencies.openSet = [&recorded](const AppDomain::Card& tapped, MetricsFrom, const auto&,
                                           const auto&) {
            recorded.sets.push_back(tapped.documentId);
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
        Recorded recorded;
        EXPECT_EQ(router(recorded)->open(card(each.documentId), MetricsFrom::home, stack), each.opened)
            << each.documentId;
        EXPECT_EQ(recorded.logs.empty(), each.opened != Opened::nothing) << each.documentId;
    }
}

TEST_F(CardRouterTest, WithoutAStackOrAScreenNothingOpensAndTheTapIsLogged) {
    Recorded recorded;
    EXPECT_EQ(router(recorded)->open(card("c-course"), MetricsFrom::home, nullptr),
              CardRouter::Opened::nothing);
    EXPECT_TRUE(recorded.sets.empty());

    auto stack = ui::UINavigationController::make(ui::UIViewController::make());
    Recorded bare;
    EXPECT_EQ(router(bare, false)->open(card("c-article"), MetricsFrom::home, stack),
              CardRouter::Opened::nothing);
    ASSERT_EQ(bare.logs.size(), 1u);
    EXPECT_NE(bare.logs[0].find("c-article"), std::string::npos);
}

TEST(CardRouter, TheStackOfAScreenIsItselfOrTheStackItIsIn) {
    auto screen = ui::UIViewController::make();
    auto stack = ui::UINavigationController::make(screen);
    EXPECT_EQ(CardRouter::stackOf(stack), stack);
    EXPECT_EQ(CardRouter::stackOf(screen), stack);
    EXPECT_EQ(CardRouter::stackOf(ui::UIViewController::make()), nullptr);
    EXPECT_EQ(CardRouter::stackOf(nullptr), nullptr);
}

}  // namespace
}  // namespace zova

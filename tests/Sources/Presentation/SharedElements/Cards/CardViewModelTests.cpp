/*
 * Checks that a card's view model keeps the card, context, stores and handler it is made with, and
 * that two models made from the same dependencies share the same store objects. The stores are
 * built once by a helper and passed to both models. A call to openCard goes to the handler, which
 * records the card's id and the info for comparison.
 */
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/Cards/CardViewModel.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"

namespace zova {
namespace {

// The process's stores as the composition root hands them to every card; the card only holds them.
CardViewModel::Dependencies processStores() {
    // One settings object goes to both stores that take one, so they work on the same state.
    const auto settings = std::make_shared<UserSettings>();
    return {.contentStore = std::make_shared<ContentStore>(ContentStore::Dependencies{}),
            .dailySessionStore = std::make_shared<DailySessionStore>(settings),
            .listenedContentStore = std::make_shared<ListenedContentStore>(),
            .newContentStore = std::make_shared<NewContentStore>(settings)};
}

AppDomain::Card card(std::string documentId) {
    AppDomain::Card made;
    made.documentId = std::move(documentId);
    made.title = "Evening calm";
    return made;
}

TEST(CardViewModel, KeepsWhatItIsGivenAndSharesTheProcessStores) {
    const CardContext sleepPage{.showSubtitle = true, .pageKey = AppDomain::PageKey::sleep, .titleLimit = 2};
    // Declared before the model because the handler below refers to it, so it is destroyed after
    // the model.
    std::vector<std::pair<std::string, std::shared_ptr<CardExpandInfo>>> opened;
    const auto stores = processStores();
    auto first = CardViewModel::make(
        card("a"), sleepPage,
        [&](const AppDomain::Card& tapped, auto info) {
            opened.emplace_back(tapped.documentId, std::move(info));
        },
        stores);
    auto second = CardViewModel::make(card("b"), {}, {}, stores);

    EXPECT_EQ(first->card.get().documentId, "a");
    EXPECT_EQ(first->context.get(), sleepPage);
    // Shared pointers compare by address, so this proves the same object and not an equal copy.
    EXPECT_EQ(first->contentStore.get(), stores.contentStore);
    EXPECT_EQ(first->dailySessionStore.get(), stores.dailySessionStore);
    EXPECT_EQ(first->listenedContentStore.get(), stores.listenedContentStore);
    EXPECT_EQ(first->newContentStore.get(), stores.newContentStore);
    EXPECT_EQ(first->contentStore.get(), second->contentStore.get());
    EXPECT_EQ(first->newContentStore.get(), second->newContentStore.get());

    auto info = CardExpandInfo::make();
    EXPECT_EQ(info->cardAlpha.get(), 1.0);
    EXPECT_EQ(info->cardFrameInWindow.get(), ui::CGRect{});
    first->openCard(info);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "a");
    // The handler gets the very info object passed to openCard.
    EXPECT_EQ(opened[0].second, info);
    second->openCard(nullptr);  // no handler: nothing happens
}

}  // namespace
}  // namespace zova

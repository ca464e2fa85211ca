#include <gtest/gtest.h>

#include "Core/Locator/Locator.hpp"
#include "Presentation/SharedElements/Cards/CardViewModel.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

// The process's one content store; the card only holds it.
const testsupport::ProcessSetUp answers([] {
    Locator::shared().registerShared<ContentStore>(
        [] { return std::make_shared<ContentStore>(ContentStore::Dependencies{}); });
});

AppDomain::Card card(std::string documentId) {
    AppDomain::Card made;
    made.documentId = std::move(documentId);
    made.title = "Evening calm";
    return made;
}

TEST(CardViewModel, KeepsWhatItIsGivenAndSharesTheProcessStores) {
    const CardContext sleepPage{.showSubtitle = true, .pageKey = AppDomain::PageKey::sleep, .titleLimit = 2};
    std::vector<std::pair<std::string, std::shared_ptr<CardExpandInfo>>> opened;
    auto first = CardViewModel::make(card("a"), sleepPage, [&](const AppDomain::Card& tapped, auto info) {
        opened.emplace_back(tapped.documentId, std::move(info));
    });
    auto second = CardViewModel::make(card("b"), {}, {});

    EXPECT_EQ(first->card.get().documentId, "a");
    EXPECT_EQ(first->context.get(), sleepPage);
    EXPECT_EQ(first->contentStore.get(), ContentStore::shared());
    EXPECT_EQ(first->dailySessionStore.get(), DailySessionStore::shared());
    EXPECT_EQ(first->listenedContentStore.get(), ListenedContentStore::shared());
    EXPECT_EQ(first->newContentStore.get(), NewContentStore::shared());
    EXPECT_EQ(first->contentStore.get(), second->contentStore.get());
    EXPECT_EQ(first->newContentStore.get(), second->newContentStore.get());

    auto info = CardExpandInfo::make();
    EXPECT_EQ(info->cardAlpha.get(), 1.0);
    EXPECT_EQ(info->cardFrameInWindow.get(), ui::CGRect{});
    first->openCard(info);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "a");
    EXPECT_EQ(opened[0].second, info);
    second->openCard(nullptr);  // no handler: nothing happens
}

}  // namespace
}  // namespace zova

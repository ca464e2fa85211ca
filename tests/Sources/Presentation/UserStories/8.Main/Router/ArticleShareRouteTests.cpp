// The article reader's share button: the article's own cover, title and subtitle go to the share
// screen over the reader; an article whose cover forms no address opens nothing.
#include <gtest/gtest.h>

#include "../../../../Services/ContentItems/CatalogueFixture.hpp"
#include "../../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/UserStories/8.Main/Router/ArticleReaderRouter.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/PlayableContent.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"

namespace zova {
namespace {

// Collects what the router would present, as pairs of the controller to present from and the card
// to share, so no real share screen is needed.
struct ArticleShareTest : testing::CatalogueTest {
    std::vector<std::pair<std::shared_ptr<ui::UIViewController>, ShareMeditationModel>> shares;

    // The share callback captures this fixture, so a router must not be used after the fixture is
    // gone.
    ArticleReaderRouter router() {
        return ArticleReaderRouter{
            .model = [] { return ArticleReaderViewModel::Dependencies{}; },
            .presentShare = [this](const std::shared_ptr<ui::UIViewController>& from,
                                   ShareMeditationModel card) { shares.emplace_back(from, std::move(card)); },
        };
    }
    // Returned by value, so a test may change the title, subtitle or cover without touching the
    // stored card.
    ArticleReaderItem article() { return *AppDomain::playableContent(card("c-article"))->asArticleItem(); }
};

TEST_F(ArticleShareTest, OnlyACoverThatFormsAnAddressOpensTheShareScreen) {
    struct Case {
        const char* name;
        std::optional<std::string> cover;
        std::optional<std::string> subtitle;
        bool opens;
    };
    // The subtitle has no say in whether the screen opens. An empty string and an address with a
    // space count the same as no cover, because neither forms a URL.
    const Case cases[] = {
        {"a web cover and a subtitle", "https://cdn.zova.app/a.png", "Before bed", true},
        {"no subtitle", "https://cdn.zova.app/a.png", std::nullopt, true},
        {"no cover", std::nullopt, "Before bed", false},
        {"an empty address", "", "Before bed", false},
        {"an address with spaces", "https://cdn.zova.app/a b.png", "Before bed", false},
    };
    const auto from = ui::UIViewController::make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and would otherwise carry over the shares of earlier
        // cases.
        shares.clear();
        auto item = article();
        item.title = "On sleep";
        item.subtitle = c.subtitle;
        // Drops the cover the stored article may bring, so the case without one really has none.
        item.cover.reset();
        if (c.cover) item.cover = AppDomain::Media{.id = 1, .documentId = "m", .url = *c.cover};
        router().share(item, from);
        ASSERT_EQ(shares.size(), c.opens ? 1u : 0u);
        if (!c.opens) continue;
        EXPECT_EQ(shares[0].first, from);
        // Built from the case's own values; a missing subtitle must stay missing and not turn into
        // an empty string.
        const ShareMeditationModel expected{*foundation::URL::make(*c.cover), "On sleep", c.subtitle, {}, {}};
        EXPECT_EQ(shares[0].second, expected);
    }
}

TEST_F(ArticleShareTest, TheReadersShareButtonSharesOverTheReader) {
    kittest::KitFixture kit;
    auto parent = ui::UINavigationController::make(ui::UIViewController::make());
    // The reader is presented over this stack, so the stack has to be on screen first; settling
    // completes that before the reader opens.
    kit.controller->present(parent, false);
    kit.settle();
    auto item = article();
    item.cover = AppDomain::Media{.id = 1, .documentId = "m", .url = "https://cdn.zova.app/a.png"};
    // The reader comes back wrapped in a navigation stack of its own, whose top screen carries the
    // share button.
    auto reader =
        std::dynamic_pointer_cast<ui::UINavigationController>(router().open(item, MetricsFrom::home, parent));
    kit.settle();
    ASSERT_TRUE(reader);
    auto share = reader->topViewController()->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(share) << "the reader's bar offers sharing";
    // Runs the button's action directly, with no touch involved.
    share->perform();
    ASSERT_EQ(shares.size(), 1u);
    // The share screen must be presented from the reader's stack and not from the parent below it.
    EXPECT_EQ(shares[0].first, reader);
    EXPECT_EQ(shares[0].second.title, item.title);
}

}  // namespace
}  // namespace zova

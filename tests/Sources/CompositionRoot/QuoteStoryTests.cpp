// The quote of the day shared as a story from the session overview: its background is the
// picture of the player screen the overview shows through to, drawn on the story's canvas where
// the story app opens; where it cannot, the alert shows and the pasteboard is left alone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "FixtureCards.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Quote/MeditationOverviewQuoteViewController.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareRouter.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Presentation/UserStories/8.Main/Views/IPageCollectionRouter.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIPasteboard.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

// How long the story's images may take on the background queue.
constexpr int preparationWaits = 300;

ui::UIImage solid(ui::CGSize size, const ui::UIColor& color) {
    return ui::UIGraphicsImageRenderer(size).image([&](ui::UIGraphicsImageRendererContext& context) {
        context.cgContext().setFillColor(color);
        context.fill({{0, 0}, size});
    });
}

// The player opened from a card with a red picture behind it, the overview embedded in it, and
// the overview's quote child made by the app's own opener, which fetches the day's shipped
// picture from a new back end (provisioned and signed in to as at launch).
struct QuoteStoryTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> tab =
        NavigationController::make(ui::UIViewController::make());
    std::shared_ptr<ui::UIViewController> overview = ui::UIViewController::make();
    std::shared_ptr<MeditationOverviewQuoteViewController> quote;

    QuoteStoryTest() {
        foundation::UserDefaults::standard()->set("FacebookAppID", std::string("123"));
        SharedListsProvisioning::provision(cloud::Functions::functions(), nullptr);
        bool signedIn = false;
        cloud::Auth::auth()->signInAnonymously([&](auto result) { signedIn = result.has_value(); });
        EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return signedIn; }, 30s));
    }

    void openOverview() {
        show(tab);
        makePageCollectionRouter()->openCard(storyCard(), MetricsFrom::home,
                                             IPageCollectionRouter::cardPresentation, nullptr);
        settle();
        auto player = std::dynamic_pointer_cast<ui::UINavigationController>(tab->presentedViewController());
        ASSERT_TRUE(player);
        auto screen = std::dynamic_pointer_cast<PlayerViewController>(player->topViewController());
        ASSERT_TRUE(screen);
        screen->backgroundImageView()->setImage(solid({390, 844}, ui::UIColor::red()));
        embedSlidingUp(*screen, overview);
        quote = std::dynamic_pointer_cast<MeditationOverviewQuoteViewController>(makeOverviewQuote(overview));
        ASSERT_TRUE(quote);
        overview->addChild(quote);
        overview->view()->addSubview(quote->view());
        quote->didMoveToParentViewController(overview.get());
        settle();
        ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return quote->imageURL().has_value(); }, 30s))
            << "the day's quote image";
    }
    // The share screen the quote's share button opens.
    std::shared_ptr<ShareViewController> shareQuote() {
        quote->shareQuote();
        settle();
        return std::dynamic_pointer_cast<ShareViewController>(topMostViewController(tab));
    }
    std::optional<foundation::Data> storyBackground() {
        for (int wait = 0; wait < preparationWaits; ++wait) {
            for (const auto& item : ui::UIPasteboard::general().items()) {
                const auto found = item.find(ShareRouter::backgroundImageKey);
                if (found != item.end()) return std::get<foundation::Data>(found->second);
            }
            std::this_thread::sleep_for(10ms);
            settle();
        }
        return std::nullopt;
    }
};

TEST_F(QuoteStoryTest, AQuoteStoryIsDrawnOverThePlayersPictureWhereTheStoryAppOpens) {
    app->setOwnURLSchemes({"instagram-stories"});
    openOverview();
    auto share = shareQuote();
    ASSERT_TRUE(share);
    share->presenter()->shareToInstagram({solid({300, 300}, ui::UIColor::white()), std::nullopt});
    const auto data = storyBackground();
    ASSERT_TRUE(data) << "the story's background reached the pasteboard";
    const auto background = ui::UIImage::fromData(*data, 1);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->size().width / background->size().height, 720.0 / 1280.0);
    const auto bitmap = *background->cgImage();
    const auto centre = bitmap.pixel(bitmap.width() / 2, bitmap.height() / 3);
    EXPECT_GT(centre.red, 0.9) << "the player's picture fills the canvas";
    EXPECT_LT(centre.green, 0.1);
}

TEST_F(QuoteStoryTest, WhereTheStoryAppCannotOpenTheAlertShowsAndThePasteboardIsLeftAlone) {
    openOverview();
    ui::UIPasteboard::general().setString("kept");
    auto share = shareQuote();
    ASSERT_TRUE(share);
    share->presenter()->shareToInstagram({solid({300, 300}, ui::UIColor::white()), std::nullopt});
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::UIAlertController>(topMostViewController(tab)))
        << "the story app is missing";
    EXPECT_EQ(ui::UIPasteboard::general().string(), "kept");
}

}  // namespace
}  // namespace zova

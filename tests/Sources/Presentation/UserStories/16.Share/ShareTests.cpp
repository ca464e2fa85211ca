// Sharing as a user meets it: the gift link and its counter, the gift screen's outputs, each
// share route of the share screen (the sheet and its report, the story refused on this desktop
// with nothing written to the pasteboard) and the card's shape.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../../SharedElements/Views/KitFixture.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareGiftViewController.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareRouter.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Services/GiftSharingService/GiftLink.hpp"
#include "ui/UIActivityViewController.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIPasteboard.hpp"

namespace zova {
namespace {

using kittest::KitFixture;
using Events = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;

// make returns either a link or an error. Each refused row breaks only one of the two inputs, so
// the error shows which one was rejected: a host carrying a scheme, path, query or user part, or
// an id that is absent, empty or not a plain name.
TEST(GiftLinkTest, OnlyAPlainHostAndTheUsersIdFormALink) {
    struct Case {
        const char* host;
        std::optional<std::string> user;
        std::optional<std::string> link;
        // Read only in rows without a link; the first row leaves it at its default.
        GiftLink::Error error;
    };
    const Case cases[] = {
        {"zovahome.app", "u1_A-b", "https://zovahome.app/gp/u1_A-b", {}},
        {"", "u1", std::nullopt, GiftLink::Error::invalidHost},
        {"https://zovahome.app", "u1", std::nullopt, GiftLink::Error::invalidHost},
        {"zovahome.app/evil?x=", "u1", std::nullopt, GiftLink::Error::invalidHost},
        {"evil.org@zovahome.app", "u1", std::nullopt, GiftLink::Error::invalidHost},
        {"..", "u1", std::nullopt, GiftLink::Error::invalidHost},
        {"zovahome.app", std::nullopt, std::nullopt, GiftLink::Error::noUser},
        {"zovahome.app", "", std::nullopt, GiftLink::Error::noUser},
        {"zovahome.app", "../admin", std::nullopt, GiftLink::Error::noUser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " / " + c.user.value_or("(none)"));
        const auto link = GiftLink::make(c.host, c.user);
        // The expected link picks the branch. The ASSERT in each one guards the access after it,
        // as a result holds a value or an error, never both.
        if (c.link) {
            ASSERT_TRUE(link);
            EXPECT_EQ(link->absoluteString(), *c.link);
        } else {
            ASSERT_FALSE(link);
            EXPECT_EQ(link.error(), c.error);
        }
    }
}

// Shows the gift screen inside a navigation stack on the kit's controller. The dependencies read
// and write these fields through closures, so a test can change available after the screen is up
// and the next query sees it.
struct GiftScreenFixture : ::testing::Test {
    KitFixture kit;
    int invites = 0;
    bool available = true;
    std::vector<ShareGiftViewController::OutputEvent> outputs;
    std::shared_ptr<ShareGiftViewController> gift;

    void SetUp() override {
        gift = ShareGiftViewController::make({
            .componentsFactory = ComponentsFactory::make(),
            .giftLink = [] { return GiftLink::make("zovahome.app", "u1"); },
            .countInvite = [this] { ++invites; },
            .isSharingAvailable = [this] { return available; },
        });
        // Set before the screen is presented, so an output sent during presentation would be
        // recorded too.
        gift->output = [this](ShareGiftViewController::OutputEvent event) { outputs.push_back(event); };
        kit.controller->present(NavigationController::make(gift), false);
        kit.settle();
    }
    // Taps share and returns the sheet, which is presented by the navigation stack and not by the
    // kit's controller, hence the two steps. The result is null when there is no stack or when
    // something other than an activity sheet is on top, so callers can assert on it.
    std::shared_ptr<ui::UIActivityViewController> openSheet() {
        gift->shareAction();
        kit.settle();
        auto stack = kit.controller->presentedViewController();
        return std::dynamic_pointer_cast<ui::UIActivityViewController>(
            stack ? stack->presentedViewController() : nullptr);
    }
};

TEST_F(GiftScreenFixture, EachCompletedShareCountsAndClosesOnlyOnceGiftsEnd) {
    using Output = ShareGiftViewController::OutputEvent;
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    // std::get throws unless the item is a URL, so this also checks that the link is shared as a
    // URL and not as text.
    EXPECT_EQ(std::get<foundation::URL>(sheet->activityItems()[0]).absoluteString(),
              "https://zovahome.app/gp/u1");
    const auto offered = sheet->availableActivities();
    // find returning end() means that AirDrop is not among the choices.
    EXPECT_EQ(std::find(offered.begin(), offered.end(), ui::UIActivityType::airDrop()), offered.end());
    sheet->chooseActivity(ui::UIActivityType::copyToPasteboard());
    kit.settle();
    EXPECT_EQ(ui::UIPasteboard::general().url()->absoluteString(), "https://zovahome.app/gp/u1");
    // Gifts are still available here, so the share is reported and the screen does not ask to
    // close.
    EXPECT_EQ(outputs, std::vector<Output>{Output::shared});

    // Switched off before the second sheet opens. The sheet still appears and its share still
    // counts, so invites reaches 2, and only then does close follow the second shared.
    available = false;
    openSheet()->chooseActivity(ui::UIActivityType::copyToPasteboard());
    kit.settle();
    EXPECT_EQ(invites, 2);
    EXPECT_EQ(outputs, (std::vector<Output>{Output::shared, Output::shared, Output::close}));
}

TEST_F(GiftScreenFixture, ASheetClosedWithoutAChoiceCountsNothing) {
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    // Closes the sheet without choosing an activity, so neither the counter nor the output may
    // move.
    sheet->dismiss(false);
    kit.settle();
    EXPECT_EQ(invites, 0);
    EXPECT_TRUE(outputs.empty());
}

TEST_F(GiftScreenFixture, TheCloseItemAsksToClose) {
    // No settle() follows, so the output has to be sent within perform() itself.
    gift->closeButton()->perform();
    EXPECT_EQ(outputs,
              std::vector<ShareGiftViewController::OutputEvent>{ShareGiftViewController::OutputEvent::close});
}

// Records what the presenter asks of its router and presents nothing. opens is the answer to
// whether the story app can be opened, so a test can play either kind of machine.
struct RecordingRouter : IShareRouter {
    bool opens = false;
    std::vector<ui::UIImage> shared;
    Completion completion;
    std::vector<std::pair<std::string, std::string>> alerts;
    int stories = 0;
    void share(const ui::UIImage& image, std::optional<ui::CGRect>, Completion done) override {
        shared.push_back(image);
        // Kept so that the test can finish the share itself. A later share replaces it, so only
        // the newest one can be completed.
        completion = std::move(done);
    }
    bool canOpenStories(const foundation::URL&) const override { return opens; }
    void shareToInstagramStories(const foundation::Data&, const foundation::Data&,
                                 const foundation::URL&) override {
        ++stories;
    }
    void showAlert(const std::string& title, const std::string& message) override {
        alerts.emplace_back(title, message);
    }
};

struct SharePresenterFixture : ::testing::Test {
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    Events events;
    ui::UIImage card{*ui::CGImage::blank(4, 4)};

    // The router is handed over when this is called, so a test that swaps router has to do so
    // first. Without hasStoryURL, storyURL keeps its default. The delegate pointer is empty, so
    // these tests see only the router calls and the events.
    std::shared_ptr<SharePresenter> presenter(ShareState state, bool hasStoryURL = true) {
        SharePresenter::Dependencies dependencies;
        dependencies.track = [this](const std::string& event,
                                    const std::map<std::string, std::string>& properties) {
            events.emplace_back(event, properties);
        };
        if (hasStoryURL)
            dependencies.storyURL = foundation::URL::make("instagram-stories://share?source_application=z");
        dependencies.storyContentURL = foundation::URL::make("https://www.instagram.com/zova.app/");
        return std::make_shared<SharePresenter>(
            std::move(state), router, std::weak_ptr<ISharePresenterDelegate>{}, std::move(dependencies));
    }
};

TEST_F(SharePresenterFixture, TheSheetRouteReportsTheChoiceOnlyWhenOneWasMade) {
    auto share = presenter(ShareState{ShareState::Stats{}});
    // Returns before the router is reached and before anything is reported: the full event list at
    // the end has no entry for it.
    share->share(std::nullopt, {});
    EXPECT_TRUE(router->shared.empty()) << "no card image: nothing to share";
    share->share(card, {});
    ASSERT_EQ(router->shared.size(), 1u);
    // One completion is called twice to try both endings. The flag is false each time, so it is
    // the activity that decides: nullopt adds no event, saveToFiles adds the completed one with
    // its handler.
    router->completion(std::nullopt, false);
    router->completion(ui::UIActivityType::saveToFiles(), false);
    EXPECT_EQ(events, (Events{{"sharing_send", {{"method", "default"}}},
                              {"sharing_send_completed",
                               {{"method", "default"}, {"handler", "ui.activity.SaveToFiles"}}}}));
}

TEST_F(SharePresenterFixture, AStoryIsRefusedWhereTheStoryAppCannotOpen) {
    struct Case {
        const char* name;
        bool opens, hasStoryURL;
        int alerts, stories;
        bool instagramEvent;
    };
    // Both conditions are needed. In the second row the router would agree to open, so that
    // refusal can come only from the absent address.
    const Case cases[] = {
        {"no story app here", false, true, 1, 0, false},
        {"no story address configured", true, false, 1, 0, false},
        {"a story app that opens", true, true, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh router per case keeps the counts from adding up. It has to be in place before
        // presenter() is called below, which passes it on.
        router = std::make_shared<RecordingRouter>();
        router->opens = c.opens;
        events.clear();
        presenter(ShareState{ShareState::Meditation{
                      {*foundation::URL::make("https://x.org/c.png"), "T", {}, {}, {}}}},
                  c.hasStoryURL)
            ->shareToInstagram({card, card});
        EXPECT_EQ(int(router->alerts.size()), c.alerts);
        // Guards alerts[0], which would be out of range in the case that opens.
        if (c.alerts) {
            EXPECT_EQ(router->alerts[0],
                      std::pair(localized("errors_error"), localized("errors_errorInstagramNotFound")));
        }
        EXPECT_EQ(router->stories, c.stories);
        // Checks only whether something was reported, not what: a refused story leaves no event.
        EXPECT_EQ(!events.empty(), c.instagramEvent);
    }
}

// Uses the real router, not the recording one. The general pasteboard is shared, so a known text
// is put there first, and finding it unchanged shows that the refusal came before any write.
TEST(ShareRouterTest, NothingReachesThePasteboardWhenTheStoryAppCannotOpen) {
    KitFixture kit;
    ui::UIPasteboard::general().setString("kept");
    ShareRouter router(foundation::URL::make("instagram-stories://share?source_application=z"));
    const auto image = *ui::UIImage{*ui::CGImage::blank(2, 2)}.pngData();
    router.shareToInstagramStories(image, image,
                                   *foundation::URL::make("https://www.instagram.com/zova.app/"));
    EXPECT_EQ(ui::UIPasteboard::general().string(), "kept");
}

TEST(ShareScreenTest, ASessionCardIsSquareWithinTheMarginsAndItsButtonsWake) {
    KitFixture kit;
    auto sheet =
        ShareAssembly::build(ShareState{ShareState::Meditation{
                                 {*foundation::URL::make("zova-resource:///none.png"), "Calm", {}, {}, {}}}},
                             false, false, {}, {}, {});
    kit.controller->present(sheet, false);
    kit.settle();
    // build returns the navigation stack, so the share screen has to be taken from its top.
    auto screen = std::dynamic_pointer_cast<ShareViewController>(
        std::dynamic_pointer_cast<ui::UINavigationController>(sheet)->topViewController());
    ASSERT_TRUE(screen);
    // The frame is read after settle(), as the size and the margin are results of layout.
    const auto card = screen->imageView()->frame();
    EXPECT_DOUBLE_EQ(card.width(), card.height());
    EXPECT_DOUBLE_EQ(card.minX(), ShareViewController::cardInset);
    EXPECT_TRUE(screen->areButtonsOn());
    EXPECT_EQ(screen->titleLabel()->text(), "Calm");
    // Only a title is given and the remaining texts are left empty, so the subtitle label is
    // hidden and not shown blank.
    EXPECT_TRUE(screen->subtitleLabel()->isHidden());
}

// Builds the same session card with the glass flag off and on. The expected fill uses the
// controller's own alpha constant, so the test follows a change to it.
TEST(ShareScreenTest, OnTheGlassSheetTheShareButtonIsWhiteAtFifteenPercent) {
    const struct {
        bool glass;
        ui::UIColor fill;
    } cases[] = {{false, KitColors::accent()},
                 {true, KitColors::white().withAlphaComponent(ShareViewController::glassButtonAlpha)}};
    KitFixture kit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glass ? "glass" : "plain");
        auto sheet = ShareAssembly::build(
            ShareState{ShareState::Meditation{
                {*foundation::URL::make("zova-resource:///none.png"), "Calm", {}, {}, {}}}},
            c.glass, false, {}, {}, {});
        kit.controller->present(sheet, false);
        kit.settle();
        auto screen = std::dynamic_pointer_cast<ShareViewController>(
            std::dynamic_pointer_cast<ui::UINavigationController>(sheet)->topViewController());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->shareButton()->backgroundColor(), c.fill);
        // Compares two booleans, so it works both ways: the background is clear on glass and must
        // not be clear on the plain sheet.
        EXPECT_EQ(screen->view()->backgroundColor() == ui::UIColor::clear(), c.glass);
        // Both passes present from the same controller, so the first sheet has to be gone before
        // the next one is shown.
        kit.controller->dismiss(false);
        kit.settle();
    }
}

}  // namespace
}  // namespace zova

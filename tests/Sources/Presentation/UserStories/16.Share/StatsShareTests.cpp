// The profile's statistics share: the share tap reports where it came from and presents the share
// screen in its own stack; the square card shows the awards' picture drawn at the card's size
// over the blurred background, the app's mark in its bottom trailing corner.
#include <gtest/gtest.h>

#include "../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Presentation/UserStories/5.Profile/Controller/ProfileRouter.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// Builds the statistics share with a drawing closure in place of the real awards picture.
// hasAwards is read at each drawing, so it can be changed between builds.
struct StatsShareFixture : ::testing::Test {
    KitFixture kit;
    std::vector<ui::CGSize> drawnAt;
    bool hasAwards = true;

    std::shared_ptr<ui::UIViewController> build() {
        SharePresenter::Dependencies dependencies;
        dependencies.renderStatsCard = [this](ui::CGSize size) -> std::optional<ui::UIImage> {
            // Recorded before the awards are checked, so the requested size is known even when no
            // picture comes back.
            drawnAt.push_back(size);
            if (!hasAwards) return std::nullopt;
            return ui::UIImage(*ui::CGImage::blank(8, 8));
        };
        return ShareAssembly::build(ShareState{ShareState::Stats{}}, false, false, {},
                                    std::move(dependencies), {});
    }
    // Gives null when the controller is not a navigation stack or its top is not the share screen,
    // so a failed cast ends in the caller's assert.
    std::shared_ptr<ShareViewController> screenOf(const std::shared_ptr<ui::UIViewController>& stack) {
        auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(stack);
        return std::dynamic_pointer_cast<ShareViewController>(navigation ? navigation->topViewController()
                                                                         : nullptr);
    }
};

TEST_F(StatsShareFixture, TheProfileShareTapPresentsTheStatisticsScreenInItsOwnStack) {
    std::vector<std::pair<std::string, ProfileRouter::Properties>> events;
    ProfileRouter::Dependencies dependencies;
    // build() already returns a navigation stack. If the router wrapped it in another one, the top
    // would be a stack and screenOf would give null.
    dependencies.makeStatsSharing = [this] { return build(); };
    dependencies.track = [&](const std::string& event, const ProfileRouter::Properties& properties) {
        events.emplace_back(event, properties);
    };
    auto router = ProfileRouter::make(std::move(dependencies));
    auto tab = ui::UINavigationController::make(ui::UIViewController::make());
    kit.controller->present(tab, false);
    kit.settle();
    // The router presents from this controller, which is why the tab is put on screen first.
    router->transitionHandler = tab;
    ASSERT_TRUE(router->offersStatsSharing());
    router->openStatsSharing();
    kit.settle();
    auto screen = screenOf(tab->presentedViewController());
    ASSERT_TRUE(screen) << "the share screen's own stack, not one wrapped in another";
    EXPECT_TRUE(std::holds_alternative<ShareState::Stats>(screen->presenter()->state().value));
    // Comparing the whole list shows that one tap makes one event, with "profile" as its origin.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, ProfileRouter::Properties>>{
                          {"sharing_shown", {{"from", "profile"}}}}));
}

TEST_F(StatsShareFixture, TheSquareCardShowsTheAwardsAtItsSizeWithTheMarkInItsCorner) {
    for (const bool awards : {true, false}) {
        SCOPED_TRACE(awards ? "with awards" : "without awards");
        hasAwards = awards;
        // Cleared on each pass, so the count of 1 below means one drawing per screen.
        drawnAt.clear();
        auto stack = build();
        kit.controller->present(stack, false);
        kit.settle();
        auto screen = screenOf(stack);
        ASSERT_TRUE(screen);
        const auto& card = screen->imageView();
        const auto bounds = card->bounds();
        EXPECT_DOUBLE_EQ(bounds.width(), bounds.height());
        // One drawing, at exactly the card's laid out size. Any other size would mean that the
        // picture is scaled afterwards.
        ASSERT_EQ(drawnAt.size(), 1u);
        EXPECT_EQ(drawnAt[0], bounds.size);
        EXPECT_TRUE(card->image()) << "the blurred statistics picture";
        EXPECT_TRUE(screen->areButtonsOn());
        std::shared_ptr<ui::UIImageView> picture, mark;
        for (const auto& view : card->subviews())
            if (auto image = std::dynamic_pointer_cast<ui::UIImageView>(view))
                (image->frame().width() < bounds.width() ? mark : picture) = image;
        ASSERT_TRUE(picture && mark);
        // Without awards the picture view is still there but holds no image, while the blurred
        // background checked above remains.
        EXPECT_EQ(picture->image().has_value(), awards);
        // The mark's trailing and bottom edges sit 16 points inside the card: on a card 300 wide,
        // maxX would be 284.
        EXPECT_EQ(mark->frame().maxX(), bounds.width() - 16);
        EXPECT_EQ(mark->frame().maxY(), bounds.height() - 16);
        EXPECT_TRUE(screen->cardImage()) << "a snapshot of the card is what a share sends";
        kit.controller->dismiss(false);
        kit.settle();
    }
}

}  // namespace
}  // namespace zova

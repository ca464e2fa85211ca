// The app's mood check-ins started from the catalogue and from the session overview: with the
// app's own dependencies the offer's check-in answer and the overview's button open the mood
// tracker sheet, as opened from where the user was.
#include <gtest/gtest.h>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MoodCheckInMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// The makers and the tests resolve their services from the shared locator, so the app's answers
// are registered for the whole process.
const testsupport::ProcessSetUp answers([] { registerAppAnswers(Locator::shared()); });

struct MoodCheckInWiringTest : ::testing::Test, shelltest::AppFixture {
    std::shared_ptr<ui::UINavigationController> stack =
        NavigationController::make(ui::UIViewController::make());

    // Marking the walkthrough as shown makes the check-in open straight on the mood tracker;
    // otherwise the sheet's top screen would be another one and tracker() would return null.
    MoodCheckInWiringTest() {
        show(stack);
        Locator::shared().resolve<UserSettings>()->set(true, UserSettingsKey::moodWalkthroughShown);
    }
    // The sheet is a navigation controller presented over the given screen, with the tracker on
    // top. Null covers both no sheet and a sheet showing something else.
    std::shared_ptr<MoodTrackerViewController> tracker(const ui::UIViewController& over) const {
        auto sheet = std::dynamic_pointer_cast<ui::UINavigationController>(over.presentedViewController());
        return sheet ? std::dynamic_pointer_cast<MoodTrackerViewController>(sheet->topViewController())
                     : nullptr;
    }
};

TEST_F(MoodCheckInWiringTest, TheOffersCheckInOpensTheMoodTrackerThenTheSession) {
    // The item has to carry a card whose content is a session, even an empty one, since the offer
    // is made before a session.
    PlayerItem session;
    session.setCard = AppDomain::Card{};
    session.setCard->content = AppDomain::Content::session({});
    auto gate = makeMoodCheckInBeforeSession();
    // The banner is answered at once with a check-in, as a tap on its button would.
    gate.makeOffer = [] {
        // Only the banner is replaced; the rest of the promotion's dependencies stay the app's
        // own, so the way from the answer to the sheet is the real one.
        auto dependencies = makeMoodTrackerPromoDependencies();
        dependencies.showBanner = [](BannerModel, BannerAnswerClosure closure) {
            closure(MoodTrackerPromoInteraction::addId, {});
            // True tells the interaction that the banner was shown; the closure has already been
            // called by then.
            return true;
        };
        return MoodTrackerPromoInteraction::make(std::move(dependencies));
    };
    int opened = 0;
    // The last argument opens the session. Counting its calls, rather than setting a flag, also
    // catches a session opened twice.
    gate.open(session, stack, MetricsFrom::set, [&opened] { ++opened; });
    time.run(2s);
    auto sheet = tracker(*stack);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->presenter()->from(), MetricsFrom::set);
    // The session is held back while the sheet is up and opens once it has closed, even though no
    // mood was saved.
    EXPECT_EQ(opened, 0);
    sheet->closeButtonAction();
    time.run(2s);
    EXPECT_EQ(opened, 1);
}

TEST_F(MoodCheckInWiringTest, TheOverviewsButtonOpensTheMoodTrackerOverTheOverview) {
    // The maker returns a general controller, so the cast both checks its type and gives access to
    // the presenter.
    auto checkIn = std::dynamic_pointer_cast<MeditationOverviewMoodTrackerViewController>(
        makeOverviewMoodCheckIn(stack->topViewController()));
    ASSERT_TRUE(checkIn);
    // The check-in is never placed on screen by this test, so its view is loaded by hand before
    // the presenter is used.
    checkIn->loadViewIfNeeded();
    checkIn->presenter()->startCheckIn();
    time.run(2s);
    // The check-in was made for the stack's top screen, but the sheet is found as presented by the
    // stack itself.
    auto sheet = tracker(*stack);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->presenter()->from(), MetricsFrom::meditationOverview);
}

}  // namespace
}  // namespace zova

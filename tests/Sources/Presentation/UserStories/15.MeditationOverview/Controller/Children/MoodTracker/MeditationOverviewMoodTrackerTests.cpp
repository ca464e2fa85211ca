// The overview's mood check-in: what it shows, its insets by device, and the check-in its card
// and button start over the overview screen.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "KitFixture.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerAssembly.hpp"

using namespace zova;

namespace {

// Builds the mood check-in through its assembly, puts it in a test kit's window area and checks
// layout, press feedback and what a tap sets off. CheckInFixture installs a main screen, builds
// the child with a recording flow factory and pins it like a row. A tap goes through the kit's
// fingers to the child, which calls the factory; the factory logs a Start and returns a
// RecordingFlow that bumps the fixture's counter. Comparing the log with the counter tells a flow
// that was made from one that was also started.
struct Start {
    std::weak_ptr<ui::UIViewController> over;
    MetricsFrom from;
};

// Flows share the counter they are given, so two flows started once each read as 2. The pointer is
// not owned: the int must outlive the flows.
struct RecordingFlow final : IMoodCheckInFlow {
    int* starts;
    explicit RecordingFlow(int* counter) : starts(counter) {}
    void start() override { ++*starts; }
};

// Replaces the process-wide main screen. The pad gets an explicit 820 by 1180 size; the phone
// keeps the configuration's default size.
void installScreen(ui::UIUserInterfaceIdiom idiom) {
    ui::UIScreenConfiguration configuration;
    if (idiom == ui::UIUserInterfaceIdiom::pad) configuration.size = {820, 1180};
    configuration.idiom = idiom;
    ui::UIScreen::setMain(ui::UIScreen::make(configuration));
}

// The check-in as the overview shows it: a row at the top of the overview screen.
struct CheckInFixture {
    explicit CheckInFixture(ui::UIUserInterfaceIdiom idiom = ui::UIUserInterfaceIdiom::phone,
                            bool withTracker = true) {
        // The screen goes in before the kit and the views are made, so whatever they read from the
        // main screen while being built already has the wanted idiom.
        installScreen(idiom);
        kit = std::make_unique<kittest::KitFixture>();
        MeditationOverviewMoodTrackerAssembly::Dependencies dependencies;
        // Without a tracker the factory stays unset, which is the state the last test taps
        // against. The lambda captures this, so the fixture must stay where it was constructed.
        if (withTracker)
            dependencies.makeFlow = [this](std::weak_ptr<ui::UIViewController> over, MetricsFrom from) {
                made.push_back({std::move(over), from});
                return std::make_shared<RecordingFlow>(&starts);
            };
        checkIn = MeditationOverviewMoodTrackerAssembly::build(kit->controller, std::move(dependencies));
        kit->controller->addChild(checkIn);
        auto row = checkIn->view();
        // Constraints derived from the autoresizing mask would compete with the ones activated
        // below.
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        kit->root()->addSubview(row);
        // Top and sides are pinned but not the bottom, so the row's height has to come from its
        // own content; the layout test measures exactly that.
        ui::NSLayoutConstraint::activate({
            row->topAnchor().constraintEqualTo(kit->root()->topAnchor()),
            row->leadingAnchor().constraintEqualTo(kit->root()->leadingAnchor()),
            row->trailingAnchor().constraintEqualTo(kit->root()->trailingAnchor()),
        });
        checkIn->didMoveToParentViewController(kit->controller.get());
        // Tests read frames straight after construction, so layout has to be finished here.
        kit->settle();
    }
    // The kit is torn down while its screen is still installed; clearing the main screen
    // afterwards keeps this test's idiom from reaching the next one.
    ~CheckInFixture() {
        kit.reset();
        ui::UIScreen::setMain(nullptr);
    }
    // Settles after the touch, so callers can check the result on the next line.
    void tap(const ui::UIView& view) {
        kit->fingers.tap(kit->centerOf(view));
        kit->settle();
    }

    std::unique_ptr<kittest::KitFixture> kit;
    std::shared_ptr<MeditationOverviewMoodTrackerViewController> checkIn;
    std::vector<Start> made;
    int starts = 0;
};

TEST(MeditationOverviewMoodTrackerTest, ShowsTitleCardAndButtonInOrder) {
    CheckInFixture fixture;
    auto& screen = *fixture.checkIn;
    EXPECT_EQ(screen.titleLabel()->text(), localized("meditationOverview_writeDownYourMood"));
    EXPECT_EQ(screen.moodTrackerView()->titleLabel()->text(), localized("moodTracker_title"));
    EXPECT_EQ(screen.moodTrackerView()->emojiImageView()->image(),
              ui::UIImage::named("mood_illustration_image"));
    EXPECT_EQ(screen.moodTrackerButton()->titleLabel()->text(), localized("base_startCheckIn"));

    const auto title = screen.titleLabel()->frame();
    const auto card = screen.moodTrackerView()->frame();
    const auto button = screen.moodTrackerButton()->frame();
    // The gaps 48, 30, 34 and 57 add up to 169, so the row is 169 points taller than title, card
    // and button together.
    EXPECT_DOUBLE_EQ(title.minY(), 48);
    EXPECT_DOUBLE_EQ(card.minY(), title.maxY() + 30);
    // A card collapsed to zero height would still satisfy the gap checks, so its height is checked
    // by itself.
    EXPECT_GT(card.height(), 0);
    EXPECT_DOUBLE_EQ(button.minY(), card.maxY() + 34);
    EXPECT_DOUBLE_EQ(screen.view()->bounds().height(), button.maxY() + 57);
}

TEST(MeditationOverviewMoodTrackerTest, SideInsetAndPressScaleFollowTheDevice) {
    struct Case {
        ui::UIUserInterfaceIdiom idiom;
        ui::CGFloat inset;
        ui::CGFloat pressScale;
    };
    for (const Case& c :
         {Case{ui::UIUserInterfaceIdiom::phone, 47, 0.96}, Case{ui::UIUserInterfaceIdiom::pad, 103, 0.98}}) {
        // A new fixture for each case, because the idiom is fixed when the fixture is constructed.
        CheckInFixture fixture(c.idiom);
        auto& screen = *fixture.checkIn;
        const auto width = screen.view()->bounds().width();
        for (const auto& view : std::vector<std::shared_ptr<ui::UIView>>{
                 screen.titleLabel(), screen.moodTrackerView(), screen.moodTrackerButton()}) {
            // Both edges are checked, as a wrong width would leave minX correct. In a row 820
            // wide, the pad's inset of 103 puts the right edge at 717 and leaves 614 for the view.
            EXPECT_DOUBLE_EQ(view->frame().minX(), c.inset);
            EXPECT_DOUBLE_EQ(view->frame().maxX(), width - c.inset);
        }
        const auto card = screen.moodTrackerView();
        const auto finger = fixture.kit->fingers.down(fixture.kit->centerOf(*card));
        // The finger stays down for half a second so the press animation can reach its end value.
        // The presentation layer is read because it holds what is on screen during an animation.
        fixture.kit->fingers.wait(0.5);
        EXPECT_NEAR(card->layer()->presentation()->transform().m11, c.pressScale, 1e-9);
        // Ends the touch by cancelling it, so the press does not turn into a tap.
        fixture.kit->fingers.cancel(finger, fixture.kit->centerOf(*card));
    }
}

TEST(MeditationOverviewMoodTrackerTest, CardAndButtonEachStartACheckInFromTheOverview) {
    for (const bool onCard : {true, false}) {
        CheckInFixture fixture;
        if (onCard)
            fixture.tap(*fixture.checkIn->moodTrackerView());
        else
            fixture.tap(*fixture.checkIn->moodTrackerButton());
        // Stops here on a wrong count, because the lines below index the first entry.
        ASSERT_EQ(fixture.made.size(), 1u) << (onCard ? "card" : "button");
        EXPECT_EQ(fixture.made[0].over.lock(), fixture.kit->controller);
        EXPECT_EQ(fixture.made[0].from, MetricsFrom::meditationOverview);
        EXPECT_EQ(fixture.starts, 1);
    }
}

TEST(MeditationOverviewMoodTrackerTest, EveryTapStartsANewCheckIn) {
    // One fixture takes both taps, so a flow kept from the first and reused would leave the log at
    // one entry.
    CheckInFixture fixture;
    fixture.tap(*fixture.checkIn->moodTrackerButton());
    fixture.tap(*fixture.checkIn->moodTrackerView());
    EXPECT_EQ(fixture.made.size(), 2u);
    EXPECT_EQ(fixture.starts, 2);
}

TEST(MeditationOverviewMoodTrackerTest, StartsNothingOnceTheOverviewHasGone) {
    CheckInFixture fixture;
    // The orphan logs into this local list, while its flows would bump the fixture's counter; both
    // must stay untouched.
    std::vector<Start> made;
    MeditationOverviewMoodTrackerAssembly::Dependencies dependencies;
    dependencies.makeFlow = [&](std::weak_ptr<ui::UIViewController> over, MetricsFrom from) {
        made.push_back({std::move(over), from});
        return std::make_shared<RecordingFlow>(&fixture.starts);
    };
    auto overview = ui::UIViewController::make();
    auto orphan = MeditationOverviewMoodTrackerAssembly::build(overview, std::move(dependencies));
    orphan->loadViewIfNeeded();
    // Drops the test's strong reference to the overview after the child was built and loaded,
    // leaving the child without the screen it would present over.
    overview.reset();
    // Called on the presenter directly, since the orphan's view was not added to any window and
    // cannot be tapped.
    orphan->presenter()->startCheckIn();
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(fixture.starts, 0);
}

TEST(MeditationOverviewMoodTrackerTest, ATapWithoutAMoodTrackerDoesNothing) {
    CheckInFixture fixture(ui::UIUserInterfaceIdiom::phone, false);
    fixture.tap(*fixture.checkIn->moodTrackerButton());
    fixture.tap(*fixture.checkIn->moodTrackerView());
    EXPECT_TRUE(fixture.made.empty());
}

}  // namespace

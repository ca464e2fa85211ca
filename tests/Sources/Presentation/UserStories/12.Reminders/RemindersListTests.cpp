/*
 * Checks the reminders list in two layers: the view model alone, then the screen built on it. A
 * model is made from a state, a notifications manager and a delegate; when managing, its setters
 * send a status to the delegate and the reply may correct the switch, while a proposed model keeps
 * its changes until they are confirmed. Fixture fixes clock and time zone, so default times can be
 * compared exactly. RecordingDelegate stores what it receives and replies within the call, which
 * is why the model tests need no waiting.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersListViewController.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "ShellTestSupport.hpp"
#include "foundation/TimeZone.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/UILabel.hpp"

using namespace zova;
using State = RemindersListViewModel::State;

namespace {

// A namespace-scope object, set up with the other statics, so the debug log service is arranged
// for before a test body runs. The service gets fresh settings of its own.
const testsupport::ProcessSetUp answers([] {
    Locator::shared().registerShared<IDebugLogsService>(
        [] { return DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

struct RecordingDelegate final : RemindersViewControllerDelegate {
    std::vector<MeditationRemindersStatus> meditation;
    std::vector<AffirmationRemindersStatus> affirmations;
    int confirms = 0;
    int closes = 0;
    int disappeared = 0;
    // Stands for the permission: a reply is true only if this is true and the sent switch is on.
    // Switching off is therefore answered with false whatever the value here.
    bool answer = true;
    void updateReminders(const MeditationRemindersStatus&, const AffirmationRemindersStatus&) override {
        ++confirms;
    }
    void closeReminders() override { ++closes; }
    void remindersDidDisappear() override { ++disappeared; }
    void updateMeditationReminders(const MeditationRemindersStatus& status,
                                   std::function<void(bool)> done) override {
        // Recorded before the reply, because the reply can make the model send a corrected status.
        // The list then reads in order: first the change, then the correction.
        meditation.push_back(status);
        done(answer && status.localRemindersIsOn);
    }
    void updateAffirmationReminders(const AffirmationRemindersStatus& status,
                                    std::function<void(bool)> done) override {
        affirmations.push_back(status);
        done(answer && status.localAffirmationRemindersIsOn);
    }
};

// Sets GMT before the clock, so plain second arithmetic on a midnight value gives the wall time
// the model sees. The midnight literal is the same as kToday further down; the expected times hold
// only while both agree.
struct Fixture {
    testsupport::ManualTime time;
    std::shared_ptr<NotificationsManager> manager =
        NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    Fixture() {
        foundation::TimeZone::setCurrentOverride(foundation::TimeZone::gmt());
        time.clock().setDate(foundation::Date{1767225600.0 + 14 * 3600 + 37 * 60 + 52});  // 14:37:52
    }
    // The override is static and would otherwise carry over into later tests of the same process.
    ~Fixture() { foundation::TimeZone::setCurrentOverride(std::nullopt); }
};

constexpr double kToday = 1767225600.0;

}  // namespace

TEST(RemindersListViewModel, SeedsFromTheStoredSettingsOrTheDefaults) {
    Fixture run;
    auto managed = RemindersListViewModel::make(State::manageNotifications, *run.manager, run.delegate);
    EXPECT_FALSE(managed->remindersIsOn());
    EXPECT_FALSE(managed->affirmationsIsOn());
    // The clock stands at 14:37:52 and 14:35:00 is expected, although 14:40 is nearer: the
    // proposed time is a full five minutes that is not later than now.
    EXPECT_EQ(managed->remindersTriggerTime(), foundation::Date{kToday + 14 * 3600 + 35 * 60});
    EXPECT_EQ(managed->affirmationsFromTime(), foundation::Date{kToday + 9 * 3600});
    EXPECT_EQ(managed->affirmationsToTime(), foundation::Date{kToday + 21 * 3600});
    EXPECT_EQ(managed->affirmationsPerDay(), 5);

    UserSettings settings;
    settings.set(true, UserSettingsKey::localRemindersCalendarIsOn);
    settings.set(std::int64_t{0}, UserSettingsKey::affirmationRemindersPerDay);
    // This test stores neither reminder switch, so their values come from the state: off when
    // managing, on when proposing a time.
    auto proposed = RemindersListViewModel::make(State::selectMeditationTime, *run.manager, run.delegate);
    EXPECT_TRUE(proposed->remindersIsOn());
    EXPECT_TRUE(proposed->affirmationsIsOn());
    EXPECT_FALSE(proposed->remindersCalendarIsOn());
    EXPECT_EQ(proposed->affirmationsPerDay(), 0);  // a stored 0 stays 0
}

TEST(RemindersListViewModel, ManagingSendsEveryChangeAndTheAnswerCorrectsTheSwitch) {
    Fixture run;
    auto model = RemindersListViewModel::make(State::manageNotifications, *run.manager, run.delegate);
    run.delegate->answer = false;  // permission refused
    // The delegate replies false && true, which is false, during this call. The switch is already
    // back off on the next line, and the correction has been sent as a second status.
    model->setRemindersIsOn(true);
    EXPECT_FALSE(model->remindersIsOn());
    ASSERT_EQ(run.delegate->meditation.size(), 2u);  // the change, then the corrected switch
    EXPECT_TRUE(run.delegate->meditation[0].localRemindersIsOn);
    EXPECT_FALSE(run.delegate->meditation[1].localRemindersIsOn);
    run.delegate->answer = true;
    // The affirmation switch is off, so the reply true && false agrees with it. No correction
    // follows, which leaves one record instead of two.
    model->setAffirmationsPerDay(5);  // the same value is still sent, whole
    ASSERT_EQ(run.delegate->affirmations.size(), 1u);
    EXPECT_EQ(run.delegate->affirmations[0].localAffirmationRemindersPerDay, 5);
    EXPECT_TRUE(run.delegate->affirmations[0].localAffirmationRemindersToTime.has_value());

    auto proposed = RemindersListViewModel::make(State::selectMeditationTime, *run.manager, run.delegate);
    // In the proposing state the setters do not call the delegate: the counts stay at 2 and 1 from
    // above, and the new value can be read only from the model's own status.
    proposed->setRemindersIsOn(false);
    proposed->setAffirmationsPerDay(9);
    EXPECT_EQ(run.delegate->meditation.size(), 2u);
    EXPECT_EQ(run.delegate->affirmations.size(), 1u);
    EXPECT_EQ(proposed->affirmationRemindersStatus().localAffirmationRemindersPerDay, 9);

    run.delegate.reset();  // gone: changes stay in the model
    // Nobody is left to reply, so no correction can arrive and the switch keeps the value it was
    // given.
    model->setRemindersIsOn(true);
    EXPECT_TRUE(model->remindersIsOn());
}

namespace {

// ZOVA_HOME must be set even when ZOVA_SCREEN_PNG_DIR names another folder, because it is read
// first. A failed ASSERT here leaves only this helper; the calling test is marked as failed but
// goes on.
void savePNG(const std::shared_ptr<ui::UIWindow>& window, const std::string& name) {
    auto path = std::filesystem::path(std::getenv("ZOVA_HOME")) / name;
    if (const char* folder = std::getenv("ZOVA_SCREEN_PNG_DIR")) path = std::filesystem::path(folder) / name;
    const auto png = window->renderedImage(3).pngData();
    ASSERT_TRUE(png.has_value());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

// Searches the view and its subviews depth first for a label with exactly this text; part of a
// longer text does not match. Visibility is not considered, so a hidden label counts as well.
bool showsText(const std::shared_ptr<ui::UIView>& view, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<ui::UILabel>(view); label && label->text() == text)
        return true;
    for (const auto& child : view->subviews()) {
        if (showsText(child, text)) return true;
    }
    return false;
}

}  // namespace

TEST(RemindersListScreen, ProposedItShowsTheTitleTheTwoSectionsAndTheConfirmButton) {
    shelltest::AppFixture app;
    Fixture run;
    auto model = RemindersListViewModel::make(State::selectMeditationTime, *run.manager, run.delegate);
    auto screen = RemindersListViewController::make(model, false, run.delegate);
    app.show(screen);
    const auto& root = screen->view();
    for (const char* text : {"When would you like to meditate?", "Daily meditation", "Affirmations",
                             "5 per day", "Start", "End", "Add to calendar"})
        EXPECT_TRUE(showsText(root, text)) << text;
    EXPECT_TRUE(screen->buttonViewController()->isViewLoaded());
    // The confirm button ends 48 points above the screen's bottom, 24 points from its sides.
    const auto& button = screen->buttonViewController()->button();
    // The button's own frame is relative to its superview. Converting its bounds to the root view
    // gives coordinates that can be compared with the edges of the screen.
    const auto frame = button->convert(button->bounds(), screen->view().get());
    EXPECT_DOUBLE_EQ(frame.origin.x, 24);
    EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height, screen->view()->bounds().size.height - 48);
    EXPECT_EQ(button->titleLabel()->text(), "Continue");
    const RemindersListView content{model, {}};
    // Together the two checks fix the title's top padding at 67, since 67 + 70 = 137. The pushed
    // list, which has no title, expects 123.
    EXPECT_EQ(content.topContentMargin(), content.titleTopPadding() + 70);
    EXPECT_EQ(content.topContentMargin(), 137);
    savePNG(app.window, "reminders-list-proposed.png");
    screen->remindersButtonTapped();
    EXPECT_EQ(run.delegate->confirms, 1);
}

TEST(RemindersListScreen, PushedItShowsTheListAloneAndSaysWhenItHasGone) {
    shelltest::AppFixture app;
    Fixture run;
    auto model = RemindersListViewModel::make(State::manageNotifications, *run.manager, run.delegate);
    auto screen = RemindersListViewController::make(model, true, run.delegate);
    app.show(screen);
    EXPECT_FALSE(showsText(screen->view(), "When would you like to meditate?"));
    const RemindersListView content{model, {}};
    EXPECT_EQ(content.topContentMargin(), 123);
    savePNG(app.window, "reminders-list-managed.png");
    // Called directly in place of a real pop, so the test covers just the forwarding to the
    // delegate.
    screen->viewDidDisappear(false);
    EXPECT_EQ(run.delegate->disappeared, 1);
}

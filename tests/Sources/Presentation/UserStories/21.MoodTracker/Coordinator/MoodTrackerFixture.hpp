/*
 * Runs a real mood check-in coordinator over a root screen while the services around it are
 * replaced by recorders. The dependencies it hands over are closures on the fixture, so a test
 * steers the flow by changing plain fields and reads the results from counters and lists. A test
 * sets those fields, calls start, then acts through pick, tick and write, which look up the screen
 * on top at that moment. Time moves only when a test settles or runs the clock, so answers posted
 * to the main queue arrive after the call that caused them.
 */
#pragma once

// A mood check-in over a shown screen, with a record store, the account and sign-up faked and
// everything the flow reports kept.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Presentation/SharedElements/Views/Tags/TagView.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagTitles.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Picker/MoodTrackerPickerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerCoordinator.hpp"
#include "ShellTestSupport.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UINavigationController.hpp"

namespace moodtest {

using namespace zova;
using Mood = MoodTrackerModel::MoodEmojiTag;
using Output = MoodTrackerCoordinator::OutputEvent;

// Keeps what it is given; fails while `failing` is set. Answers on the main queue.
struct FakeStore : IMoodRecordStore {
    // Successful saves only, in call order, so a failed attempt leaves no trace here.
    std::vector<MoodTrackerModel> saved;
    bool failing = false;
    void save(const MoodTrackerModel& record, SaveCompletion completion) override {
        // Read at the time of the call and captured by value, so changing the flag later does not
        // alter an answer already on its way.
        const bool fail = failing;
        if (!fail) saved.push_back(record);
        // The record is stored at once but the answer comes on a later turn of the queue, so the
        // caller has to cope with the time in between.
        foundation::DispatchQueue::main()->async([fail, completion = std::move(completion)] {
            if (fail)
                completion(std::unexpected(foundation::Error{"test", 14, "offline", {}}));
            else
                completion({});
        });
    }
};

// The closures made here capture the fixture's address, so it must stay in place and outlive the
// flow. The coordinator is the last member and is therefore released first, while the lists and
// counters that its callbacks write to still exist.
struct Fixture : shelltest::AppFixture {
    std::shared_ptr<ui::UIViewController> root = std::make_shared<ui::UIViewController>();
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    // Filled by both the coordinator's tracking and the screen's, so the order across the two is
    // kept.
    std::vector<std::pair<std::string, vendors::Properties>> events;
    std::vector<std::pair<RateSessionTag, foundation::Date>> habitDates;
    std::vector<Output> outputs;
    // Read through a closure each time it is asked for, so a test can change it in the middle of a
    // flow, as the sign-up test does.
    bool anonymous = false;
    std::optional<std::string> name;
    // Decides which habit tags the tags step offers; a test that needs another goal sets it before
    // start.
    std::optional<std::string> goal = "alcohol";
    int donations = 0, toasts = 0, signUps = 0;
    // Kept instead of called, so a test chooses when the sign-up ends and whether it succeeded. A
    // second sign-up replaces it.
    std::function<void(bool)> signUpCompletion;
    std::shared_ptr<MoodTrackerCoordinator> coordinator;

    // The root must be on screen before the coordinator presents its sheet over it.
    Fixture() { show(root); }

    MoodTrackerCoordinator::Dependencies dependencies() {
        MoodTrackerCoordinator::Dependencies made;
        made.userSettings = settings;
        // One closure copied into two places: the coordinator's own tracking and that of its
        // screens.
        auto track = [this](std::string_view event, const vendors::Properties& properties) {
            events.emplace_back(std::string(event), properties);
        };
        made.track = track;
        made.donateMoodActivity = [this] { ++donations; };
        made.screen.store = store;
        made.screen.isAnonymous = [this] { return anonymous; };
        made.screen.accountName = [this] { return name; };
        made.screen.personalGoal = [this] { return goal; };
        made.screen.isHabitIndicatorEnabled = [] { return true; };
        made.screen.setLastHabitActivity = [this](RateSessionTag tag, foundation::Date date) {
            habitDates.emplace_back(tag, date);
        };
        made.screen.track = track;
        made.screen.showSavedToast = [this] { ++toasts; };
        made.openSignUp = [this](const std::shared_ptr<ui::UIViewController>&,
                                 std::function<void(bool)> done) {
            ++signUps;
            signUpCompletion = std::move(done);
        };
        return made;
    }

    // The setting is written before the coordinator starts, because it decides which screen comes
    // first. Passing false writes nothing and so leaves any value the test has stored itself.
    void start(bool walkthroughShown = true) {
        if (walkthroughShown) settings->set(true, UserSettingsKey::moodWalkthroughShown);
        coordinator = MoodTrackerCoordinator::make(root, MetricsFrom::meditationOverview, dependencies());
        coordinator->start([this](const Output& event) { outputs.push_back(event); });
        settle();
    }

    std::shared_ptr<ui::UIViewController> topScreen() const {
        return coordinator->navigationController()->topViewController();
    }
    // Null while another kind of screen, such as the walkthrough, is on top.
    std::shared_ptr<MoodTrackerViewController> tracker() const {
        return std::dynamic_pointer_cast<MoodTrackerViewController>(topScreen());
    }
    // Compares identity, so some other screen presented over the root would not count.
    bool sheetShown() const { return root->presentedViewController() == coordinator->navigationController(); }

    template <class Row>
    std::shared_ptr<Row> row(MoodTrackerRow which) const {
        // The cast gives null if the row's controller is of another type. A tracker must be on
        // top, since its pointer is used unchecked.
        return std::dynamic_pointer_cast<Row>(tracker()->rowController(which));
    }

    // Taps the chip of a mood on the picker shown (or the one given).
    void pick(Mood mood, std::shared_ptr<MoodTrackerPickerViewController> picker = nullptr) {
        // With no picker given, the one on the top screen is used. A test that taps twice in a row
        // passes the picker itself, so both taps reach the same one even if the top screen changes
        // between them.
        if (!picker) picker = row<MoodTrackerPickerViewController>(MoodTrackerRow::picker);
        const auto& list = picker->emojiListView();
        for (const auto& chip : list->tagViews())
            if (chip->emojiText() == MoodTrackerModel::emoji(mood))
                picker->tagPressed(chip->titleText(), *chip, *list);
    }
    // Finds the chip by its localized title. A tag that is not offered has no chip, so ticking it
    // does nothing, and ticking a tag twice takes it off again.
    void tick(RateSessionTag tag) {
        auto tags = row<RateTagsViewController>(MoodTrackerRow::tags);
        const auto& list = tags->tagListView();
        for (const auto& chip : list->tagViews())
            if (chip->titleText() == localizedTitle(tag)) tags->tagPressed(chip->titleText(), *chip, *list);
    }
    // Sets the text and then makes the change call itself, so the controller hears of it as it
    // would from typing.
    void write(const std::string& text) {
        auto comment = row<RateCommentViewController>(MoodTrackerRow::comment);
        const auto& field = comment->rateCommentView()->textfield();
        field->setText(text);
        comment->textViewDidChange(*field);
    }
    // Gives the origin of each shown event in order, one entry for each event. A shown event
    // without an origin makes the lookup throw, which fails the test.
    std::vector<std::string> shownEvents() const {
        std::vector<std::string> froms;
        for (const auto& [event, properties] : events)
            if (event == "moodTracker_shown") froms.push_back(std::get<std::string>(properties.at("from")));
        return froms;
    }
};

}  // namespace moodtest

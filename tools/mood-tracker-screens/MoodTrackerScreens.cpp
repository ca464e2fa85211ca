// zova-mood-tracker-screens [--out DIR] [--language RAW] [--name NAME]: runs a mood check-in over a
// plain screen on a phone of 390 x 844 points, with the app's own dependencies except that
// records are kept in memory and the user is signed in (as NAME when given), and writes
// DIR/mood-walkthrough.png, mood-picker.png, mood-tags.png (the calm mood chosen),
// mood-tags-filled.png (two tags ticked, a comment written) and mood-saved.png (the toast).
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MoodTrackerMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentViewController.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagTitles.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/Children/Picker/MoodTrackerPickerViewController.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;
using zova::MoodTrackerRow;

// Stands in for the app's record store, so a check-in made here leaves nothing behind: save
// ignores the record it is given and only answers the caller.
struct MemoryStore : zova::IMoodRecordStore {
    void save(const zova::MoodTrackerModel&, SaveCompletion completion) override {
        // The answer is queued, not given inside save, so the caller has returned from save before
        // it arrives, and it comes only once the main loop runs again. The completion is moved
        // into the block because it must outlive this call.
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] { completion({}); });
    }
};

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-mood-tracker-screens");
}

// Looks the screen up afresh from the navigation stack each time; null when the top controller is
// of another type.
std::shared_ptr<zova::MoodTrackerViewController> tracker(const zova::MoodTrackerCoordinator& flow) {
    return std::dynamic_pointer_cast<zova::MoodTrackerViewController>(
        flow.navigationController()->topViewController());
}

// Null both when the tracker is not on top and when the row's controller is not a Row, so callers
// need a single test before use.
template <class Row>
std::shared_ptr<Row> row(const zova::MoodTrackerCoordinator& flow, MoodTrackerRow which) {
    auto screen = tracker(flow);
    return screen ? std::dynamic_pointer_cast<Row>(screen->rowController(which)) : nullptr;
}

// Calls the picker's own press handler with the chip and its list, so no touch or position is
// needed. Matching on the emoji keeps the choice independent of the wording of the chosen
// language. Without a picker nothing happens, and the run goes on.
void pickCalm(const zova::MoodTrackerCoordinator& flow) {
    auto picker = row<zova::MoodTrackerPickerViewController>(flow, MoodTrackerRow::picker);
    if (!picker) return;
    const auto& list = picker->emojiListView();
    for (const auto& chip : list->tagViews())
        if (chip->emojiText() == zova::MoodTrackerModel::emoji(zova::MoodTrackerModel::MoodEmojiTag::calm))
            picker->tagPressed(chip->titleText(), *chip, *list);
}

// The tags and comment rows are handled separately, so one being absent does not stop the other.
void fillTagsAndComment(const zova::MoodTrackerCoordinator& flow) {
    if (auto tags = row<zova::RateTagsViewController>(flow, MoodTrackerRow::tags)) {
        const auto& list = tags->tagListView();
        // Chips are found by title, and the title is looked up through the same localisation, so
        // the match holds for any --language. A tag with no matching chip is passed over.
        for (auto tag : {zova::RateSessionTag::family, zova::RateSessionTag::alcohol})
            for (const auto& chip : list->tagViews())
                if (chip->titleText() == zova::localizedTitle(tag))
                    tags->tagPressed(chip->titleText(), *chip, *list);
    }
    if (auto comment = row<zova::RateCommentViewController>(flow, MoodTrackerRow::comment)) {
        const auto& field = comment->rateCommentView()->textfield();
        field->setText("A quiet evening after a long walk.");
        // Called by hand after the text is set, so that the controller takes up the comment as it
        // would typed text.
        comment->textViewDidChange(*field);
    }
}

// Walks one check-in from start to save, each stage building on the one before: the tags need a
// chosen mood, and the save needs the tracker on top. The loop runs before each picture so that
// queued work and animations can advance. The first of the earlier pictures that cannot be written
// ends the walk.
bool run(ui::HeadlessHost& host, ui::UIApplication& app, const std::filesystem::path& out,
         std::optional<std::string> name) {
    auto& loop = foundation::RunLoop::main();
    auto root = zova::NavigationController::make(std::make_shared<ui::UIViewController>());
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    window->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    app.windowScene()->setRootViewController(window, root);
    app.windowScene()->makeKeyAndVisible(window);
    loop.runFor(500ms);

    auto dependencies = zova::makeMoodTrackerDependencies();
    // Cleared so that start brings up the walkthrough whatever the setting held before.
    dependencies.userSettings->set(false, zova::UserSettingsKey::moodWalkthroughShown);
    dependencies.screen.store = std::make_shared<MemoryStore>();
    dependencies.screen.isAnonymous = [] { return false; };
    // Holds its own copy of the name; without --name it answers with no value, while the user
    // still counts as signed in.
    dependencies.screen.accountName = [name] { return name; };
    auto flow = zova::MoodTrackerCoordinator::make(root, zova::MetricsFrom::meditationOverview, dependencies);
    flow->start({});
    loop.runFor(1500ms);
    if (!write(host, out / "mood-walkthrough.png")) return false;
    // Reports the walkthrough as finished directly to the flow, in place of someone paging through
    // it.
    flow->walkthroughDidFinish(zova::WalkthroughKind::moodTracker, false, true);
    loop.runFor(1500ms);
    if (!write(host, out / "mood-picker.png")) return false;
    pickCalm(*flow);
    loop.runFor(2s);
    if (!write(host, out / "mood-tags.png")) return false;
    fillTagsAndComment(*flow);
    loop.runFor(1s);
    if (!write(host, out / "mood-tags-filled.png")) return false;
    if (auto screen = tracker(*flow)) screen->saveButtonAction();
    // Long enough for the store's queued answer to run, and short enough to catch the toast before
    // it goes.
    loop.runFor(400ms);
    // Kept rather than returned at once, so the window is taken down below even when this last
    // picture fails.
    const bool saved = write(host, out / "mood-saved.png");
    loop.runFor(3s);
    // The window goes while the flow and the application are still alive, and the loop then runs
    // once more for anything its removal queued.
    app.windowScene()->removeWindow(window);
    loop.runFor(200ms);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = ".";
    zova::Language language = zova::Language::english;
    std::optional<std::string> name;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that comes last has no value and falls through to the usage text. The ++i
        // steps over the value: with --out shots, i goes from 1 to 2 and the loop carries on at 3.
        if (arg == "--out" && i + 1 < argc) {
            // The raw value is checked before it is dereferenced, so an unknown language also ends
            // in the usage text.
            out = argv[++i];
        } else if (arg == "--language" && i + 1 < argc && zova::languageFromRawValue(argv[i + 1])) {
            language = *zova::languageFromRawValue(argv[++i]);
        } else if (arg == "--name" && i + 1 < argc) {
            name = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: zova-mood-tracker-screens [--out DIR] [--language RAW] [--name NAME]\n");
            return 2;
        }
    }
    // Comes before any use of the main loop, which run and the last lines of main rely on.
    foundation::RunLoop::bindMainThread();
    zova::registerAppAnswers(zova::Locator::shared());
    // Set before the application starts and any screen is built, so that their texts come out in
    // this language.
    zova::AppConfiguration::setLanguage(language);
    auto [app, host] = zova::screentools::startHeadlessApp();
    const bool written = run(*host, *app, out, name);
    // Runs what is still queued while the shared application exists; only then is it cleared.
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    return written ? 0 : 1;
}

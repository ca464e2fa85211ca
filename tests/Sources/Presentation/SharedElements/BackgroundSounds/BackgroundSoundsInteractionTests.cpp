/*
 * Checks the background sounds sheet at three levels: its view model alone, the interaction that
 * configures the header, and the sheet presented in a headless window and driven by touches. At
 * each level the callbacks write into a record of picks, switch-offs, volumes and finished drags,
 * which the tests compare. Opening already reports the current choice and volume, so tests about
 * later actions clear the record or count those reports in. In the window tests nothing moves
 * until the manual clock is run, so each presentation, tap and dismissal is followed by a stretch
 * of time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsInteraction.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MelodySheetView.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MelodySheetViewModel.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Sheet = MaterialPageHostingController<MelodySheetView>;

// What the sheet or the interaction reported.
struct Choices {
    // Holds the sounds' keys and not their titles, so two sounds with the same title can still be
    // told apart.
    std::vector<std::string> picked;
    int disabled = 0;
    // Each volume on the way goes here, while the list below gets just the value at the end of a
    // drag.
    std::vector<float> volumes;
    std::vector<float> finished;
};

// The key gives the URL, the urlTitle and the image name, while the title is set apart from it.
// That lets a test make two sounds that share a title but not a key.
MelodyFile sound(std::string key, std::string title) {
    return MelodyFile{.url = foundation::URL::make("file:///sounds/" + key + ".mp3"),
                      .urlTitle = key,
                      .title = std::move(title),
                      .imageName = "icon_" + key};
}

// The callbacks hold the record by reference, so it has to outlive the model.
std::shared_ptr<MelodySheetViewModel> makeModel(std::vector<MelodyFile> files,
                                                std::optional<MelodyFile> selected,
                                                std::optional<float> startVolume, Choices& choices) {
    ActionHeaderConfigurationModel header;
    header.title = "Background sounds";
    // Without a start volume the header has no slider at all, which is a different case from a
    // slider at zero.
    if (startVolume)
        header.sliderModel = ActionSliderConfigurationModel{
            .initialValue = *startVolume,
            .changeCompletion = [&choices](float value) { choices.volumes.push_back(value); },
            .finishCompletion = [&choices](float value) { choices.finished.push_back(value); }};
    MelodyFilesModel filesModel{
        .melodyFiles = std::move(files),
        .melodyChanged = [&choices](const MelodyFile& melody) { choices.picked.push_back(melody.urlTitle); },
        .melodyDisabled = [&choices] { ++choices.disabled; }};
    return MelodySheetViewModel::make(std::move(header), std::move(filesModel), nullptr, std::move(selected));
}

TEST(MelodySheetViewModelTest, OpeningReportsTheCurrentChoiceAndVolume) {
    struct Case {
        const char* name;
        std::optional<MelodyFile> selected;
        std::optional<float> startVolume;
        Choices expected;
        bool sliderDisabled;
        float volume;
    };
    const Case cases[] = {
        {"a sound", sound("rain", "Rain"), 0.3f, {{"rain"}, 0, {0.3f}, {}}, false, 0.3f},
        {"no sound", std::nullopt, 0.7f, {{}, 1, {0.7f}, {}}, true, 0.7f},
        {"no slider", sound("rain", "Rain"), std::nullopt, {{"rain"}, 0, {}, {}}, false, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Choices choices;
        // Making the model is the only action in this test, so what is checked below was reported
        // during construction.
        auto model =
            makeModel({sound("rain", "Rain"), sound("ocean", "Ocean")}, c.selected, c.startVolume, choices);
        EXPECT_EQ(choices.picked, c.expected.picked);
        // Without a sound, opening counts as switching off: one switch-off, no pick, and the
        // volume is still reported.
        EXPECT_EQ(choices.disabled, c.expected.disabled);
        EXPECT_EQ(choices.volumes, c.expected.volumes);
        EXPECT_TRUE(choices.finished.empty());
        EXPECT_EQ(model->sliderDisabled(), c.sliderDisabled);
        // In the case without a slider no volume is reported, and the model falls back to 0.5.
        EXPECT_FLOAT_EQ(model->soundVolume(), c.volume);
        ASSERT_TRUE(model->selectedMelody());
        // The selection is filled even when no sound was given. It is then the off row, which has
        // an empty key.
        EXPECT_EQ(model->selectedMelody()->urlTitle, c.selected ? "rain" : "") << "none selects the off row";
    }
}

TEST(MelodySheetViewModelTest, RowsAreOffThenTheSoundsMarkedByTitle) {
    Choices choices;
    // The same title under two keys counts as the same row.
    auto model = makeModel({sound("rain", "Rain"), sound("ocean", "Ocean"), sound("rain2", "Rain")},
                           std::nullopt, 0.5f, choices);
    auto rows = model->rows();
    // Three sounds and the off row in front of them. The two that share a title are not merged.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].title, "Off");
    EXPECT_EQ(rows[0].imageName, "melody_disabled");
    EXPECT_FALSE(rows[0].url);
    EXPECT_TRUE(model->isSelected(rows[0]));
    // Picks the second "Rain". The report carries its own key, "rain2", but both rows with that
    // title end up marked, and off loses its mark.
    model->setSelectedMelody(rows[3]);
    EXPECT_EQ(choices.picked, std::vector<std::string>{"rain2"});
    const std::vector<bool> marks{false, true, false, true};
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(model->isSelected(rows[row]), marks[row]) << row;

    // An empty list is only the off row.
    Choices none;
    auto empty = makeModel({}, std::nullopt, 0.5f, none);
    ASSERT_EQ(empty->rows().size(), 1u);
    EXPECT_TRUE(empty->isSelected(empty->rows()[0]));
}

TEST(MelodySheetViewModelTest, OffDisablesTheSliderASoundEnablesItAndRepeatsReportAgain) {
    Choices choices;
    auto model = makeModel({sound("rain", "Rain")}, sound("rain", "Rain"), 0.4f, choices);
    model->setSelectedMelody(MelodySheetViewModel::offRow());
    EXPECT_TRUE(model->sliderDisabled());
    // Choosing off again is reported again, so the count below is 2. Callers must be able to take
    // the same choice twice.
    model->setSelectedMelody(MelodySheetViewModel::offRow());
    model->setSelectedMelody(sound("rain", "Rain"));
    EXPECT_FALSE(model->sliderDisabled());
    EXPECT_EQ(choices.disabled, 2);
    EXPECT_EQ(choices.picked, (std::vector<std::string>{"rain", "rain"})) << "opening, then the pick again";

    // Every set volume is reported, also an unchanged one; the end of a drag once.
    choices.volumes.clear();
    // Values are held between 0 and 1 before they are reported: 1.4 arrives as 1 and -1 as 0. The
    // repeated 0.6 is not filtered out.
    for (float volume : {0.6f, 0.6f, 1.4f, -1.0f}) model->setSoundVolume(volume);
    model->finishVolumeChange();
    EXPECT_EQ(choices.volumes, (std::vector<float>{0.6f, 0.6f, 1.0f, 0.0f}));
    // The finished value is the stored one after limiting, so it is 0 and not the -1 that was
    // passed last.
    EXPECT_EQ(choices.finished, std::vector<float>{0.0f});
}

TEST(BackgroundSoundsInteractionTest, TheHeaderTitlesTheSheetAndItsSliderReportsToTheInteraction) {
    Choices choices;
    auto interaction = BackgroundSoundsInteraction::make({}, AudioMelodyManager::melody("rain"), 0.3f);
    // Set after the interaction is made but before the header is asked for, as the header's slider
    // passes its values on to these.
    interaction->volumeChanged = [&choices](float value) { choices.volumes.push_back(value); };
    interaction->volumeFinished = [&choices](float value) { choices.finished.push_back(value); };
    auto header = interaction->headerModel();
    EXPECT_EQ(header.title, "Background sounds");
    EXPECT_TRUE(header.drawSeparator);
    EXPECT_TRUE(header.isActive);
    ASSERT_TRUE(header.sliderModel);
    EXPECT_FLOAT_EQ(header.sliderModel->initialValue, 0.3f);
    EXPECT_TRUE(header.sliderModel->leadingImage && header.sliderModel->trailingImage);
    // Calls the header's callbacks directly, as the slider would, so the forwarding is tested
    // without a view.
    header.sliderModel->changeCompletion(0.8f);
    header.sliderModel->finishCompletion(0.8f);
    EXPECT_EQ(choices.volumes, std::vector<float>{0.8f});
    EXPECT_EQ(choices.finished, std::vector<float>{0.8f});
    // Without a current sound the header starts inactive, even though a volume is given.
    EXPECT_FALSE(BackgroundSoundsInteraction::make({}, std::nullopt, 0.3f)->headerModel().isActive);
}

// A phone window with a screen to present from.
class BackgroundSoundsSheetTest : public ::testing::Test {
protected:
    // The root controller is set before the window is shown, and the short run lets that settle
    // before a test presents anything from the screen.
    void SetUp() override {
        app->windowScene()->setRootViewController(window, screen);
        app->windowScene()->makeKeyAndVisible(window);
        time.run(100ms);
    }
    // The sheet is looked for as the first controller of a navigation controller. Null means that
    // nothing is presented or that it is something else, so tests use it for presence and absence
    // alike.
    std::shared_ptr<Sheet> presentedSheet() const {
        auto navigation = std::dynamic_pointer_cast<NavigationController>(screen->presentedViewController());
        if (!navigation || navigation->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<Sheet>(navigation->viewControllers().front());
    }
    // Searches parent first, then depth first in subview order, and returns the first match.
    // Without a condition, the first view of the type is taken.
    template <class View>
    static std::shared_ptr<View> find(const std::shared_ptr<ui::UIView>& root,
                                      const std::function<bool(const View&)>& matches = {}) {
        if (auto found = std::dynamic_pointer_cast<View>(root); found && (!matches || matches(*found)))
            return found;
        for (const auto& subview : root->subviews()) {
            if (auto found = find<View>(subview, matches)) return found;
        }
        return nullptr;
    }
    static std::shared_ptr<ui::UILabel> label(const std::shared_ptr<ui::UIView>& root,
                                              const std::string& text) {
        return find<ui::UILabel>(root, [&text](const ui::UILabel& label) { return label.text() == text; });
    }
    // Touches are given in window coordinates, so the view's bounds are converted before the
    // middle is taken.
    ui::CGPoint centreInWindow(const std::shared_ptr<ui::UIView>& view) const {
        const auto frame = view->convert(view->bounds(), nullptr);
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }
    // Takes a key instead of a sound; no key means that the sheet opens with off selected. The
    // callbacks write into the fixture's record through this, so the interaction must not report
    // after the test has ended.
    std::shared_ptr<BackgroundSoundsInteraction> makeInteraction(std::optional<std::string> current,
                                                                 float volume) {
        std::optional<MelodyFile> currentMelody;
        if (current) currentMelody = AudioMelodyManager::melody(*current);
        auto interaction =
            BackgroundSoundsInteraction::make(AudioMelodyManager::allMelodies(), currentMelody, volume);
        interaction->backgroundSoundsChanged = [this](const MelodyFile& melody) {
            choices.picked.push_back(melody.urlTitle);
        };
        interaction->backgroundSoundsDisabled = [this] { ++choices.disabled; };
        interaction->volumeChanged = [this](float value) { choices.volumes.push_back(value); };
        interaction->volumeFinished = [this](float value) { choices.finished.push_back(value); };
        return interaction;
    }

    // Declared before the application, host and window, so the manual clock is in place when they
    // are made and goes away after them.
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> screen = ui::UIViewController::make();
    // Needs the window to exist already, so it has to stay below it.
    ui::TouchDriver fingers{window};
    Choices choices;
};

TEST_F(BackgroundSoundsSheetTest, ShowsAFixedHeightSheetWhoseRowsAndSliderReport) {
    auto interaction = makeInteraction(std::nullopt, 0.15f);
    interaction->show(screen);
    // Long enough for the presentation to finish; the card's frame is measured right after.
    time.run(1s);
    auto sheet = presentedSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isAppeared);
    EXPECT_EQ(sheet->navigationItem().title(), "Background sounds");
    const auto card = screen->presentedViewController()->sheetPresentationController()->cardView()->frame();
    // 432 points above the bottom safe area; the card runs on to the screen's edge.
    EXPECT_DOUBLE_EQ(card.origin.y, 844 - 34 - BackgroundSoundsInteraction::kSheetHeight);
    // With the 432 points named above, the top is at 844 - 34 - 432 = 378 and the height is 466,
    // which together reach the edge at 844.
    EXPECT_DOUBLE_EQ(card.size.height, BackgroundSoundsInteraction::kSheetHeight + 34);
    EXPECT_EQ(choices.disabled, 1) << "opening with no sound selects off";
    EXPECT_EQ(choices.volumes, std::vector<float>{0.15f});
    auto slider = find<ui::UISlider>(sheet->view());
    ASSERT_TRUE(slider);
    // The same slider object is checked again after a sound is picked, so the test also shows that
    // it is updated in place.
    EXPECT_FALSE(slider->isEnabled()) << "no sound, no volume";
    ASSERT_TRUE(label(sheet->view(), "Off"));
    for (const auto& melody : AudioMelodyManager::allMelodies())
        EXPECT_TRUE(label(sheet->view(), melody.title)) << melody.title;

    const auto rain = label(sheet->view(), AudioMelodyManager::melody("rain")->title);
    // The tap goes to the label's middle as a real touch, so it reaches the row through hit
    // testing and not by a call to the model.
    fingers.tap(centreInWindow(rain));
    time.run(500ms);
    EXPECT_EQ(choices.picked, std::vector<std::string>{"rain"});
    EXPECT_TRUE(presentedSheet()) << "a pick leaves the sheet open";
    EXPECT_EQ(interaction->sheetViewModel()->selectedMelody()->urlTitle, "rain");
    // The slider's state is read only after a layout pass, so that a pending update of the view
    // has been applied.
    window->layoutIfNeeded();
    EXPECT_TRUE(slider->isEnabled());

    // A drag reports every volume on its way and the last one once more at the end.
    choices.volumes.clear();
    // Measured after the layout above and in window coordinates, which the drag expects.
    const auto track = slider->convert(slider->bounds(), nullptr);
    const double y = track.origin.y + track.size.height / 2;
    // Both ends lie 2 points inside the slider, so the touch begins on it and the value finishes
    // close to the maximum.
    fingers.drag({track.origin.x + 2, y}, {track.origin.x + track.size.width - 2, y}, 0.3, 6);
    time.run(500ms);
    // Fatal, because the last volume is read below, and at least two reports are needed to show
    // that values arrive during the drag.
    ASSERT_GE(choices.volumes.size(), 2u);
    EXPECT_GT(choices.volumes.back(), 0.9f);
    ASSERT_EQ(choices.finished.size(), 1u);
    EXPECT_FLOAT_EQ(choices.finished.front(), choices.volumes.back());

    // Writes a picture of the sheet when the variable names a folder and is skipped otherwise.
    // Nothing is checked here. The folder has to exist, since opening the stream does not create
    // it.
    if (const char* out = std::getenv("ZOVA_RENDER_OUT")) {
        const auto data = window->renderedImage(2).pngData();
        std::ofstream(std::filesystem::path(out) / "background-sounds.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(data->data()), std::streamsize(data->size()));
    }
}

TEST_F(BackgroundSoundsSheetTest, ATapOutsideClosesTheSheetWithoutAChoice) {
    auto interaction = makeInteraction("ocean", 0.4f);
    interaction->show(screen);
    time.run(1s);
    ASSERT_TRUE(presentedSheet());
    EXPECT_EQ(choices.picked, std::vector<std::string>{"ocean"}) << "opening reports the current sound";
    // Drops what opening reported, so anything found below must come from the tap or from closing.
    choices = {};
    // The card's top is at 378, so a touch at a height of 150 falls well above it.
    fingers.tap({195, 150});
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(choices.picked.empty());
    EXPECT_EQ(choices.disabled, 0);
    EXPECT_TRUE(choices.volumes.empty());
    // The interaction itself is still held by the test, but it must not hold on to the model of a
    // closed sheet.
    EXPECT_FALSE(interaction->sheetViewModel()) << "nothing of the sheet outlives it";
}

TEST_F(BackgroundSoundsSheetTest, TheModelsTapOutsideAndDismissCloseWhatTheScreenPresents) {
    auto interaction = makeInteraction("ocean", 0.4f);
    int completions = 0;
    // The completion has to run even though there is nothing to close. It makes up one of the two
    // counted at the end.
    interaction->dismiss([&] { ++completions; });  // nothing shown yet
    interaction->show(screen);
    time.run(1s);
    // The first call fetches the handler and the second pair of parentheses runs it.
    interaction->sheetViewModel()->onTapOutside()();
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    // Shown a second time from the same interaction, so closing must leave it fit for use again.
    interaction->show(screen);
    time.run(1s);
    interaction->dismiss([&] { ++completions; });
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    // One completion from the dismissal before anything was shown and one from the last. Closing
    // through the tap handler adds none.
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace zova

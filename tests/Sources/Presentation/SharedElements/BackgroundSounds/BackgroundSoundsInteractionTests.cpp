#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsInteraction.hpp"
#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsSheetView.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Sheet = MaterialPageHostingController<BackgroundSoundsSheetView>;

// What the interaction reported.
struct Choices {
    std::vector<std::string> picked;
    int disabled = 0;
    std::vector<float> volumes;
    std::vector<float> finished;
};

std::shared_ptr<BackgroundSoundsInteraction> makeInteraction(std::optional<std::string> current, float volume,
                                                             Choices& choices) {
    auto melodies = AudioMelodyManager::allMelodies();
    std::optional<MelodyFile> currentMelody;
    if (current) currentMelody = AudioMelodyManager::melody(*current);
    auto interaction = BackgroundSoundsInteraction::make(melodies, currentMelody, volume);
    interaction->backgroundSoundsChanged = [&choices](const MelodyFile& melody) {
        choices.picked.push_back(melody.urlTitle);
    };
    interaction->backgroundSoundsDisabled = [&choices] { ++choices.disabled; };
    interaction->volumeChanged = [&choices](float value) { choices.volumes.push_back(value); };
    interaction->volumeFinished = [&choices](float value) { choices.finished.push_back(value); };
    return interaction;
}

TEST(BackgroundSoundsSheetModelTest, MarksTheCurrentChoiceAndEnablesTheSliderOnlyWithAMelody) {
    struct Case {
        std::optional<std::string> current;
        std::size_t selectedRow;
        bool sliderEnabled;
    };
    const Case cases[] = {{std::nullopt, 0, false}, {"rain", 2, true}, {"drops", 13, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current.value_or("off"));
        Choices choices;
        auto model = makeInteraction(c.current, 0.3f, choices)->sheetModel();
        EXPECT_EQ(model.title, "Background sounds");
        ASSERT_TRUE(model.slider);
        EXPECT_EQ(model.slider->isEnabled, c.sliderEnabled);
        EXPECT_FLOAT_EQ(static_cast<float>(model.slider->value), 0.3f);
        EXPECT_EQ(model.slider->minimumImage, "icon_sound_off");
        EXPECT_EQ(model.slider->maximumImage, "icon_sound_on");
        ASSERT_EQ(model.rows.size(), 14u);
        EXPECT_EQ(model.rows[0].title, "Off");
        EXPECT_EQ(model.rows[0].image, std::optional<std::string>("melody_disabled"));
        for (std::size_t row = 0; row < model.rows.size(); ++row)
            EXPECT_EQ(model.rows[row].isSelected, row == c.selectedRow) << row;
        ASSERT_TRUE(model.closeButton);
        EXPECT_EQ(model.closeButton->title, "Done");
    }
}

TEST(BackgroundSoundsSheetModelTest, RowsReportThePickEvenOfTheCurrentMelody) {
    Choices choices;
    auto interaction = makeInteraction("rain", 0.5f, choices);
    auto model = interaction->sheetModel();
    model.rows[2].action();  // rain, already playing
    model.rows[1].action();  // fields
    model.rows[0].action();  // off
    model.slider->valueChanged(0.8f);
    model.slider->valueFinished(0.8f);
    EXPECT_EQ(choices.picked, (std::vector<std::string>{"rain", "fields"}));
    EXPECT_EQ(choices.disabled, 1);
    EXPECT_EQ(choices.volumes, std::vector<float>{0.8f});
    EXPECT_EQ(choices.finished, std::vector<float>{0.8f});
}

// A phone window with a screen to present from.
class BackgroundSoundsSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        app->windowScene()->setRootViewController(window, screen);
        app->windowScene()->makeKeyAndVisible(window);
        time.run(100ms);
    }
    std::shared_ptr<Sheet> presentedSheet() const {
        return std::dynamic_pointer_cast<Sheet>(screen->presentedViewController());
    }
    static std::shared_ptr<ui::UILabel> label(const std::shared_ptr<ui::UIView>& root,
                                              const std::string& text) {
        if (auto found = std::dynamic_pointer_cast<ui::UILabel>(root); found && found->text() == text)
            return found;
        for (const auto& subview : root->subviews()) {
            if (auto found = label(subview, text)) return found;
        }
        return nullptr;
    }
    ui::CGPoint centreInWindow(const std::shared_ptr<ui::UIView>& view) const {
        const auto frame = view->convert(view->bounds(), nullptr);
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
    }

    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> screen = ui::UIViewController::make();
    ui::TouchDriver fingers{window};
};

TEST_F(BackgroundSoundsSheetTest, ShowsASheetOfItsHeightWhoseRowsReportPicks) {
    Choices choices;
    auto interaction = makeInteraction(std::nullopt, 0.15f, choices);
    interaction->show(screen);
    time.run(1s);
    auto sheet = presentedSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isAppeared);
    const auto card = screen->presentedViewController()->sheetPresentationController()->cardView()->frame();
    // 432 points above the bottom safe area; the card runs on to the screen's edge.
    EXPECT_DOUBLE_EQ(card.origin.y, 844 - 34 - BackgroundSoundsSheetView::kHeight);
    EXPECT_DOUBLE_EQ(card.size.height, BackgroundSoundsSheetView::kHeight + 34);

    const auto rain = label(sheet->view(), AudioMelodyManager::melody("rain")->title);
    ASSERT_TRUE(rain);
    fingers.tap(centreInWindow(rain));
    time.run(500ms);
    EXPECT_EQ(choices.picked, std::vector<std::string>{"rain"});
    EXPECT_TRUE(presentedSheet()) << "a pick leaves the sheet open";

    if (const char* out = std::getenv("ZOVA_RENDER_OUT")) {
        const auto data = window->renderedImage(2).pngData();
        std::ofstream(std::filesystem::path(out) / "background-sounds.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(data->data()), std::streamsize(data->size()));
    }

    const auto done = label(sheet->view(), "Done");
    ASSERT_TRUE(done);
    fingers.tap(centreInWindow(done));
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(choices.picked.size(), 1u);
}

TEST_F(BackgroundSoundsSheetTest, ATapOutsideClosesTheSheetWithoutAChoice) {
    Choices choices;
    auto interaction = makeInteraction("ocean", 0.4f, choices);
    interaction->show(screen);
    time.run(1s);
    ASSERT_TRUE(presentedSheet());
    fingers.tap({195, 150});
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(choices.picked.empty());
    EXPECT_EQ(choices.disabled, 0);
    EXPECT_TRUE(choices.volumes.empty());
}

TEST_F(BackgroundSoundsSheetTest, DismissClosesWhatTheScreenPresentsAndAlwaysCompletes) {
    Choices choices;
    auto interaction = makeInteraction("ocean", 0.4f, choices);
    int completions = 0;
    interaction->dismiss([&] { ++completions; });  // nothing shown yet
    interaction->show(screen);
    time.run(1s);
    interaction->dismiss([&] { ++completions; });
    time.run(1s);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace zova

/*
 * Drives the sleep timer's sheet through a host that records calls instead of showing anything.
 * The fixture wires the interaction's two callbacks to plain members, shows it, and then drains
 * the main loop, because the sheet arrives on a later turn. Tests tap buttons by title key and
 * read what was enabled, disabled or dismissed. The last test releases the interaction both before
 * and after its sheet is presented.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/SleepTimer/SleepTimerInteraction.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {
namespace {

struct RecordingHost : ISleepTimerSheetHost {
    std::vector<SleepTimerSheet> sheets;
    // Both ways of dismissing share this list: "sheet" for the presented sheet, otherwise the
    // popup's name. A test can thus tell which path ran, and how often.
    std::vector<std::string> dismissals;
    void presentSheet(SleepTimerSheet sheet) override { sheets.push_back(std::move(sheet)); }
    bool presentsSheet() const override { return !sheets.empty(); }
    // The completion runs before this returns, so its effects are already visible when tap comes
    // back.
    void dismissPresented(std::function<void()> completion) override {
        dismissals.push_back("sheet");
        if (completion) completion();
    }
    void dismissPopup(const std::string& name) override { dismissals.push_back(name); }

    std::vector<std::string> buttonKeys() const {
        std::vector<std::string> keys;
        for (const auto& button : sheets.at(0).buttons) keys.push_back(button.titleKey);
        return keys;
    }
    // A key that matches no button does nothing and fails nothing, so compare buttonKeys first
    // where the button has to exist. With no sheet presented, at(0) throws.
    void tap(const std::string& key) {
        for (auto& button : sheets.at(0).buttons) {
            if (button.titleKey == key) button.action();
        }
    }
};

struct SleepTimerFixture : ::testing::Test {
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::vector<double> enabled;
    int disabled = 0;

    // Needs a host without sheets, as the check before the loop runs expects an empty list. Keep
    // the returned pointer while tapping buttons, since the interaction is not kept alive for the
    // test.
    std::shared_ptr<SleepTimerInteraction> show(TimerState state, std::optional<double> last) {
        auto interaction = std::make_shared<SleepTimerInteraction>(state, last);
        interaction->timerEnabled = [this](double seconds) { enabled.push_back(seconds); };
        interaction->timerDisabled = [this] { ++disabled; };
        interaction->show(host);
        EXPECT_TRUE(host->sheets.empty()) << "presented on the main queue, not at once";
        foundation::RunLoop::main().runUntilIdle();
        return interaction;
    }
};

TEST_F(SleepTimerFixture, StartSheetPreselectsTheLastLengthOrAMinute) {
    auto interaction = show(TimerState::disabled(), std::nullopt);
    ASSERT_EQ(host->sheets.size(), 1u);
    EXPECT_EQ(host->sheets[0].kind, SleepTimerSheet::Kind::start);
    EXPECT_EQ(host->sheets[0].titleKey, "player_timerTitle");
    EXPECT_EQ(host->sheets[0].initialDuration, 60);
    EXPECT_EQ(host->buttonKeys(), (std::vector<std::string>{"base_startTimer", "base_cancel"}));

    // A tap before a length is picked neither enables the timer nor closes the sheet: the single
    // dismissal checked below belongs to the second tap.
    host->tap("base_startTimer");
    EXPECT_TRUE(enabled.empty()) << "nothing picked yet";
    host->sheets[0].durationPicked(900);
    host->tap("base_startTimer");
    EXPECT_EQ(enabled, std::vector<double>{900});
    EXPECT_EQ(host->dismissals, std::vector<std::string>{"sheet"});

    // A fresh host is needed here, or show would find the earlier sheet and at(0) would return the
    // one that starts at 60.
    host = std::make_shared<RecordingHost>();
    show(TimerState::disabled(), 1800);
    EXPECT_EQ(host->sheets.at(0).initialDuration, 1800);
}

TEST_F(SleepTimerFixture, RunningTimerOffersOnlyDisableAndCancel) {
    auto interaction = show(TimerState::enabled(300), 900);
    EXPECT_EQ(host->sheets.at(0).kind, SleepTimerSheet::Kind::stop);
    EXPECT_EQ(host->buttonKeys(), (std::vector<std::string>{"base_disable", "base_cancel"}));
    host->tap("base_cancel");
    EXPECT_EQ(disabled, 0);
    host->tap("base_disable");
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(host->dismissals, (std::vector<std::string>{"sheet", "sheet"}));
}

TEST_F(SleepTimerFixture, DismissFallsBackToThePopupAndSurvivesGoneParties) {
    auto interaction = std::make_shared<SleepTimerInteraction>(TimerState::disabled(), std::nullopt);
    interaction->show(host);
    // The main loop has not run yet, so the host presents no sheet and dismiss has to go to the
    // popup by name.
    interaction->dismiss();
    EXPECT_EQ(host->dismissals, std::vector<std::string>{"actionSheetView"});

    interaction.reset();
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(host->sheets.empty()) << "the interaction went before the sheet was due";

    auto orphan = show(TimerState::disabled(), std::nullopt);
    auto sheet = host->sheets.at(0);
    // The copied sheet still holds the button's action, so the action must cope with being called
    // when the interaction no longer exists.
    orphan.reset();
    sheet.buttons.at(0).action();  // the sheet outlived its interaction
    EXPECT_TRUE(enabled.empty());
}

}  // namespace
}  // namespace zova

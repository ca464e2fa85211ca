#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Presentation/SharedElements/Views/BottomButton/BottomButtonModel.hpp"
#include "Services/AudioMelody/MelodyFile.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "Services/PlayerContract/RepeatMode.hpp"
#include "Services/PlayerContract/ShuffleMode.hpp"
#include "Services/TimerService/TimerTypes.hpp"
#include "ui/UISelectionFeedbackGenerator.hpp"

namespace zova {

// The round setting buttons under the player's controls (length, background sound, shuffle,
// repeat, sleep timer): which appear for the session and how each looks. Taps are the
// presenter's.
class SettingsItemsDataSourceFactory {
public:
    static constexpr const char* sectionIdentifier =
        "com.lumenor.SettingsItemsDataSourceFactory.SectionData.identifier";

    struct RepeatModel {
        BottomButtonModel model;
        RepeatMode state = RepeatMode::none;
        bool reloaded = true;
    };
    struct ShuffleModel {
        BottomButtonModel model;
        ShuffleMode state = ShuffleMode::disabled;
        bool reloaded = true;
    };
    // Rows of the same timer kind (enabled or disabled) are the same row whatever their time.
    struct SleepTimerModel {
        BottomButtonModel model;
        TimerState state = TimerState::disabled();
        friend bool operator==(const SleepTimerModel& lhs, const SleepTimerModel& rhs) {
            return lhs.state.isEnabled() == rhs.state.isEnabled();
        }
    };

    // One button; its identity decides whether a rebuilt row is the same row.
    struct FeedItem {
        enum class Kind { duration, backgroundSounds, repeat, shuffle, sleepTimer };
        Kind kind = Kind::duration;
        BottomButtonModel model;
        std::variant<std::monostate, RepeatModel, ShuffleModel, SleepTimerModel> payload;

        static FeedItem duration(BottomButtonModel model);
        static FeedItem backgroundSounds(BottomButtonModel model);
        static FeedItem repeat(RepeatModel model);
        static FeedItem shuffle(ShuffleModel model);
        static FeedItem sleepTimer(SleepTimerModel model);

        const RepeatModel* repeatModel() const { return std::get_if<RepeatModel>(&payload); }
        const ShuffleModel* shuffleModel() const { return std::get_if<ShuffleModel>(&payload); }
        const SleepTimerModel* sleepTimerModel() const { return std::get_if<SleepTimerModel>(&payload); }

        friend bool operator==(const FeedItem& lhs, const FeedItem& rhs);
    };

    struct SectionData {
        std::string identifier = sectionIdentifier;
        std::vector<FeedItem> items;
        friend bool operator==(const SectionData&, const SectionData&) = default;
    };

    struct Input {
        std::optional<PlayerAudio> audio;
        PlayerItem item;
        PlayerState playerState = PlayerState::default_;
        std::optional<MelodyFile> melody;
        ShuffleMode shuffleMode = ShuffleMode::disabled;
        RepeatMode repeatMode = RepeatMode::none;
        TimerState timerState = TimerState::disabled();
        bool feedback = false;
        bool feedbackOnChange = false;
    };
    using Completion = std::function<void(std::vector<SectionData>)>;

    SettingsItemsDataSourceFactory();
    virtual ~SettingsItemsDataSourceFactory() = default;

    // Answers on the main queue, on a later turn.
    virtual void makeSections(Input input, Completion completion);
    // The same, at once.
    std::vector<SectionData> buildSections(const Input& input);

    ui::UISelectionFeedbackGenerator& impact() { return *impact_; }

    // The remaining time of a running timer: "MM:SS", or "HH:MM:SS" from one hour on.
    static std::string timerText(double remaining);

private:
    std::shared_ptr<ui::UISelectionFeedbackGenerator> impact_;
};

}  // namespace zova

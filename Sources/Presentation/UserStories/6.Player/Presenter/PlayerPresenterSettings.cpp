// The setting buttons of the player presenter: rebuilding them, their taps and the sleep
// timer's reports.
#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsInteraction.hpp"
#include "Presentation/UserStories/6.Player/Presenter/PlayerPresenter.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/MetricsManager/PlayerEventNames.hpp"
#include "Services/SleepTimer/SleepTimerInteraction.hpp"
#include "Services/TimerService/ITimerService.hpp"

namespace zova {
namespace {

using Kind = SettingsItemsDataSourceFactory::FeedItem::Kind;
constexpr double kOneHour = 3600;

// Two audios without a narrator match, and one with and one without don't; otherwise the document
// ids decide. A missing current audio counts as having no narrator.
bool sameNarrator(const PlayerAudio& lhs, const std::optional<PlayerAudio>& current) {
    const auto* mentor = current && current->mentor ? &*current->mentor : nullptr;
    if (!lhs.mentor || !mentor) return !lhs.mentor && !mentor;
    return lhs.mentor->documentId == mentor->documentId;
}

}  // namespace

// Collects the player's present state, has the factory build the sections, and stores them when
// its callback runs. A given timerState replaces the service's own, so a row can show a timer that
// isn't started yet. With apply off the sections are stored without updating the whole list, which
// leaves the caller to refresh a single row in `after`.
void PlayerPresenter::rebuildSettingsItems(Rebuild rebuild) {
    auto player = meditationPlayer();
    SettingsItemsDataSourceFactory::Input input{
        .audio = player->currentMeditationAudio(),
        .item = currentItem(),
        .playerState = state_,
        .melody = player->currentMelodyFile(),
        .shuffleMode = player->shuffleMode(),
        .repeatMode = player->repeatMode(),
        .timerState = rebuild.timerState.value_or(sleepTimerService()->state()),
        .feedback = false,
        .feedbackOnChange = false};
    // Has to be read before input is moved into makeSections.
    shownMelody_ = input.melody ? input.melody->urlTitle : std::string();
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    dependencies_.settingsItemsDataSourceFactory->makeSections(
        std::move(input), [weak, rebuild = std::move(rebuild)](std::vector<SectionData> sections) {
            auto self = weak.lock();
            if (!self) return;
            // Worked out before the old sections are overwritten: the first fill isn't animated,
            // later ones are unless reloadAll is set.
            const bool animated = !self->settingsItemsDataSource_.empty();
            self->settingsItemsDataSource_ = std::move(sections);
            if (rebuild.apply)
                if (auto screen = self->view.lock())
                    screen->updateSettingsItems(self->settingsItemsDataSource_,
                                                animated && !rebuild.reloadAll);
            // Runs last, so that refreshRow finds the new rows already stored. It runs without a
            // screen too, but not once the presenter is gone.
            if (rebuild.after) rebuild.after();
        });
}

// Sends the screen the stored row of this kind and builds nothing itself, so a rebuild has to come
// first if the value changed. Does nothing when no sections are stored or the kind isn't among
// them.
void PlayerPresenter::refreshRow(FeedItem::Kind kind) {
    if (settingsItemsDataSource_.empty()) return;
    for (const auto& item : settingsItemsDataSource_.front().items) {
        if (item.kind != kind) continue;
        if (auto screen = view.lock()) screen->updateSettingsItem(item);
        return;
    }
}

void PlayerPresenter::settingsItemTapped(std::size_t index) {
    // Copied before the tip is dismissed, because the background sounds case below still needs to
    // know which tip was up at the tap.
    const auto hint = hintType_;
    dismissHint();
    isFirstActionMade_ = true;
    // A tap that matches no row still dismisses the tip and counts as the first action.
    if (settingsItemsDataSource_.empty() || index >= settingsItemsDataSource_.front().items.size()) return;
    switch (settingsItemsDataSource_.front().items[index].kind) {
        case Kind::duration:
            durationTapped();
            break;
        case Kind::backgroundSounds:
            // The tip said to tap here: it was followed.
            if (hint == HintType::tapToChangeBackgroundSound && dependencies_.hintService)
                dependencies_.hintService->hintActionTaken(*hint);
            backgroundSoundsTapped();
            break;
        case Kind::repeat:
            repeatTapped();
            break;
        case Kind::shuffle:
            shuffleTapped();
            break;
        case Kind::sleepTimer:
            sleepTimerTapped();
            break;
    }
}

void PlayerPresenter::durationTapped() {
    track(PlayerEventNames::duration);
    auto player = meditationPlayer();
    const auto current = player->currentMeditationAudio();
    ActionSheetModel model;
    model.header.title = localized("player_durationTitle");
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    // Offers only the lengths the current narrator has. With 10 and 20 minutes by one narrator and
    // 10 by another, while the first one's 10 plays, the sheet lists 10 (selected) and 20.
    for (const auto& audio : currentItem().audios) {
        if (!sameNarrator(audio, current)) continue;
        ActionButtonConfigurationModel action;
        action.title = localized("player_durationMinutes", audio.length);
        action.selected = current && current->length == audio.length;
        action.completion = [weak, audio] {
            auto self = weak.lock();
            if (!self) return;
            auto session = self->meditationPlayer();
            // Read again at the choice, since the audio may have changed while the sheet was open.
            const auto old = session->currentMeditationAudio();
            if (!old) return;
            self->track(PlayerEventNames::durationChanged,
                        {{"new", std::to_string(audio.length)}, {"old", std::to_string(old->length)}});
            if (audio.length == old->length) return;
            if (audio.mentor && self->dependencies_.metrics)
                self->dependencies_.metrics->logPlayerDictorChanged(old->mentor, *audio.mentor);
            session->selectAudio(audio);
        };
        model.actions.push_back(std::move(action));
    }
    ActionButtonConfigurationModel cancel;
    cancel.title = localized("base_cancel");
    cancel.style = ActionStyle::cancel;
    model.actions.push_back(std::move(cancel));
    if (auto screen = view.lock()) screen->presentActionSheet(std::move(model));
}

void PlayerPresenter::backgroundSoundsTapped() {
    auto player = meditationPlayer();
    // Sounds can be changed only in the default player state; in others the tap opens no sheet.
    if (state_ != PlayerState::default_) return;
    track(PlayerEventNames::background);
    auto interaction = BackgroundSoundsInteraction::make(AudioMelodyManager::allMelodies(),
                                                         player->currentMelodyFile(), player->melodyVolume());
    // The presenter keeps the interaction in interaction_, so its callbacks hold the presenter
    // weakly; a strong capture would keep both alive in a cycle.
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    // Remembered now because volumeChanged alters the player's volume while the sheet is in use,
    // so by the time volumeFinished reports, the player no longer has the old value.
    const float volumeWhenOpened = player->melodyVolume();
    interaction->volumeChanged = [weak](float volume) {
        if (auto self = weak.lock()) self->meditationPlayer()->setMelodyVolume(volume);
    };
    interaction->volumeFinished = [weak, volumeWhenOpened](float volume) {
        auto self = weak.lock();
        if (!self) return;
        // Two decimals for analytics: 0.456 becomes 45.6, rounds to 46 and is sent as 0.46.
        const auto rounded = [](double value) {
            return MetricsManager::doubleText(std::round(value * 100) / 100);
        };
        self->track(PlayerEventNames::backgroundVolumeChanged,
                    {{"old", rounded(volumeWhenOpened)}, {"new", rounded(volume)}});
    };
    interaction->backgroundSoundsChanged = [weak](const MelodyFile& melody) {
        auto self = weak.lock();
        if (!self) return;
        auto session = self->meditationPlayer();
        const auto current = session->currentMelodyFile();
        // Choosing the sound that is already set neither logs a change nor rebuilds the rows.
        if (current && current->urlTitle == melody.urlTitle) return;
        self->track(
            PlayerEventNames::backgroundSongChanged,
            {{"old", current ? current->urlTitle : std::string("disabled")}, {"new", melody.urlTitle}});
        // Set before the rebuild, which reads the sound back from the player.
        session->setMelody(melody);
        self->rebuildSettingsItems({});
    };
    interaction->backgroundSoundsDisabled = [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto session = self->meditationPlayer();
        // A change is logged only if a sound was set; the sound is disabled and the rows rebuilt
        // either way.
        if (const auto current = session->currentMelodyFile())
            self->track(PlayerEventNames::backgroundSongChanged,
                        {{"old", current->urlTitle}, {"new", "disabled"}});
        session->disableMelody();
        self->rebuildSettingsItems({});
    };
    if (auto screen = view.lock()) {
        interaction->senderView = screen->settingsItemView(Kind::backgroundSounds);
        interaction->show(screen->sheetPresenter());
    }
    interaction_ = interaction;
}

void PlayerPresenter::repeatTapped() {
    auto player = meditationPlayer();
    const auto old = player->repeatMode();
    // Each tap moves one step round the cycle: none, album, one, and back to none.
    const auto next = old == RepeatMode::none          ? RepeatMode::repeatAlbum
                      : old == RepeatMode::repeatAlbum ? RepeatMode::repeatOne
                                                       : RepeatMode::none;
    player->setRepeatMode(next);
    // The new mode is read back from the player, so the event carries what the player really holds
    // after the change.
    if (dependencies_.metrics) dependencies_.metrics->logPlayerRepeat(old, player->repeatMode());
    repeatModeChangedByPlayer();
}

// Rebuilds the stored rows without applying them, then updates the repeat row alone. It serves the
// tap above as well as changes reported from outside the presenter.
void PlayerPresenter::repeatModeChangedByPlayer() {
    rebuildSettingsItems({.apply = false, .after = [weak = weak_from_this()] {
                              if (auto self = weak.lock()) self->refreshRow(Kind::repeat);
                          }});
}

void PlayerPresenter::shuffleTapped() {
    auto player = meditationPlayer();
    // Read before the toggle; the event derives both its old and its new value from it.
    const bool wasOn = player->shuffleMode() == ShuffleMode::enabled;
    player->toggleShuffle();
    if (dependencies_.metrics) dependencies_.metrics->logPlayerShuffle(wasOn, !wasOn);
    rebuildSettingsItems({.apply = false, .after = [weak = weak_from_this()] {
                              if (auto self = weak.lock()) self->refreshRow(Kind::shuffle);
                          }});
}

void PlayerPresenter::sleepTimerTapped() {
    // Breathing items have a remembered timer length of their own, separate from that of the other
    // kinds. Without settings no last length is offered.
    const bool breathing = currentItem().kind.kindCase() == MeditationKind::Case::breathing;
    std::optional<double> last;
    if (dependencies_.settings)
        last = breathing ? std::optional<double>(dependencies_.settings->lastBreathingDuration())
                         : dependencies_.settings->lastActionDuration();
    track(PlayerEventNames::sleepTimer);
    auto interaction = std::make_shared<SleepTimerInteraction>(sleepTimerService()->state(), last);
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    interaction->timerEnabled = [weak](double seconds) {
        if (auto self = weak.lock()) self->timerEnabled(seconds);
    };
    interaction->timerDisabled = [weak] {
        if (auto self = weak.lock()) self->timerDisabled();
    };
    if (auto screen = view.lock()) interaction->show(screen->sleepTimerSheetHost());
    interaction_ = interaction;
}

// Shows the timer first and starts it second: the rows are built with the chosen seconds as an
// enabled state, and the service starts only once they are stored. For 600 seconds the row is
// built as enabled(600) while the service is still in its earlier state.
void PlayerPresenter::timerEnabled(double seconds) {
    if (dependencies_.metrics) dependencies_.metrics->logPlayerSleepTimerEnabled(seconds);
    const bool breathing = currentItem().kind.kindCase() == MeditationKind::Case::breathing;
    rebuildSettingsItems(
        {.timerState = TimerState::enabled(seconds), .after = [weak = weak_from_this(), seconds, breathing] {
             auto self = weak.lock();
             if (!self) return;
             // Checked when the rows are ready, not at the tap. If nothing is playing by then, the
             // service is told to start later instead of now.
             const bool playing =
                 self->meditationPlayer()->state() == MeditationPlayablePlayingState::playing;
             self->sleepTimerService()->start(
                 seconds, breathing ? TimerDurationSlot::breathing : TimerDurationSlot::action,
                 playing ? TimerStart::now : TimerStart::later);
         }});
}

void PlayerPresenter::timerDisabled() {
    track(PlayerEventNames::sleepTimerDisabled);
    // Stopped before the rebuild, which takes the timer's state from the service.
    sleepTimerService()->stop();
    rebuildSettingsItems({});
}

// A report normally refreshes only the timer row. Falling below one hour reloads the whole list
// instead, without animation. With 3600 in the stored row and 3599 reported, 3599 passes the 3598
// limit and the hour is crossed, so everything reloads. With 3599 stored and 3598 reported, only
// the row changes.
void PlayerPresenter::timerDidUpdate(double remaining) {
    // Far below the hour, such as at 1200, the search for the timer row is skipped.
    if (remaining >= kOneHour - 2 && !settingsItemsDataSource_.empty()) {
        for (const auto& item : settingsItemsDataSource_.front().items) {
            const auto* timer = item.sleepTimerModel();
            if (!timer) continue;
            // The enabled check has to come first, because remaining is dereferenced right after
            // it.
            if (timer->state.isEnabled() && *timer->state.remaining >= kOneHour && remaining < kOneHour) {
                rebuildSettingsItems({.reloadAll = true});
                return;
            }
            break;
        }
    }
    rebuildSettingsItems({.apply = false, .after = [weak = weak_from_this()] {
                              if (auto self = weak.lock()) self->refreshRow(Kind::sleepTimer);
                          }});
}

// The order matters: the service is stopped and playback paused before finishSession runs, so the
// session ends with the audio already silent.
void PlayerPresenter::timerDidFinish() {
    track(PlayerEventNames::sleepTimerFinished);
    sleepTimerService()->stop();
    pauseIfPlaying();
    finishSession();
}

}  // namespace zova

/*
 * Drives the player screen: it pushes the current item's titles, buttons, settings and narrators
 * to the view, and turns taps and player events into router calls and metrics. The session player
 * is built and started by the first call to `meditationPlayer()`; `currentItem()` goes through it,
 * so merely reading the item can start the session. Delayed and stored callbacks hold the
 * presenter weakly, and the view is locked at each use, so either may go first. A session ends
 * through `finishSession()`, which clears presented screens, calls `showOverview()` and later
 * offers a milestone for the item kept in `finishedItem_`.
 */
#include "Presentation/UserStories/6.Player/Presenter/PlayerPresenter.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Presentation/UserStories/6.Player/Views/Breathing/BreathingView.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentStore/DurationString.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/MetricsManager/PlayerEventNames.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "Services/PlayerPreferences/SleepTimerFollow.hpp"
#include "Services/TimerService/ITimerService.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"

namespace zova {
namespace {

// Goes through a floating-point duration so that fractions survive: 0.3 becomes a delay of 300
// milliseconds, where whole seconds would make it zero.
std::chrono::nanoseconds seconds(double value) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(value));
}

constexpr double kResumeDelay = 0.3;
constexpr double kHintDelay = 2;

}  // namespace

PlayerPresenter::PlayerPresenter(Private, PlayerItem item, PlayerState state, MetricsFrom from,
                                 Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      initialMeditation_(std::move(item)),
      state_(state),
      from_(from) {}

// Instances must be owned by a shared_ptr, because the callbacks and the sleep timer's delegate
// are taken from `weak_from_this()`, which would be empty otherwise.
std::shared_ptr<PlayerPresenter> PlayerPresenter::make(PlayerItem item, PlayerState state, MetricsFrom from,
                                                       Dependencies dependencies) {
    return std::make_shared<PlayerPresenter>(Private{}, std::move(item), state, from,
                                             std::move(dependencies));
}

// Returns a fraction rounded to three decimals, not a percentage: 100 seconds of 300 give 333.3,
// rounded to 333, so 0.333. Listening past the end, as with repeats, is capped at 1. With no known
// duration the result is 1 if anything was listened to and 0 otherwise, which also avoids dividing
// by zero.
double PlayerPresenter::percentListened(double sessionSeconds, double duration) {
    if (duration <= 0) return sessionSeconds > 0 ? 1 : 0;
    return std::min(1.0, std::round(sessionSeconds / duration * 1000.0) / 1000.0);
}

// Built once and then reused. Just the music state with a set card plays the whole set, starting
// at the opened item, or at the first one if the set does not contain it; in other cases the
// playlist is the single item. An empty set falls back to that single item too, so the playlist
// handed over is not empty.
std::shared_ptr<MeditationPlayer> PlayerPresenter::meditationPlayer() {
    if (meditationPlayer_) return meditationPlayer_;
    std::vector<PlayerItem> playlist{initialMeditation_};
    std::size_t index = 0;
    if (state_ == PlayerState::music && initialMeditation_.setCard) {
        auto items = AppDomain::playerItems(*initialMeditation_.setCard);
        if (!items.empty()) {
            const auto found = std::find(items.begin(), items.end(), initialMeditation_);
            // The index is taken before `items` is moved into the playlist, since the move leaves
            // the iterators no longer usable with `items`.
            index = found == items.end() ? 0 : static_cast<std::size_t>(found - items.begin());
            playlist = std::move(items);
        }
    }
    MeditationPlayer::Options options{.isDaily = rawValue(from_) == dailyFromTitle,
                                      .melodyManager = state_ == PlayerState::default_};
    meditationPlayer_ = dependencies_.makePlayer(std::move(playlist), index, options);
    if (!meditationPlayer_) foundation::fatalError("The player module needs a session player");
    // An item listened in full may have reached a milestone; it is looked for when the next item
    // starts or the session's conclusion is up.
    meditationPlayer_->onSessionWasFinished = [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->finishedItem_ = self->currentItem();
    };
    // Started last, once the member is set and the finish callback is in place: a callback that
    // arrives during the start and asks for the player gets this one instead of building a second.
    meditationPlayer_->start();
    return meditationPlayer_;
}

// Created on first demand. `closePlayer()` and `playingStateChanged()` test the member directly
// instead, so they do not build a timer merely to stop it or to keep it in step.
const std::shared_ptr<ITimerService>& PlayerPresenter::sleepTimerService() {
    if (!sleepTimerService_) {
        sleepTimerService_ = dependencies_.makeSleepTimer();
        sleepTimerService_->setDelegate(weak_from_this());
    }
    return sleepTimerService_;
}

const PlayerItem& PlayerPresenter::currentItem() {
    auto player = meditationPlayer();
    // Catches an empty playlist as well, since index 0 is already outside a size of 0.
    if (player->currentIndex() >= player->meditations().size())
        foundation::fatalError("The session's current index is outside its playlist");
    return player->meditations()[player->currentIndex()];
}

void PlayerPresenter::track(std::string_view name, const std::map<std::string, std::string>& parameters) {
    if (!dependencies_.metrics) return;
    dependencies_.metrics->mixpanelMetric().track(name, MixpanelMetric::properties(parameters));
}

// The first player access here starts the session, so the shown event and the screen setup below
// already read from a live player. The source may still be missing at this point, in which case
// the duration is reported as 0.
void PlayerPresenter::viewDidLoad() {
    auto player = meditationPlayer();
    const auto& item = currentItem();
    const auto source = player->audioPlayable();
    const auto& audio = player->currentMeditationAudio();
    std::map<std::string, std::optional<std::string>> shown{
        {"from", std::optional<std::string>(std::string(rawValue(from_)))},
        {"meditation_title", std::optional<std::string>(item.title)},
        {"meditation_id", item.itemLongId},
        {"meditation_set_title",
         item.setCard ? std::optional<std::string>(item.setCard->title) : std::nullopt},
        {"duration", std::optional<std::string>(MetricsManager::doubleText(source ? source->duration() : 0))},
        {"dictor_id",
         audio && audio->mentor ? std::optional<std::string>(audio->mentor->documentId) : std::nullopt},
        {"dictor_name",
         audio && audio->mentor ? std::optional<std::string>(audio->mentor->name) : std::nullopt}};
    if (dependencies_.metrics) {
        auto& sink = dependencies_.metrics->mixpanelMetric();
        sink.log(MetricsEvent::playerShown, MixpanelMetric::optionalProperties(shown));
        const auto melody = player->currentMelodyFile();
        // Super properties are attached by the metrics client to the events that follow, so later
        // events carry the melody and its volume without passing them again.
        sink.registerSuperProperties(
            MixpanelMetric::properties({{"melody_volume", MetricsManager::doubleText(player->melodyVolume())},
                                        {"melody_name", melody ? melody->title : std::string()}}));
    }
    if (auto screen = view.lock()) screen->setup(item.kind, foundation::URL::make(item.cover.url));
    // Taken before anything in this session can complete the set. `offerMilestone()` passes it on,
    // so that a set already finished on opening can be told from one finished just now.
    if (item.setCard && dependencies_.isSetFinished)
        isSetFinishedAtStart_ = dependencies_.isSetFinished(*item.setCard);
    // If the player is not yet playing, the timer is started with `TimerStart::later`, so the
    // exercise's time is not spent while the sound is still loading.
    if (item.kind.kindCase() == MeditationKind::Case::breathing) {
        // The exercise lasts the remembered breathing length: its source is still being built
        // here and has no length of its own yet (a zero-second timer ended it at once).
        sleepTimerService()->start(
            dependencies_.settings->lastBreathingDuration(), TimerDurationSlot::breathing,
            player->state() == MeditationPlayablePlayingState::playing ? TimerStart::now : TimerStart::later);
    }
    dependencies_.settingsItemsDataSourceFactory->impact().prepare();
    rebuildSettingsItems({.after = [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->updateTitles();
    }});
    updateDictors();
    updateBarButtons();
    markCurrentCards();
    prefetchQuoteImage();
}

// The outer optional records that the factory was already asked. A missing factory is thereby
// remembered as a null service, and callers have to check for null.
const std::shared_ptr<IInstaService>& PlayerPresenter::instaService() {
    if (!instaService_)
        instaService_ = dependencies_.makeInstaService ? dependencies_.makeInstaService() : nullptr;
    return *instaService_;
}

void PlayerPresenter::prefetchQuoteImage() {
    const auto& service = instaService();
    if (!service || service->cachedPostURL()) return;
    // Posted to a later turn of the main queue, so the fetch does not begin inside
    // `viewDidLoad()`. A presenter released before then fetches nothing.
    foundation::DispatchQueue::main()->async([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // The service remembers what it fetched, which is all the conclusion's quote card needs:
        // the answer is dropped and a failure is the card's to show. The service lives as long as
        // the presenter, so a closed player's fetch answers no one.
        self->instaService()->fetchPost([](const std::expected<InstaPost, foundation::Error>&) {});
    });
}

void PlayerPresenter::markCurrentCards() {
    if (!dependencies_.markSeen) return;
    const auto& item = currentItem();
    for (const auto* card : {&item.setCard, &item.singleCard})
        if (*card) dependencies_.markSeen(**card);
}

// The sections reach the screen before the initial event is handled, so a scroll or a name that
// the factory asks for in response finds the picker already filled.
void PlayerPresenter::updateDictors() {
    auto& factory = dependencies_.dictorsItemsDataSourceFactory;
    if (!factory) return;
    const auto sections = factory->makeSections(state_, currentItem());
    if (auto screen = view.lock()) screen->updateDictorsItems(sections);
    factory->handle(DictorsItemsDataSourceFactory::DictorChosenType::initial(), currentItem(),
                    meditationPlayer()->currentMeditationAudio());
}

void PlayerPresenter::dictorsEvent(const DictorsItemsDataSourceFactory::DictorChosenType& event) {
    // A scroll still under way leaves the hint on screen; the other narrator events dismiss it.
    if (event.kind != DictorsItemsDataSourceFactory::DictorChosenType::Kind::scrollInProcess) {
        dismissHint();
    }
    if (auto& factory = dependencies_.dictorsItemsDataSourceFactory)
        factory->handle(event, currentItem(), meditationPlayer()->currentMeditationAudio());
}

void PlayerPresenter::scrollToActiveDictor(std::size_t index) {
    if (auto screen = view.lock()) screen->scrollToDictor(index);
}

void PlayerPresenter::showDictorName(const std::string& name) {
    if (auto screen = view.lock()) screen->setDictorName(name);
}

void PlayerPresenter::didTapActiveDictor(const PlayerAudio& audio) {
    dismissHint();
    // From now on `showBackgroundSoundHint()` and `showVoiceHint()` do nothing: someone who has
    // already used the controls is not shown tips about them.
    isFirstActionMade_ = true;
    // The active narrator's portrait asks about the narrator: the page opens, or follows.
    if (!audio.mentor) return;
    auto screen = view.lock();
    // An open page is refreshed in place rather than presented a second time, and this path does
    // not log the description event, which belongs to opening the page.
    if (screen && screen->showsDictorInfo()) {
        screen->updateDictorInfo(*audio.mentor);
        return;
    }
    showDictorInfo(*audio.mentor);
}

void PlayerPresenter::showDictorInfo(const AppDomain::Person& dictor) {
    if (dependencies_.metrics) dependencies_.metrics->logPlayerDictorDescription(dictor);
    if (auto screen = view.lock()) screen->presentDictorInfo(dictor);
}

void PlayerPresenter::dictorInfoDidClose(const std::optional<AppDomain::Person>&) {
    if (auto screen = view.lock()) screen->dismissDictorInfo();
}

void PlayerPresenter::chooseDictorAudio(const PlayerAudio& audio) {
    auto player = meditationPlayer();
    const auto& old = player->currentMeditationAudio();
    // Logged before `selectAudio()`, because afterwards the player's current audio is the new one
    // and the previous narrator could no longer be reported.
    if (audio.mentor && dependencies_.metrics)
        dependencies_.metrics->logPlayerDictorChanged(old ? old->mentor : std::nullopt, *audio.mentor);
    player->selectAudio(audio);
    if (auto screen = view.lock(); screen && audio.mentor && screen->showsDictorInfo())
        screen->updateDictorInfo(*audio.mentor);
}

// The first appearance sets up the hints and the tutorial; later ones, such as a return from a
// screen that covered the player, resume playback. After the session has finished neither happens,
// so coming back from the conclusion does not start the sound again.
void PlayerPresenter::viewWillAppear() {
    if (sessionWasFinished_) return;
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    if (isInitialLoad_ && state_ == PlayerState::default_ && dependencies_.hintService) {
        foundation::DispatchQueue::main()->asyncAfter(seconds(kHintDelay), [weak] {
            auto self = weak.lock();
            if (!self || !self->dependencies_.hintService) return;
            // The narrators and the kind are read when the delay ends, so they describe the item
            // playing then, which may differ from the one on screen when the wait began.
            self->dependencies_.hintService->showPlayerHintsIfNeeded(
                DictorsItemsDataSourceFactory::dictors(self->currentItem()).size(), self->currentItem().kind);
        });
    }
    if (!isInitialLoad_) {
        foundation::DispatchQueue::main()->asyncAfter(seconds(kResumeDelay), [weak] {
            auto self = weak.lock();
            if (!self) return;
            auto player = self->meditationPlayer();
            // Checked after the delay, not before it: a session that is already playing, or whose
            // source is not ready, is left alone.
            if (player->state() == MeditationPlayablePlayingState::paused &&
                player->playableStatus().statusCase() == MeditationPlayableStatus::Case::ready)
                player->play(false);
        });
        return;
    }
    // The session raises its tutorial flag on a later turn; the explainer shows when it does.
    tutorialObservation_ = meditationPlayer()->showingTutorial().sink([weak](bool showing) {
        auto self = weak.lock();
        if (!self || !showing || self->tutorialShown_) return;
        auto screen = self->view.lock();
        if (!screen) return;
        // Set before the tutorial is shown, so a repeated flag cannot open it twice. Without a
        // screen it stays unset, and a later signal can still show it. The `send(false)` below
        // comes back into this sink and leaves at the `showing` check.
        self->tutorialShown_ = true;
        screen->showTutorial([weak] {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->meditationPlayer()->showingTutorial().send(false);
            if (presenter->dependencies_.settings)
                presenter->dependencies_.settings->set(foundation::PropertyList(true),
                                                       UserSettingsKey::tutorialSleepWasShown);
        });
    });
    isInitialLoad_ = false;
}

void PlayerPresenter::updateTitles() {
    auto screen = view.lock();
    if (!screen) return;
    const auto& item = currentItem();
    screen->setTitle(item.title);
    screen->setDescription(item.subtitle.value_or(""));
}

void PlayerPresenter::updateBarButtons() {
    if (auto screen = view.lock())
        screen->updateBarButtons(dependencies_.sessionHandlerFactory->barButtonStates(
            currentItem(), mediaDownloadViewModel() ? PlayerSessionHandlerFactory::DownloadOffer::offered
                                                    : PlayerSessionHandlerFactory::DownloadOffer::none));
}

// Timed sessions count down and open ones count up, both in the title. Rounding the remainder up
// means zero is reached when the full length has passed: with 600 seconds set and 12.3 listened,
// 587.7 is left and 588 is shown. Breathing moves its figure instead, and other kinds keep their
// title.
void PlayerPresenter::updateProgress(double secondsListened, double progress) {
    auto screen = view.lock();
    if (!screen) return;
    const auto& kind = currentItem().kind;
    switch (kind.kindCase()) {
        case MeditationKind::Case::timed:
            screen->setTitle(durationString(std::ceil(kind.seconds() - secondsListened)));
            break;
        case MeditationKind::Case::open:
            screen->setTitle(durationString(secondsListened));
            break;
        case MeditationKind::Case::breathing:
            if (auto figure = screen->breathingView()) {
                const auto playing = meditationPlayer()->state();
                figure->update(playing != MeditationPlayablePlayingState::paused,
                               meditationPlayer()->applicationState(), progress);
            }
            break;
        default:
            break;
    }
}

void PlayerPresenter::updateForCurrentItem() {
    updateTitles();
    updateBarButtons();
    updateDictors();
    rebuildSettingsItems({});
    // Comes last, when the screen already shows the new item. The milestone is judged on
    // `finishedItem_`, the item that ended before, not on the current one.
    offerMilestone();
}

void PlayerPresenter::offerMilestone() {
    if (!finishedItem_) return;
    const auto finished = std::move(*finishedItem_);
    // Moving out of the optional leaves it engaged, so the reset is what makes each finished item
    // count once. It happens before the check, so an item with no milestone due is not examined
    // again when the session ends.
    finishedItem_.reset();
    const auto due = MilestonePopupType::due(finished, {.courseAlreadyOffered = courseMilestoneOffered_,
                                                        .setFinishedAtStart = isSetFinishedAtStart_,
                                                        .isSetFinished = dependencies_.isSetFinished,
                                                        .sessionCount = dependencies_.sessionCount});
    if (!due) return;
    if (due->kind() == MilestonePopupType::Kind::completedCourse) courseMilestoneOffered_ = true;
    dependencies_.router->showMilestone(*due);
}

void PlayerPresenter::playingStateChanged(MeditationPlayablePlayingState state,
                                          const MeditationPlayableStatus& status) {
    if (sleepTimerService_) followPlayingState(sleepTimerService_.get(), state, status);
    // The sound the player chose as it started (remembered, or the first one) replaces the
    // sound-off picture the screen was first built with.
    const auto melody = meditationPlayer()->currentMelodyFile();
    if ((melody ? melody->urlTitle : std::string()) != shownMelody_) rebuildSettingsItems({});
}

void PlayerPresenter::dismissHint() {
    if (auto screen = view.lock(); screen && screen->showsPopView()) screen->dismissPopView();
    hintType_.reset();
}

// `shown` runs just when the tip really appeared, so the caller does not record a hint that had no
// anchor or could not be placed.
void PlayerPresenter::showBackgroundSoundHint(const std::string& text, std::function<void()> shown) {
    auto screen = view.lock();
    if (!screen || sessionWasFinished_ || screen->showsPopView() || isFirstActionMade_) return;
    hintType_ = HintType::tapToChangeBackgroundSound;
    auto anchor = screen->settingsItemView(FeedItem::Kind::backgroundSounds);
    if (anchor && screen->showTip(text, anchor) && shown) shown();
}

void PlayerPresenter::showVoiceHint(const std::string& text, std::function<void()> shown) {
    auto screen = view.lock();
    if (!screen || sessionWasFinished_ || screen->showsPopView() || isFirstActionMade_) return;
    const auto narrators = DictorsItemsDataSourceFactory::dictors(currentItem());
    const auto& current = meditationPlayer()->currentMeditationAudio();
    // Pointing at another voice needs at least two narrators and a known current one.
    if (narrators.size() < 2 || !current || !current->mentor) return;
    // The tip points at the first narrator that is not the current one.
    for (std::size_t index = 0; index < narrators.size(); ++index) {
        // With narrators A, B and C, a current A puts the tip at index 1, and a current B puts it
        // at index 0. One candidate is tried; if its portrait is not shown, the search does not go
        // on to the next.
        if (narrators[index].documentId == current->mentor->documentId) continue;
        hintType_ = HintType::tapToChangeVoice;
        auto anchor = screen->dictorItemView(index);
        if (anchor && screen->showTip(text, anchor) && shown) shown();
        return;
    }
}

void PlayerPresenter::pauseIfPlaying() {
    auto player = meditationPlayer();
    if (player->state() == MeditationPlayablePlayingState::playing &&
        player->playableStatus().statusCase() == MeditationPlayableStatus::Case::ready)
        player->pause(false);
}

// May be called more than once, for example by the conclusion's close callback. The timer is
// stopped and the screen asked to close each time, but `closeSent_` lets the close event go out
// once.
void PlayerPresenter::closePlayer(bool animated) {
    if (sleepTimerService_) sleepTimerService_->stop();
    if (!closeSent_) {
        closeSent_ = true;
        auto player = meditationPlayer();
        const auto source = player->audioPlayable();
        const double duration = source ? source->duration() : 0;
        const auto& audio = player->currentMeditationAudio();
        const auto& item = currentItem();
        std::string seek;
        // Joins the jumps into one text of the form "From: a, To: b; From: c, To: d"; the
        // separator goes before each jump but the first.
        for (const auto& jump : player->seekHistory()) {
            if (!seek.empty()) seek += "; ";
            seek += "From: " + MetricsManager::truncatedText(jump.from) +
                    ", To: " + MetricsManager::truncatedText(jump.to);
        }
        track(PlayerEventNames::close,
              {{"meditation_title", item.title},
               {"meditation_id", item.itemLongId.value_or("")},
               {"meditation_set_title", item.setCard ? item.setCard->title : std::string()},
               {"session_seconds", std::to_string(player->sessionSeconds())},
               {"seek", seek},
               {"percent_listened",
                MetricsManager::doubleText(percentListened(double(player->sessionSeconds()), duration))},
               {"dictor_id", audio && audio->mentor ? audio->mentor->documentId : std::string()},
               {"dictor_name", audio && audio->mentor ? audio->mentor->name : std::string()}});
    }
    if (auto screen = view.lock()) screen->close(animated);
}

// Runs once. The flag is set first, so hints and the resume in `viewWillAppear()` are already off
// while the presented screens are being dismissed.
void PlayerPresenter::finishSession() {
    if (sessionWasFinished_) return;
    sessionWasFinished_ = true;
    dismissHint();
    auto player = meditationPlayer();
    // The session ended: it counts as listened in full (the player then hands its record over).
    player->markSessionCompleted();
    player->setClosed(true);
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    // The conclusion waits for this completion so that it is not presented while another sheet is
    // still up. The milestone follows after a further delay, to land over the conclusion instead
    // of competing with its appearance.
    dependencies_.router->closePresented([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->showOverview();
        foundation::DispatchQueue::main()->asyncAfter(seconds(milestoneDelay), [weak] {
            if (auto self = weak.lock()) self->offerMilestone();
        });
    });
}

void PlayerPresenter::showOverview() {
    pauseIfPlaying();
    // Music has no conclusion: the player closes at once, and neither the finish event nor the
    // conclusion event is logged.
    if (state_ == PlayerState::music) {
        closePlayer(true);
        return;
    }
    if (dependencies_.metrics) dependencies_.metrics->logPlayerFinish(currentItem());
    // Without a place to show the conclusion, the player closes as the user would close it.
    if (auto screen = view.lock()) screen->prepareForOverview();
    std::weak_ptr<PlayerPresenter> weak = weak_from_this();
    // Holds the presenter weakly, since the router keeps this callback for as long as it needs and
    // must not keep a closed player alive through it.
    auto close = [weak] {
        if (auto self = weak.lock()) self->closePlayer(true);
    };
    const auto audio = meditationPlayer()->currentMeditationAudio();
    if (!dependencies_.router->showOverview(currentItem(), audio, state_, std::move(close))) {
        closePlayer(true);
        return;
    }
    if (dependencies_.metrics)
        dependencies_.metrics->logConclusionShown(state_ == PlayerState::sleep, currentItem(), audio);
}

void PlayerPresenter::favouriteTapped() {
    dismissHint();
    // An anonymous user is sent to sign in and the tap ends there: the favourite is not changed
    // afterwards, as the completion is empty.
    if (dependencies_.isAnonymous && dependencies_.isAnonymous()) {
        dependencies_.router->showSignIn({});
        return;
    }
    if (!dependencies_.isFavourite || !dependencies_.setFavourite) return;
    const auto item = currentItem();
    // Read before the change, because it decides both the new value and the event: an item that
    // was a favourite is removed and logged as `unfavorite`.
    const bool wasFavourite = dependencies_.isFavourite(item);
    dependencies_.setFavourite(item, !wasFavourite);
    if (dependencies_.metrics)
        dependencies_.metrics->mixpanelMetric().log(
            wasFavourite ? MetricsEvent::unfavorite : MetricsEvent::favorite,
            MixpanelMetric::optionalProperties({{"meditation_title", item.title},
                                                {"meditation_id", item.itemLongId},
                                                {"from", std::string("Медитация")}}));
    updateBarButtons();
}

void PlayerPresenter::shareTapped() {
    dismissHint();
    isFirstActionMade_ = true;
    const auto& item = currentItem();
    // The cover's address is what gets shared. Without a valid one nothing opens and no event is
    // sent, though the tap still dismisses the hint and counts as a first action.
    auto url = foundation::URL::make(item.cover.url);
    if (!url) return;
    track(PlayerEventNames::sharingShown, {{"from", "player"}});
    std::optional<std::string> subtitle = item.subtitle;
    // A subtitle that merely repeats the title is dropped, so the shared text does not say the
    // same thing twice.
    if (subtitle == item.title) subtitle.reset();
    dependencies_.router->showShare(*url, item.title, subtitle);
}

}  // namespace zova

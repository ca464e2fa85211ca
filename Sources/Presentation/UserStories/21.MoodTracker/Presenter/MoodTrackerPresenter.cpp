/*
 * Holds the logic of one check-in screen, which is either the picker or the tags-and-comment step
 * depending on `state_`. In the picker, a tapped chip is applied, flown and reported, and the
 * delegate opens the next step with a presenter of its own. In the tags step, edits gather in
 * `model_` until `save` stores them, after sign-up if the user is anonymous. Every way out goes
 * through `finish`, which reports once. The view and delegate are held weakly, so each use checks
 * that they still exist.
 */
#include "Presentation/UserStories/21.MoodTracker/Presenter/MoodTrackerPresenter.hpp"

#include <chrono>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/Views/Tags/HabitIndicatorView.hpp"
#include "Presentation/SharedElements/Views/Tags/TagView.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/StringFormat.hpp"

namespace zova {

namespace {

// Relies on `allMoods()` being listed in the enum's numeric order.
std::string_view analyticsName(MoodTrackerModel::MoodEmojiTag mood) {
    return MoodTrackerModel::allMoods()[static_cast<std::size_t>(mood)].analyticsName;
}

// Puts the separator only between entries: no tags give an empty string, one tag gives its bare
// value.
std::string joinedRawValues(const std::vector<RateSessionTag>& tags) {
    std::string joined;
    for (auto tag : tags) {
        if (!joined.empty()) joined += ", ";
        joined += rawValue(tag);
    }
    return joined;
}

}  // namespace

MoodTrackerPresenter::MoodTrackerPresenter(MoodTrackerState state, MetricsFrom from,
                                           std::weak_ptr<IMoodTrackerPresenterDelegate> delegate,
                                           std::shared_ptr<IMoodTrackerRouter> router,
                                           std::shared_ptr<IMoodTrackerStackItemsFactory> stackItemsFactory,
                                           Dependencies dependencies)
    : state_(std::move(state)),
      from_(from),
      delegate_(std::move(delegate)),
      router_(std::move(router)),
      stackItemsFactory_(std::move(stackItemsFactory)),
      dependencies_(std::move(dependencies)),
      model_{foundation::Date::now(), "", MoodTrackerModel::MoodEmojiTag::calm, {}} {}

// A missing name and an empty one both fall back to the plain title.
std::string MoodTrackerPresenter::headerTitle() const {
    const auto name = dependencies_.accountName ? dependencies_.accountName() : std::nullopt;
    if (name && !name->empty())
        return foundation::formatString(localized("moodTracker_titleWithName"), *name);
    return localized("moodTracker_title");
}

// Rows are set before any is hidden, because hiding a missing row does nothing. The tags-step rows
// start hidden in both states; `viewWillAppear` later reveals them with animation.
void MoodTrackerPresenter::viewDidLoad() {
    auto screen = view.lock();
    if (!screen) return;
    if (stackItemsFactory_) screen->setRows(stackItemsFactory_->makeRows(shared_from_this(), headerTitle()));
    for (auto row : {MoodTrackerRow::tags, MoodTrackerRow::comment, MoodTrackerRow::selectedEmoji})
        screen->setRowHidden(row, true, false);
    if (state_.kind == MoodTrackerState::Kind::picker) {
        screen->setRowHidden(MoodTrackerRow::header, false, false);
        screen->setRowHidden(MoodTrackerRow::picker, false, false);
        return;
    }
    if (state_.kind != MoodTrackerState::Kind::tagsComment) return;
    screen->setTagViewCopy(state_.tagViewCopy);
    screen->setRowHidden(MoodTrackerRow::header, true, false);
    screen->setRowHidden(MoodTrackerRow::picker, true, false);
    std::weak_ptr<MoodTrackerPresenter> weak = shared_from_this();
    // Queued so that it runs after the current main-queue work, `viewDidLoad` included; the scroll
    // and reload in `applyMood` then act on rows already in place.
    foundation::DispatchQueue::main()->async([weak] {
        if (auto self = weak.lock()) self->applyMood(self->state_.mood);
    });
}

// The picker branch also matters on the way back from the tags step: it brings back the picker row
// that `hidePickerRow` hid.
void MoodTrackerPresenter::viewWillAppear() {
    auto screen = view.lock();
    if (!screen) return;
    if (state_.kind == MoodTrackerState::Kind::tagsComment) {
        for (auto row : {MoodTrackerRow::selectedEmoji, MoodTrackerRow::tags, MoodTrackerRow::comment})
            screen->setRowHidden(row, false, true);
    } else if (state_.kind == MoodTrackerState::Kind::picker) {
        screen->setRowHidden(MoodTrackerRow::header, false, true);
        screen->setRowHidden(MoodTrackerRow::picker, false, true);
    }
}

// The new updater has to be in place before `reloadSelectedEmoji`, because the selected-mood row
// reads it while refreshing. Clearing `cancelables_` ends the relay to the previous updater.
void MoodTrackerPresenter::applyMood(MoodTrackerModel::MoodEmojiTag mood) {
    model_.mood = mood;
    log("didSet Model " + std::string(MoodTrackerModel::emoji(mood)));
    moodEmojiUpdater_ = std::make_shared<MoodEmojiUpdater>();
    cancelables_.clear();
    if (dependencies_.isHabitIndicatorEnabled && dependencies_.isHabitIndicatorEnabled()) {
        std::weak_ptr<MoodEmojiUpdater> updater = moodEmojiUpdater_;
        std::weak_ptr<TagView> copy = state_.tagViewCopy;
        // Passes each value to both the floating copy and the updater's bound chips. When the
        // habit indicator is off this link is not made, and neither changes.
        cancelables_.push_back(isHarmfulTagSelected_.sink([updater, copy](bool selected) {
            if (auto chip = copy.lock())
                if (const auto& indicator = chip->habitIndicatorView()) indicator->update(selected);
            if (auto target = updater.lock()) target->isHarmfulTagSelected.send(selected);
        }));
    }
    if (auto screen = view.lock()) {
        screen->scrollToSelectedEmoji();
        screen->reloadSelectedEmoji();
    }
}

void MoodTrackerPresenter::moodPicked(MoodTrackerModel::MoodEmojiTag mood,
                                      const std::shared_ptr<TagView>& copy, ui::CGRect frame,
                                      ui::CGRect targetFrame) {
    applyMood(mood);
    // A null copy skips only the flight; the pick is still reported, and the copy travels in the
    // state so the next step can show it.
    if (auto screen = view.lock(); screen && copy) screen->flyEmojiCopy(copy, frame, targetFrame);
    report(MoodTrackerState::tagsComment(mood, copy));
}

void MoodTrackerPresenter::hidePickerRow() {
    if (auto screen = view.lock()) screen->setRowHidden(MoodTrackerRow::picker, true, false);
}

void MoodTrackerPresenter::tagDidChange(RateSessionTag tag, bool isSelected) {
    if (isSelected)
        model_.insertTag(tag);
    else
        model_.removeTag(tag);
    log("didSet Model tag " + std::string(rawValue(tag)) + (isSelected ? " on" : " off"));
    if (isHabitTag(tag)) isHarmfulTagSelected_.send(isSelected);
}

void MoodTrackerPresenter::commentDidChange(const std::string& comment) { model_.comment = comment; }

// `saving_` blocks repeated taps. It is cleared when nothing was stored, but stays set after a
// success, so a tap during the closing delay cannot store the mood twice. Without an `isAnonymous`
// check the user counts as signed in.
void MoodTrackerPresenter::save() {
    if (saving_) return;
    saving_ = true;
    if (!dependencies_.isAnonymous || !dependencies_.isAnonymous()) {
        performSave();
        return;
    }
    std::weak_ptr<MoodTrackerPresenter> weak = shared_from_this();
    // The sign-up's own answer is ignored; the account state is asked again instead.
    auto afterSignUp = [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        // Still anonymous (the sign-up was left): nothing is written, the step stays.
        if (self->dependencies_.isAnonymous && self->dependencies_.isAnonymous()) {
            self->saving_ = false;
            return;
        }
        self->performSave();
    };
    if (router_)
        router_->openSignUp(afterSignUp);
    else
        saving_ = false;
}

void MoodTrackerPresenter::performSave() {
    // The record carries the time of this save attempt, not the time the mood was picked, and a
    // retry stamps it anew.
    model_.date = foundation::Date::now();
    log("didSet Model date " + std::to_string(model_.date.timeIntervalSince1970));
    if (!dependencies_.store) {
        saving_ = false;
        return;
    }
    std::weak_ptr<MoodTrackerPresenter> weak = shared_from_this();
    dependencies_.store->save(model_, [weak](std::expected<void, foundation::Error> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result) {
            // The step stays as it was; the user may try again.
            self->saving_ = false;
            self->log("Mood not saved: " + result.error().localizedDescription);
            return;
        }
        self->didSave();
    });
}

void MoodTrackerPresenter::didSave() {
    if (dependencies_.track)
        dependencies_.track("moodTracker_mood_saved", {{"mood", std::string(analyticsName(model_.mood))},
                                                       {"comment", model_.comment},
                                                       {"tags", joinedRawValues(model_.tags)}});
    // Each chosen habit tag gets the same date as the stored record.
    if (dependencies_.setLastHabitActivity)
        for (auto tag : model_.tags)
            if (isHabitTag(tag)) dependencies_.setLastHabitActivity(tag, model_.date);
    // Reported before any path to `finish`, so the caller hears of the save ahead of the close.
    report(MoodTrackerState::moodSaved());
    if (view.expired()) {
        finish(true);
        return;
    }
    if (dependencies_.showSavedToast) dependencies_.showSavedToast();
    std::weak_ptr<MoodTrackerPresenter> weak = shared_from_this();
    // Seconds become whole milliseconds, with any fraction cut off: 0.5 would give 500. The view
    // is looked up again afterwards because it may have gone during the wait.
    foundation::DispatchQueue::main()->asyncAfter(
        std::chrono::milliseconds(static_cast<int>(closeDelayAfterSave * 1000)), [weak] {
            auto self = weak.lock();
            if (!self) return;
            auto screen = self->view.lock();
            if (!screen) {
                self->finish(true);
                return;
            }
            // `finish` waits for the dismissal to end, so the caller is told the sheet closed only
            // once it has.
            screen->dismissScreen(true, [weak] {
                if (auto presenter = weak.lock()) presenter->finish(true);
            });
        });
}

void MoodTrackerPresenter::close() {
    auto screen = view.lock();
    if (!screen) {
        finish(false);
        return;
    }
    std::weak_ptr<MoodTrackerPresenter> weak = shared_from_this();
    screen->dismissScreen(true, [weak] {
        if (auto self = weak.lock()) self->finish(false);
    });
}

// The sheet is already gone after a swipe, so there is no `dismissScreen` call as in `close`.
void MoodTrackerPresenter::didDismissBySwipe() { finish(false); }

// Going back reports nothing and leaves `finished_` unset, so the check-in goes on.
void MoodTrackerPresenter::back() {
    if (auto screen = view.lock()) screen->runBackTransition();
}

void MoodTrackerPresenter::report(const MoodTrackerState& state) {
    if (auto delegate = delegate_.lock()) delegate->moodTrackerDidReport(state);
}

// The first call decides the reported `saved` value, and later ones return at once. The flag is
// set before the report, so a call made from inside the delegate is also ignored. `flowCompletion`
// is emptied before it runs, after the delegate has heard the result.
void MoodTrackerPresenter::finish(bool saved) {
    if (finished_) return;
    finished_ = true;
    report(MoodTrackerState::finished(saved));
    if (auto completion = std::exchange(flowCompletion, nullptr)) completion();
}

void MoodTrackerPresenter::log(const std::string& line) const {
    if (dependencies_.debugLog) dependencies_.debugLog(line);
}

}  // namespace zova

/*
 * Drives a mood check-in through one navigation controller presented as a sheet. `start` opens
 * either the walkthrough or the picker; a completed walkthrough pushes the picker onto the same
 * controller, and a picked mood pushes a second screen for tags and comment. Both screens report
 * to `moodTrackerDidReport`, whose current handler leads to `handleReport`, and that pushes the
 * next step or tells the caller through `output_`. The handlers capture the coordinator weakly, so
 * they do not keep it alive and do nothing once it is released.
 */
#include "Presentation/UserStories/21.MoodTracker/Coordinator/MoodTrackerCoordinator.hpp"

#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughAssembly.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerStackItemsFactory.hpp"
#include "Presentation/UserStories/21.MoodTracker/Controller/MoodTrackerViewController.hpp"
#include "ui/UIPresentationController.hpp"

namespace zova {

// The coordinator has to be owned by a `shared_ptr`, as it is here: `start` and the steps after it
// call `shared_from_this`, which throws `std::bad_weak_ptr` on an object without such an owner.
std::shared_ptr<MoodTrackerCoordinator> MoodTrackerCoordinator::make(
    std::weak_ptr<ui::UIViewController> presenting, MetricsFrom from, Dependencies dependencies) {
    return std::make_shared<MoodTrackerCoordinator>(
        std::make_shared<ModalPresentScreenNavigator>(std::move(presenting)), from, std::move(dependencies));
}

MoodTrackerCoordinator::MoodTrackerCoordinator(std::shared_ptr<IScreenNavigator> navigator, MetricsFrom from,
                                               Dependencies dependencies)
    : navigator_(std::move(navigator)), from_(from), dependencies_(std::move(dependencies)) {}

void MoodTrackerCoordinator::start(Output completion) {
    output_ = std::move(completion);
    if (dependencies_.donateMoodActivity) dependencies_.donateMoodActivity();
    // Without `userSettings` this is false, so the walkthrough comes first on every start.
    const bool walkthroughShown =
        dependencies_.userSettings && dependencies_.userSettings->moodWalkthroughShown();
    if (!walkthroughShown) {
        showWalkthrough();
        return;
    }
    std::weak_ptr<MoodTrackerCoordinator> weak = shared_from_this();
    auto screen = buildScreen(MoodTrackerState::picker(), [weak](const MoodTrackerState& state) {
        if (auto self = weak.lock()) self->handleReport(state);
    });
    navigationController_->setViewControllers({screen}, false);
    navigator_->present(navigationController_, true);
}

void MoodTrackerCoordinator::showWalkthrough() {
    std::weak_ptr<MoodTrackerCoordinator> weak = shared_from_this();
    // Kept until `walkthroughDidFinish` takes it. True pushes the picker inside the sheet that is
    // already up, so there is no second `present`; false ends the check-in with `closed(false)`.
    walkthroughCompletion_ = [weak](bool completed) {
        auto self = weak.lock();
        if (!self) return;
        if (!completed) {
            self->send(OutputEvent::closed(false));
            return;
        }
        auto screen = self->buildScreen(MoodTrackerState::picker(), [weak](const MoodTrackerState& state) {
            if (auto coordinator = weak.lock()) coordinator->handleReport(state);
        });
        self->navigationController_->setNavigationBarHidden(false, true);
        self->navigationController_->pushViewController(screen, true);
    };
    // The assembly makes the walkthrough its sheet's presentation delegate and a page sheet.
    WalkthroughAssembly::build(dependencies_.walkthrough, WalkthroughKind::moodTracker, true,
                               WalkthroughPresentation::default_, weak, navigationController_);
    navigator_->present(navigationController_, true);
}

// Runs once for each step, so a check-in that reaches the tags step tracks `moodTracker_shown`
// twice.
std::shared_ptr<MoodTrackerViewController> MoodTrackerCoordinator::buildScreen(
    const MoodTrackerState& state, std::function<void(const MoodTrackerState&)> handler) {
    moodTrackerCompletion_ = std::move(handler);
    if (dependencies_.track)
        dependencies_.track("moodTracker_shown", {{"from", std::string(rawValue(from_))}});
    auto router = std::make_shared<MoodTrackerRouter>(dependencies_.openSignUp);
    auto presenter = std::make_shared<MoodTrackerPresenter>(state, from_, weak_from_this(), router,
                                                            std::make_shared<MoodTrackerStackItemsFactory>(),
                                                            dependencies_.screen);
    auto screen = std::make_shared<MoodTrackerViewController>(
        presenter, std::make_shared<ComponentsFactory>(), dependencies_.screenServices);
    // The sheet has one delegate, so the newest screen takes that place over from the walkthrough
    // or the step before.
    if (auto presentation = navigationController_->presentationController()) presentation->delegate = screen;
    navigationController_->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    // The presenter and router exist before the screen they point to, so these links come last.
    // With `view` unset, the presenter's `viewDidLoad` would return before making any rows.
    presenter->view = screen;
    router->viewController = screen;
    return screen;
}

void MoodTrackerCoordinator::moodTrackerDidReport(const MoodTrackerState& state) {
    if (moodTrackerCompletion_) moodTrackerCompletion_(state);
}

void MoodTrackerCoordinator::handleReport(const MoodTrackerState& state) {
    switch (state.kind) {
        case MoodTrackerState::Kind::picker:
            break;
        case MoodTrackerState::Kind::tagsComment: {
            std::weak_ptr<MoodTrackerCoordinator> weak = shared_from_this();
            auto screen = buildScreen(state, [weak](const MoodTrackerState& report) {
                if (auto self = weak.lock()) self->handleReport(report);
            });
            navigationController_->pushViewController(screen, true);
            break;
        }
        // `output_` stays in place here because `closed` is still to come: a stored mood gives
        // `saved()` first, then `closed(true)` when `finished` arrives with `saved` true.
        case MoodTrackerState::Kind::moodSaved:
            if (output_) output_(OutputEvent::saved());
            break;
        case MoodTrackerState::Kind::finished:
            send(OutputEvent::closed(state.saved));
            break;
    }
}

// Takes the completion out first, so a repeated call finds none and reports nothing. Completion is
// tested before dismissal, and only completion sets the flag: a walkthrough left early is shown
// again next time.
void MoodTrackerCoordinator::walkthroughDidFinish(WalkthroughKind, bool isDismissed, bool isCompleted) {
    auto completion = std::exchange(walkthroughCompletion_, nullptr);
    if (isCompleted) {
        if (dependencies_.userSettings)
            dependencies_.userSettings->set(true, UserSettingsKey::moodWalkthroughShown);
        if (completion) completion(true);
        return;
    }
    if (isDismissed) {
        if (completion) completion(false);
        return;
    }
    // The sheet is still up in this case, so the caller hears `closed(false)` only after the
    // dismissal ends.
    navigator_->dismiss(true, [completion] {
        if (completion) completion(false);
    });
}

// Calls the listener from a local, so the function object outlives `output_` even if the listener
// lets the coordinator go while it runs.
void MoodTrackerCoordinator::send(const OutputEvent& event) {
    // `closed` comes once: the listener is let go after it.
    auto output = event.kind == OutputEvent::Kind::closed ? std::exchange(output_, nullptr) : output_;
    if (output) output(event);
}

}  // namespace zova

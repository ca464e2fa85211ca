/*
 * Turns the events of one walkthrough into analytics calls and button titles, and closes the
 * screen. Event names start with a prefix chosen by kind and go out through send(), which does
 * nothing without a track function. The view and the delegate are held weakly, so they are locked
 * before use.
 */
#include "Presentation/SharedElements/Walkthrough/WalkthroughPresenter.hpp"

#include <string>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"

namespace zova {

namespace {

std::string_view prefix(WalkthroughPresenter::Kind kind) {
    return kind == WalkthroughPresenter::Kind::moodTracker ? "walkthrough_mood" : "walkthrough_breathing";
}

}  // namespace

void WalkthroughPresenter::send(std::string_view name, const vendors::Properties& properties) {
    if (dependencies_.track) dependencies_.track(name, properties);
}

void WalkthroughPresenter::reportVisibility(bool shown) {
    send(std::string(prefix(dependencies_.kind)) + (shown ? "_shown" : "_closed"));
}

void WalkthroughPresenter::pageChanged(std::size_t from, std::size_t to) {
    send(std::string(prefix(dependencies_.kind)) + "_page_changed",
         {{"from", vendors::MixpanelType(static_cast<std::int64_t>(from))},
          {"to", vendors::MixpanelType(static_cast<std::int64_t>(to))}});
    auto view = dependencies_.view.lock();
    if (!view) return;
    if (auto button = view->continueButton()) {
        // Page indices start at zero: with 4 pages, moving to 3 is the last and moving to 2 is
        // not. Adding to the index instead of subtracting from the count avoids wrapping below
        // zero when there are no pages.
        const bool last = to + 1 == dependencies_.pageCount;
        button->setTitle(localized(last ? "base_start" : "base_continue"), std::nullopt, false);
    }
}

void WalkthroughPresenter::dismiss(bool completed) {
    if (isDismissing_) return;
    // Set before any callback runs, so a delegate that calls back into dismiss() returns at once
    // and the closing event goes out a single time.
    isDismissing_ = true;
    reportVisibility(false);
    const Kind kind = dependencies_.kind;
    if (auto delegate = dependencies_.delegate.lock()) {
        if (dependencies_.manualDismiss) {
            delegate->walkthroughDidFinish(kind, completed);
            return;
        }
        // The delegate is held until the screen has gone.
        if (auto view = dependencies_.view.lock())
            view->dismissWalkthrough(
                [delegate, kind, completed] { delegate->walkthroughDidFinish(kind, completed); });
        return;
    }
    if (auto view = dependencies_.view.lock()) view->dismissWalkthrough(dependencies_.completion);
}

}  // namespace zova

/*
 * Decides what a walkthrough shows and how it ends, without touching views itself. The kind
 * selects the events, the pages, the side of the close button and the button titles. viewDidLoad()
 * makes the items and fills the screen, after which continueTapped() and pageChanged() follow the
 * user through the pages. An ending goes through close(), or through
 * viewWasDismissedInteractively() when the sheet was swiped away, and both lead to finish(), which
 * tells the delegate or, without one, the completion.
 */
#include "Presentation/UserStories/19.Walkthrough/Presenter/WalkthroughPresenter.hpp"

#include <array>
#include <map>

#include "Core/Constants/StringLocalization.hpp"

namespace zova {

namespace {

// The three events that differ by kind, kept together so that a new kind has to name them all in
// one place.
struct KindEvents {
    MetricsEvent shown, closed, pageChanged;
};

KindEvents events(WalkthroughKind kind) {
    switch (kind) {
        case WalkthroughKind::selling:
            return {MetricsEvent::sellingShown, MetricsEvent::sellingClosed,
                    MetricsEvent::sellingPageChanged};
        case WalkthroughKind::moodTracker:
            return {MetricsEvent::walkthroughMoodShown, MetricsEvent::walkthroughMoodClosed,
                    MetricsEvent::walkthroughMoodPageChanged};
        case WalkthroughKind::breathing:
            // Breathing leaves the switch for the return below it, so the function returns a value
            // on every path while the switch still names each kind.
            break;
    }
    return {MetricsEvent::walkthroughBreathingShown, MetricsEvent::walkthroughBreathingClosed,
            MetricsEvent::walkthroughBreathingPageChanged};
}

ContentDescriptionItem page(std::string_view image, std::string_view titleKey, std::string_view subtitleKey) {
    // Each picture is loaded once per process and kept.
    static std::map<std::string, std::optional<ui::UIImage>, std::less<>> images;
    // The transparent comparator finds a string_view without building a string. A picture that
    // isn't found is kept as an empty entry too and isn't looked for again. The map has no lock,
    // so calls must not run in parallel.
    auto found = images.find(image);
    if (found == images.end()) found = images.emplace(std::string(image), ui::UIImage::named(image)).first;
    return {.image = found->second,
            .topImage = std::nullopt,
            .color = ui::UIColor::clear(),
            .title = localized(titleKey),
            .subtitle = localized(subtitleKey),
            .alternativeFont = false};
}

}  // namespace

std::shared_ptr<WalkthroughPresenter> WalkthroughPresenter::make(Dependencies dependencies,
                                                                 WalkthroughKind kind, bool manualDismiss) {
    return std::make_shared<WalkthroughPresenter>(std::move(dependencies), kind, manualDismiss);
}

WalkthroughPresenter::WalkthroughPresenter(Dependencies dependencies, WalkthroughKind kind,
                                           bool manualDismiss)
    : dependencies_(std::move(dependencies)), kind_(kind), manualDismiss_(manualDismiss) {}

// Picks the texts of the second selling page. The match is exact and case-sensitive: "sleep" gets
// its own pair, while "Sleep", an unlisted goal or no goal gets the general one. The three habits
// have titles of their own but share a subtitle. The views point at string literals, so they stay
// valid after the call.
std::pair<std::string_view, std::string_view> WalkthroughPresenter::goalResultKeys(
    const std::optional<std::string>& goal) {
    static const std::map<std::string, std::pair<std::string_view, std::string_view>, std::less<>> keys = {
        {"stress", {"selling_result_stress_title", "selling_result_stress_subtitle"}},
        {"sleep", {"selling_result_sleep_title", "selling_result_sleep_subtitle"}},
        {"focus", {"selling_result_focus_title", "selling_result_focus_subtitle"}},
        {"selfEsteem", {"selling_result_selfEsteem_title", "selling_result_selfEsteem_subtitle"}},
        {"happiness", {"selling_result_happiness_title", "selling_result_happiness_subtitle"}},
        {"alcohol", {"selling_alcohol_title", "selling_result_breakingHabits_subtitle"}},
        {"smoking", {"selling_smoking_title", "selling_result_breakingHabits_subtitle"}},
        {"gambling", {"selling_gambling_title", "selling_result_breakingHabits_subtitle"}},
    };
    if (goal) {
        if (const auto found = keys.find(*goal); found != keys.end()) return found->second;
    }
    return {"selling_result_title", "selling_result_subtitle"};
}

// The goal matters only to the selling kind, which has three pages; the other kinds have two and
// ignore it.
std::vector<ContentDescriptionItem> WalkthroughPresenter::makeItems(WalkthroughKind kind,
                                                                    const std::optional<std::string>& goal) {
    switch (kind) {
        case WalkthroughKind::selling: {
            const auto [title, subtitle] = goalResultKeys(goal);
            return {page("selling_1", "selling_meeting_title", "selling_meeting_breakingHabits_subtitle"),
                    page("selling_2", title, subtitle),
                    page("selling_3", "selling_celebration_title", "selling_celebration_subtitle")};
        }
        case WalkthroughKind::moodTracker:
            return {page("smiles", "walkthroughMood_smiles_title", "walkthroughMood_smiles_subtitle"),
                    page("week", "walkthroughMood_week_title", "walkthroughMood_week_subtitle")};
        case WalkthroughKind::breathing:
            break;
    }
    return {
        page("wellbeing", "walkthroughBreathing_wellbeing_title", "walkthroughBreathing_wellbeing_subtitle"),
        page("inhale-exhale", "walkthroughBreathing_inhaleExhale_title",
             "walkthroughBreathing_inhaleExhale_subtitle")};
}

void WalkthroughPresenter::log(MetricsEvent event,
                               std::vector<std::pair<std::string, std::string>> properties) const {
    if (dependencies_.log) dependencies_.log(event, properties);
}

void WalkthroughPresenter::viewDidLoad() {
    log(events(kind_).shown);
    // Made before the screen is asked to reload, because its data source reads these items.
    // Without a goal function the goal is simply absent.
    items_ = makeItems(kind_, dependencies_.goalAnswer ? dependencies_.goalAnswer() : std::nullopt);
    auto screen = view.lock();
    if (!screen) return;
    using CloseItem = IWalkthroughView::CloseItem;
    screen->showCloseItem(kind_ == WalkthroughKind::moodTracker ? CloseItem::left
                          : kind_ == WalkthroughKind::breathing ? CloseItem::right
                                                                : CloseItem::none);
    // The indicator gets its count before the pages load, since the screen uses that count to turn
    // scroll offsets into pages.
    screen->showPageControl(static_cast<int>(items_.size()));
    screen->reloadPages();
}

void WalkthroughPresenter::continueTapped(int page) {
    // The size is cast before the subtraction, since an unsigned 0 - 1 would wrap round. With two
    // pages, page 0 scrolls to 1 and page 1 closes as completed; with no items, 0 >= -1 closes at
    // once.
    if (page >= static_cast<int>(items_.size()) - 1) return close(true);
    if (auto screen = view.lock()) screen->scrollToPage(page + 1, true);
}

void WalkthroughPresenter::pageChanged(int from, int to) {
    log(events(kind_).pageChanged, {{"from", std::to_string(from)}, {"to", std::to_string(to)}});
    // Selling keeps one button title on all its pages.
    if (kind_ == WalkthroughKind::selling) return;
    // With two pages, arriving at page 1 gives 1 + 1 == 2 and the start title; going back to page
    // 0 restores the continue title.
    const bool last = to + 1 == static_cast<int>(items_.size());
    if (auto screen = view.lock())
        screen->setContinueTitle(localized(last ? "base_start" : "base_continue"), true);
}

void WalkthroughPresenter::close(bool isCompleted) {
    // The flag is never cleared, so further taps during the closing animation neither log again
    // nor report a second ending.
    if (isDismissing_) return;
    isDismissing_ = true;
    log(events(kind_).closed);
    // With manual dismissal the delegate is told while the screen is still up, and isDismissed =
    // false leaves taking it down to the delegate. If the delegate is gone, the screen is
    // dismissed as usual.
    if (delegate.lock() && manualDismiss_) return finish(false, isCompleted);
    std::weak_ptr<WalkthroughPresenter> weak = weak_from_this();
    // Runs after the dismissal, so whoever is told can present something new. It holds the
    // presenter weakly; if that has gone by then, nobody is told.
    auto gone = [weak, isCompleted] {
        if (auto self = weak.lock()) self->finish(true, isCompleted);
    };
    if (auto screen = view.lock())
        screen->dismissScreen(gone);
    else
        gone();
}

// The delegate takes precedence: the completion runs only when there is none, and it doesn't learn
// how the walkthrough ended.
void WalkthroughPresenter::finish(bool isDismissed, bool isCompleted) {
    if (auto listener = delegate.lock())
        return listener->walkthroughDidFinish(kind_, isDismissed, isCompleted);
    if (completion) completion();
}

// The sheet has already gone, so there is nothing to dismiss; the ending is logged and reported as
// dismissed and not completed, whatever page was in view.
void WalkthroughPresenter::viewWasDismissedInteractively() {
    log(events(kind_).closed);
    finish(true, false);
}

}  // namespace zova

/*
 * Puts a widget's entries on screen and keeps them current. Launch builds the window, shows the
 * placeholder, then takes either one snapshot (gallery) or a timeline. After that a timer and the
 * reload watcher drive it: reload() fetches a timeline and ends in scheduleCheck(), whose timer
 * runs check(), which reloads or shows the current entry and schedules again. What is drawn goes
 * through show(), which remembers the entry so that a change of appearance can redraw it.
 */
#include "WidgetHostDelegate.hpp"

#include "TimelineSchedule.hpp"
#include "WidgetHostController.hpp"
#include "declarative/Color.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"
#include "widgets/WidgetViews.hpp"

namespace zova::widgethost {
namespace {

// The host's own widget background under the widget's (which is clear in light): the
// platform's system background in each appearance.
constexpr double kDarkPlateLevel = 28.0 / 255;
constexpr double kDarkPlateBlueLevel = 30.0 / 255;

declarative::Color plateColor(widgets::DesktopAppearance appearance) {
    if (appearance == widgets::DesktopAppearance::dark)
        return declarative::Color(kDarkPlateLevel, kDarkPlateLevel, kDarkPlateBlueLevel);
    return declarative::Color::white();
}

}  // namespace

std::shared_ptr<WidgetHostDelegate> WidgetHostDelegate::make(Options options) {
    // Shared ownership is required: the callbacks reach the delegate through weak_from_this(),
    // which gives an empty pointer for an object no shared_ptr owns.
    return std::make_shared<WidgetHostDelegate>(std::move(options));
}

widgets::TimelineProviderContext WidgetHostDelegate::context() const {
    return {options_.family, options_.gallery, widgets::displaySize(options_.family)};
}

bool WidgetHostDelegate::didFinishLaunching(ui::UIApplication& application,
                                            const ui::UIApplicationLaunchOptions&) {
    window_ = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    hosting_ = WidgetHostController::make();
    // Needs window_, so it follows the window's creation; shown_ is still empty, so this only sets
    // the style and the appearance that the placeholder is drawn with.
    applyAppearance(options_.appearance);
    if (options_.followsDesktop) {
        appearanceWatcher_ = std::make_unique<widgets::DesktopAppearanceWatcher>(
            [weak = weak_from_this()](widgets::DesktopAppearance appearance) {
                if (auto self = weak.lock()) self->applyAppearance(appearance);
            });
    }
    show(options_.configuration.provider->placeholder(context()));
    auto scene = application.windowScene();
    scene->setRootViewController(window_, hosting_);
    scene->makeKeyAndVisible(window_);
    hosting_->becomeFirstResponder();
    if (options_.gallery) {
        options_.configuration.provider->getSnapshot(context(), [this](widget::AffirmationEntry entry) {
            show(entry);
            shownTimeline_ = true;
        });
        return true;
    }
    // Watching starts before the first timeline is read: a reload the app asks for once that
    // timeline is shown is heard, rather than taken for the state the watcher starts from.
    watcher_ = std::make_unique<widgets::TimelineReloadWatcher>([weak = weak_from_this()](std::uint64_t) {
        if (auto self = weak.lock()) self->reload();
    });
    reload();
    return true;
}

void WidgetHostDelegate::applyAppearance(widgets::DesktopAppearance appearance) {
    options_.appearance = appearance;
    window_->setOverrideUserInterfaceStyle(appearance == widgets::DesktopAppearance::dark
                                               ? ui::UIUserInterfaceStyle::dark
                                               : ui::UIUserInterfaceStyle::light);
    // The plate colour is built into the content, so the style override alone would leave the old
    // background behind the entry.
    if (shown_) show(*shown_);
}

void WidgetHostDelegate::show(const widget::AffirmationEntry& entry) {
    // When applyAppearance() redraws, `entry` is the value inside shown_, so shown_ must not be
    // cleared before the content is built.
    shown_ = entry;
    const auto content = options_.configuration.content(entry)
                             .environment<widgets::WidgetFamilyKey>(options_.family)
                             .background(plateColor(options_.appearance));
    hosting_->setRootView(content);
}

// Asks for a new timeline and shows its current entry; nothing of the old one is kept.
void WidgetHostDelegate::reload() {
    // Taken before the provider is asked: the minimum interval counts from the request, and the
    // same instant picks the current entry.
    lastReload_ = foundation::Date::now();
    options_.configuration.provider->getTimeline(
        context(),
        [this](widgets::Timeline<widget::AffirmationEntry> timeline) { timeline_ = std::move(timeline); });
    if (const auto* entry = timeline_ ? widgets::currentEntry(*timeline_, lastReload_) : nullptr)
        show(*entry);
    // Set even when there was no entry to show, so that an empty timeline does not keep
    // isLaunchSettled() false.
    shownTimeline_ = true;
    scheduleCheck();
}

void WidgetHostDelegate::scheduleCheck() {
    // A reload from the watcher can come while a timer is pending; without this, two chains of
    // checks would run side by side.
    if (timer_) timer_->invalidate();
    if (!timeline_ || timeline_->entries.empty()) return;
    const auto now = foundation::Date::now();
    const auto* entry = widgets::currentEntry(*timeline_, now);
    const auto next = TimelineSchedule::check(now, entry->date, timeline_->policy, lastReload_);
    // Under this policy only an entry dated after now can make a reload due; otherwise no timer is
    // set and the next reload comes from the watcher.
    if (timeline_->policy.kind == widgets::TimelineReloadPolicy::Kind::never && !next.reloadNow) return;
    // A due reload also goes through a timer, with no delay, so it does not run nested inside the
    // reload() that may have called this method.
    timer_ = foundation::Timer::scheduledTimer(next.reloadNow ? 0.0 : next.wait, false,
                                               [weak = weak_from_this()](foundation::Timer&) {
                                                   if (auto self = weak.lock()) self->check();
                                               });
}

void WidgetHostDelegate::check() {
    // The decision is made afresh, since the clock may have changed during the sleep.
    const auto now = foundation::Date::now();
    const auto* entry = timeline_ ? widgets::currentEntry(*timeline_, now) : nullptr;
    if (entry && TimelineSchedule::check(now, entry->date, timeline_->policy, lastReload_).reloadNow) {
        reload();
        // reload() has already scheduled the next check.
        return;
    }
    if (entry) show(*entry);
    scheduleCheck();
}

}  // namespace zova::widgethost

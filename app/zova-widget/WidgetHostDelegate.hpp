#pragma once

#include <memory>
#include <optional>

#include "Widget/AffirmationEntry.hpp"
#include "declarative/UIHostingController.hpp"
#include "foundation/Timer.hpp"
#include "ui/UIApplicationDelegate.hpp"
#include "ui/UIWindow.hpp"
#include "widgets/DesktopAppearance.hpp"
#include "widgets/DesktopAppearanceWatcher.hpp"
#include "widgets/StaticConfiguration.hpp"
#include "widgets/TimelineReloadWatcher.hpp"

namespace zova::widgethost {

// The desktop's widget host for one placed widget: shows the provider's placeholder, then the
// current entry of its timeline, and asks for a new timeline when the timeline's reload date
// has come or the app reloads the timelines. It keeps only the timeline it was given.
class WidgetHostDelegate final : public ui::UIApplicationDelegate,
                                 public std::enable_shared_from_this<WidgetHostDelegate> {
public:
    struct Options {
        widgets::StaticConfiguration<widget::AffirmationEntry> configuration;
        widgets::WidgetFamily family = widgets::WidgetFamily::systemSmall;
        widgets::DesktopAppearance appearance = widgets::DesktopAppearance::light;
        // The gallery's preview: one snapshot, no reloads.
        bool gallery = false;
        // Whether the appearance follows the desktop's later changes (it was not forced).
        bool followsDesktop = false;
    };

    static std::shared_ptr<WidgetHostDelegate> make(Options options);
    explicit WidgetHostDelegate(Options options) : options_(std::move(options)) {}

    bool didFinishLaunching(ui::UIApplication& application,
                            const ui::UIApplicationLaunchOptions& launch) override;
    bool isLaunchSettled() const override { return shownTimeline_; }

private:
    widgets::TimelineProviderContext context() const;
    void show(const widget::AffirmationEntry& entry);
    void applyAppearance(widgets::DesktopAppearance appearance);
    void reload();
    void scheduleCheck();
    void check();

    Options options_;
    std::shared_ptr<ui::UIWindow> window_;
    std::shared_ptr<declarative::UIHostingController> hosting_;
    std::optional<widgets::Timeline<widget::AffirmationEntry>> timeline_;
    foundation::Date lastReload_;
    std::shared_ptr<foundation::Timer> timer_;
    std::unique_ptr<widgets::TimelineReloadWatcher> watcher_;
    std::unique_ptr<widgets::DesktopAppearanceWatcher> appearanceWatcher_;
    std::optional<widget::AffirmationEntry> shown_;
    bool shownTimeline_ = false;
};

}  // namespace zova::widgethost

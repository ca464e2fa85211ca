#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"
#include "foundation/UserActivity.hpp"

namespace ui {

class UIApplication;
class UIWindow;

// Why the app was launched (`launchOptions`).
struct UIApplicationLaunchOptions {
    // A link the app was launched to open; handed to `open(url:options:)` after launch.
    std::optional<foundation::URL> url;
    std::optional<std::string> sourceApplication;
    friend bool operator==(const UIApplicationLaunchOptions&, const UIApplicationLaunchOptions&) = default;
};

// What came with a link handed to the app (`application(_:open:options:)`).
struct UIApplicationOpenURLOptions {
    std::optional<std::string> sourceApplication;
    std::optional<std::string> annotation;
    bool openInPlace = false;
    friend bool operator==(const UIApplicationOpenURLOptions&, const UIApplicationOpenURLOptions&) = default;
};

// How the app asks for a link to be opened (`open(_:options:completionHandler:)`).
struct UIApplicationOpenExternalURLOptions {
    // Only an app that claims the link may open it (none here: the link is not opened).
    bool universalLinksOnly = false;
};

enum class UIBackgroundFetchResult { newData, noData, failed };

// What the application object tells the app, in the platform's order:
// will-finish-launching, did-finish-launching, a launch link's open-URL, did-become-active;
// then will-resign-active, did-enter-background, will-enter-foreground, did-become-active …;
// will-terminate last. Every callback arrives on the main thread; the defaults do nothing
// (the launch ones and open-URL answer as the platform does without an implementation).
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual bool willFinishLaunching(UIApplication&, const UIApplicationLaunchOptions&) { return true; }
    virtual bool didFinishLaunching(UIApplication&, const UIApplicationLaunchOptions&) { return true; }
    virtual void didBecomeActive(UIApplication&) {}
    virtual void willResignActive(UIApplication&) {}
    virtual void didEnterBackground(UIApplication&) {}
    virtual void willEnterForeground(UIApplication&) {}
    virtual void willTerminate(UIApplication&) {}
    virtual void didReceiveMemoryWarning(UIApplication&) {}

    // `application(_:open:options:)`: whether the app handled the link. Without an override
    // the older `application(_:handleOpen:)` answers.
    virtual bool open(UIApplication& application, const foundation::URL& url,
                      const UIApplicationOpenURLOptions&) {
        return handleOpen(application, url);
    }
    virtual bool handleOpen(UIApplication&, const foundation::URL&) { return false; }
    // `application(_:continue:restorationHandler:)`: a web page of the app's own link hosts;
    // whether the app took it.
    virtual bool continueUserActivity(UIApplication&, const foundation::UserActivity&) { return false; }

    virtual void didRegisterForRemoteNotifications(UIApplication&, const foundation::Data& /*deviceToken*/) {}
    virtual void didFailToRegisterForRemoteNotifications(UIApplication&, const foundation::Error&) {}
    using FetchCompletion = std::function<void(UIBackgroundFetchResult)>;
    virtual void didReceiveRemoteNotification(UIApplication&,
                                              const std::map<std::string, std::string>& /*userInfo*/,
                                              FetchCompletion completion) {
        if (completion) completion(UIBackgroundFetchResult::noData);
    }
    virtual void performFetch(UIApplication&, FetchCompletion completion) {
        if (completion) completion(UIBackgroundFetchResult::noData);
    }

    // Whether the launch has reached its first real screen (past any splash and its
    // transitions): a screenshot of the launch waits for it, within a bound.
    virtual bool isLaunchSettled() const { return true; }
    // Whether that first screen shows its content, so that the next frame drawn is the first
    // the person can use (the launch may still be settling: images arriving, transitions).
    virtual bool hasFirstScreenContent() const { return isLaunchSettled(); }

    // The delegate's window (`window` property), when the app keeps one there.
    std::shared_ptr<UIWindow> window;
};

}  // namespace ui

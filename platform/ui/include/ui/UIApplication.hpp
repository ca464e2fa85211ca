#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/URL.hpp"
#include "ui/UIApplicationDelegate.hpp"
#include "ui/UIApplicationState.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIUserInterfaceLayoutDirection.hpp"

namespace ui {

class UIScreen;
class UIWindow;
class UIWindowScene;

// The running app: its delegate, its state in the foreground/background cycle, its scene
// and windows, and links to other apps. The host and `UIApplicationMain` drive the state
// changes; each calls the delegate first, then posts the platform's notification on the
// default centre (object: the application). Main thread only.
//
// The application ends the responder chain: the shared one is every window's next responder.
class UIApplication : public UIResponder {
public:
    // Opens a link outside the app (a web page in the desktop's browser); true when handed on.
    using URLOpener = std::function<bool(const foundation::URL&)>;
    using OpenCompletion = std::function<void(bool success)>;
    using OpenExternalURLOptions = UIApplicationOpenExternalURLOptions;

    static constexpr const char* didFinishLaunchingNotification =
        "UIApplicationDidFinishLaunchingNotification";
    static constexpr const char* didBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
    static constexpr const char* willResignActiveNotification = "UIApplicationWillResignActiveNotification";
    static constexpr const char* didEnterBackgroundNotification =
        "UIApplicationDidEnterBackgroundNotification";
    static constexpr const char* willEnterForegroundNotification =
        "UIApplicationWillEnterForegroundNotification";
    static constexpr const char* willTerminateNotification = "UIApplicationWillTerminateNotification";
    static constexpr const char* didReceiveMemoryWarningNotification =
        "UIApplicationDidReceiveMemoryWarningNotification";

    static constexpr const char* openSettingsURLString = "app-settings:";
    static constexpr const char* openNotificationSettingsURLString = "app-settings:notifications";
    // The shortest background-fetch interval (`backgroundFetchIntervalMinimum`).
    static constexpr double backgroundFetchIntervalMinimum = 0;
    static constexpr double backgroundFetchIntervalNever = 1e300;

    // `screen` null: the main screen. `opener` null: the desktop's opener (xdg-open).
    explicit UIApplication(std::shared_ptr<UIScreen> screen = nullptr, URLOpener opener = nullptr);
    ~UIApplication();
    UIApplication(const UIApplication&) = delete;
    UIApplication& operator=(const UIApplication&) = delete;

    // The process's application, made on first use when `UIApplicationMain` has not made it.
    static std::shared_ptr<UIApplication> shared();
    static void setShared(std::shared_ptr<UIApplication> application);

    std::shared_ptr<UIApplication> shared_from_this() {
        return std::static_pointer_cast<UIApplication>(UIResponder::shared_from_this());
    }
    std::weak_ptr<UIApplication> weak_from_this() {
        return std::static_pointer_cast<UIApplication>(UIResponder::weak_from_this().lock());
    }

    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) { delegate_ = std::move(delegate); }
    UIApplicationState applicationState() const { return state_; }
    bool isTerminated() const { return terminated_; }

    // Scenes and windows: the app has one scene on its screen.
    std::vector<std::shared_ptr<UIWindowScene>> connectedScenes() const { return {scene_}; }
    const std::shared_ptr<UIWindowScene>& windowScene() const { return scene_; }
    std::vector<std::shared_ptr<UIWindow>> windows() const;
    std::shared_ptr<UIWindow> keyWindow() const;
    UIUserInterfaceLayoutDirection userInterfaceLayoutDirection() const {
        return UIUserInterfaceLayoutDirection::leftToRight;
    }

    // Links. The app's own schemes (the info dictionary's URL types, or `setOwnURLSchemes`) come
    // back to the delegate's open-URL on a later turn; http and https go to the opener; anything
    // else fails. The completion runs on the main queue on a later turn.
    void open(const foundation::URL& url, OpenExternalURLOptions options = {},
              OpenCompletion completion = nullptr);
    bool canOpenURL(const foundation::URL& url) const;
    void setOwnURLSchemes(std::set<std::string> schemes) { ownSchemes_ = std::move(schemes); }
    const std::set<std::string>& ownURLSchemes() const { return ownSchemes_; }
    // The web hosts whose https pages open in the app (the bundle information's
    // "AssociatedDomains" entries "applinks:<host>", or `setUniversalLinkHosts`).
    void setUniversalLinkHosts(std::set<std::string> hosts) { linkHosts_ = std::move(hosts); }
    const std::set<std::string>& universalLinkHosts() const { return linkHosts_; }
    bool isUniversalLink(const foundation::URL& url) const;
    // A link the desktop hands the app (at launch or to the running instance): a universal link
    // is continued as a user activity, anything else goes to open-URL. Whether the app took it.
    bool openIncomingURL(const foundation::URL& url, const UIApplicationOpenURLOptions& options = {});

    // Settings that have no effect on a desktop beyond being kept.
    bool isIdleTimerDisabled = false;
    int applicationIconBadgeNumber = 0;
    void setMinimumBackgroundFetchInterval(double interval) { backgroundFetchInterval_ = interval; }
    double minimumBackgroundFetchInterval() const { return backgroundFetchInterval_; }
    // Asks for a push token. Kept as asked: no push service delivers one to a desktop.
    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications() { registeredForRemote_ = false; }
    bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }

    // The lifecycle, as the host drives it. Each step brings in the steps before it that are
    // missing (becoming active from the background enters the foreground first) and does
    // nothing when the app is already there; nothing happens after termination.
    // Launch: will/did-finish-launching, the launch link's open-URL, then active.
    bool launch(const UIApplicationLaunchOptions& options = {});
    void becomeActive();
    void resignActive();
    void enterBackground();
    void enterForeground();
    // Resigns, enters the background and terminates.
    void terminate();
    void receiveMemoryWarning();

private:
    std::shared_ptr<UIApplicationDelegate> delegate_;
    std::shared_ptr<UIWindowScene> scene_;
    URLOpener opener_;
    std::set<std::string> ownSchemes_;
    std::set<std::string> linkHosts_;
    UIApplicationState state_ = UIApplicationState::inactive;
    bool launched_ = false;
    bool terminated_ = false;
    bool registeredForRemote_ = false;
    double backgroundFetchInterval_ = backgroundFetchIntervalNever;

    void setState(UIApplicationState state);
    void post(const char* name);
    bool isOwnScheme(const foundation::URL& url) const;
};

}  // namespace ui

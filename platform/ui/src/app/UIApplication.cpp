/*
 * Drives the application's life cycle and routes URLs between the delegate and the desktop. State
 * changes go through one setter that keeps the window scene in step; "will" callbacks and
 * notifications come before the change they announce, "did" ones after it. A launch runs once and
 * ends active, while termination steps down through the background, after which activation and
 * incoming URLs are ignored. Schemes and link hosts read from the main bundle at construction
 * decide which URLs are the app's own. Life cycle calls and URL opening must happen on the main
 * thread.
 */
#include "ui/UIApplication.hpp"

#include "DesktopURLOpener.hpp"

#include <cctype>

#include "foundation/Bundle.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"
#include "ui/VectorRasterCache.hpp"

namespace ui {
namespace {

// Returned by reference so that reading and replacing the shared application work on the same
// static, which is created on first use.
std::shared_ptr<UIApplication>& sharedApplication() {
    static std::shared_ptr<UIApplication> application;
    return application;
}

// CFBundleURLTypes[].CFBundleURLSchemes[] of the main bundle's information.
std::set<std::string> schemesFromBundle() {
    std::set<std::string> schemes;
    auto types = foundation::Bundle::main()->object("CFBundleURLTypes");
    if (!types || !types->arrayIf()) return schemes;
    for (const auto& type : *types->arrayIf()) {
        const auto* entry = type.dictionaryIf();
        if (!entry) continue;
        auto found = entry->find("CFBundleURLSchemes");
        if (found == entry->end() || !found->second.arrayIf()) continue;
        for (const auto& scheme : *found->second.arrayIf()) {
            // Entries of the wrong type or without text are skipped one by one, so a malformed
            // entry does not cost the app its other schemes; duplicates merge in the set.
            if (auto text = scheme.asString(); text && !text->empty()) schemes.insert(*text);
        }
    }
    return schemes;
}

// "applinks:<host>" entries of the main bundle's "AssociatedDomains".
std::set<std::string> linkHostsFromBundle() {
    std::set<std::string> hosts;
    auto domains = foundation::Bundle::main()->object("AssociatedDomains");
    if (!domains || !domains->arrayIf()) return hosts;
    constexpr std::string_view prefix = "applinks:";
    for (const auto& entry : *domains->arrayIf()) {
        auto text = entry.asString();
        // The size test drops a bare "applinks:", which would add an empty host;
        // "applinks:example.com" adds "example.com".
        if (text && text->starts_with(prefix) && text->size() > prefix.size())
            hosts.insert(text->substr(prefix.size()));
    }
    return hosts;
}

UISceneActivationState sceneState(UIApplicationState state) {
    switch (state) {
        case UIApplicationState::active:
            return UISceneActivationState::foregroundActive;
        case UIApplicationState::inactive:
            return UISceneActivationState::foregroundInactive;
        case UIApplicationState::background:
            return UISceneActivationState::background;
    }
    // Reached only by a value outside the enumeration, since each named state returns above.
    return UISceneActivationState::unattached;
}

void assertMainThread() {
    foundation::precondition(foundation::RunLoop::isMainThread(),
                             "UIApplication is used on the main thread only");
}

}  // namespace

// A null screen means the main screen and an empty opener means the desktop's. The bundle is read
// here once, so later changes to its information are not seen.
UIApplication::UIApplication(std::shared_ptr<UIScreen> screen, URLOpener opener)
    : scene_(UIWindowScene::make(screen ? std::move(screen) : UIScreen::main())),
      opener_(opener ? std::move(opener) : URLOpener(&DesktopURLOpener::open)),
      ownSchemes_(schemesFromBundle()),
      linkHosts_(linkHostsFromBundle()) {}

UIApplication::~UIApplication() = default;

std::shared_ptr<UIApplication> UIApplication::shared() {
    auto& application = sharedApplication();
    // The local name refers to the static that setShared fills, so the return below gives the new
    // object.
    if (!application) setShared(std::make_shared<UIApplication>());
    return application;
}

void UIApplication::setShared(std::shared_ptr<UIApplication> application) {
    // Has to come before the move, which empties the parameter. Passing null clears the shared
    // application.
    UIWindow::setApplicationResponder(application);
    sharedApplication() = std::move(application);
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const { return scene_->windows(); }
std::shared_ptr<UIWindow> UIApplication::keyWindow() const { return scene_->keyWindow(); }

// Tells neither the delegate nor observers; each caller does that on the side of the change its
// callback needs.
void UIApplication::setState(UIApplicationState state) {
    state_ = state;
    scene_->setActivationState(sceneState(state));
}

void UIApplication::post(const char* name) {
    // shared_from_this needs an application owned by a shared_ptr and throws otherwise, so nothing
    // can be posted from the constructor or destructor.
    foundation::NotificationCenter::defaultCenter()->post(name, shared_from_this());
}

// Returns whether both launch callbacks accepted. The application becomes active even when one of
// them declined.
bool UIApplication::launch(const UIApplicationLaunchOptions& options) {
    assertMainThread();
    foundation::precondition(!launched_, "UIApplication::launch runs once");
    launched_ = true;
    setState(UIApplicationState::inactive);
    // This copy keeps the delegate alive through the launch, even if a callback replaces it on the
    // application.
    auto delegate = delegate_;
    bool proceed = !delegate || delegate->willFinishLaunching(*this, options);
    // The earlier answer stands on the right of && so that didFinishLaunching runs even after
    // willFinishLaunching said no: false, then true, calls both and gives false.
    proceed = (!delegate || delegate->didFinishLaunching(*this, options)) && proceed;
    post(didFinishLaunchingNotification);
    // A launch link is offered only when both launch callbacks accepted the launch.
    if (proceed && options.url && delegate) {
        UIApplicationOpenURLOptions openOptions;
        openOptions.sourceApplication = options.sourceApplication;
        (void)openIncomingURL(*options.url, openOptions);
    }
    becomeActive();
    return proceed;
}

void UIApplication::becomeActive() {
    assertMainThread();
    if (terminated_ || state_ == UIApplicationState::active) return;
    // Coming back takes two steps, background to inactive to active, so willEnterForeground is
    // heard before didBecomeActive.
    if (state_ == UIApplicationState::background) enterForeground();
    setState(UIApplicationState::active);
    if (delegate_) delegate_->didBecomeActive(*this);
    post(didBecomeActiveNotification);
}

void UIApplication::resignActive() {
    assertMainThread();
    if (terminated_ || state_ != UIApplicationState::active) return;
    // The app is still active while it hears that it is about to stop being so.
    if (delegate_) delegate_->willResignActive(*this);
    post(willResignActiveNotification);
    setState(UIApplicationState::inactive);
}

void UIApplication::enterBackground() {
    assertMainThread();
    if (terminated_ || state_ == UIApplicationState::background) return;
    // Does nothing when the app is already inactive; from active, it makes the delegate hear
    // willResignActive before didEnterBackground.
    resignActive();
    setState(UIApplicationState::background);
    if (delegate_) delegate_->didEnterBackground(*this);
    post(didEnterBackgroundNotification);
}

// Leaves the app inactive, not active; becomeActive calls this first and then takes the last step
// itself.
void UIApplication::enterForeground() {
    assertMainThread();
    if (terminated_ || state_ != UIApplicationState::background) return;
    // Still in the background while it hears that it is about to come back.
    if (delegate_) delegate_->willEnterForeground(*this);
    post(willEnterForegroundNotification);
    setState(UIApplicationState::inactive);
}

void UIApplication::terminate() {
    assertMainThread();
    if (terminated_) return;
    // From active, the delegate hears willResignActive, didEnterBackground and willTerminate, in
    // that order; from background, only the last.
    enterBackground();
    if (delegate_) delegate_->willTerminate(*this);
    post(willTerminateNotification);
    // Set only after the steps above, because enterBackground and resignActive return early once
    // it is true.
    terminated_ = true;
    // Only the scene becomes unattached: the application state has no matching value and stays
    // background.
    scene_->setActivationState(UISceneActivationState::unattached);
}

void UIApplication::receiveMemoryWarning() {
    assertMainThread();
    if (terminated_) return;
    // The platform's own caches go first: drawings of vector images are made again as needed.
    VectorRasterCache::shared().removeAll();
    if (delegate_) delegate_->didReceiveMemoryWarning(*this);
    post(didReceiveMemoryWarningNotification);
}

bool UIApplication::isOwnScheme(const foundation::URL& url) const {
    return !url.scheme().empty() && ownSchemes_.contains(url.scheme());
}

bool UIApplication::isUniversalLink(const foundation::URL& url) const {
    auto host = url.host();
    if (!host) return false;
    std::string scheme = url.scheme();
    for (auto* text : {&scheme, &*host})
        for (auto& c : *text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https" && linkHosts_.contains(*host);
}

// Returns the delegate's own answer, or false when there is no delegate or the app has terminated.
// A universal link arrives as a browsing activity, which does not carry the options; other URLs go
// to open with them.
bool UIApplication::openIncomingURL(const foundation::URL& url, const UIApplicationOpenURLOptions& options) {
    assertMainThread();
    if (terminated_ || !delegate_) return false;
    auto delegate = delegate_;
    if (isUniversalLink(url))
        return delegate->continueUserActivity(
            *this, foundation::UserActivity{foundation::UserActivity::activityTypeBrowsingWeb, url});
    return delegate->open(*this, url, options);
}

bool UIApplication::canOpenURL(const foundation::URL& url) const {
    return isOwnScheme(url) || DesktopURLOpener::isAcceptable(url);
}

// The app's own schemes go to the delegate, other acceptable URLs to the opener. The completion
// always runs on a later turn of the main loop, never inside this call.
void UIApplication::open(const foundation::URL& url, OpenExternalURLOptions options,
                         OpenCompletion completion) {
    assertMainThread();
    bool handled = false;
    if (isOwnScheme(url)) {
        // The system hands the link back to the app on a later turn, as it would from outside.
        foundation::RunLoop::main().perform(
            [weak = weak_from_this(), url, completion = std::move(completion)]() mutable {
                // The queued block holds the application only weakly, so it does not prolong its
                // life. If the application is gone, has terminated or has no delegate by then, the
                // completion gets false.
                auto self = weak.lock();
                bool result = false;
                if (self && self->delegate_ && !self->terminated_)
                    result = self->delegate_->open(*self, url, {});
                if (completion) completion(result);
            });
        return;
    }
    // Universal links only: only an app that claims the link may take it; none does here.
    if (!options.universalLinksOnly && DesktopURLOpener::isAcceptable(url)) handled = opener_(url);
    // The result is already known, but it is still delivered later, so callers see the same order
    // as with the app's own schemes.
    if (completion)
        foundation::RunLoop::main().perform(
            [completion = std::move(completion), handled] { completion(handled); });
}

// Only records the request; no delegate callback follows from here.
void UIApplication::registerForRemoteNotifications() { registeredForRemote_ = true; }

}  // namespace ui

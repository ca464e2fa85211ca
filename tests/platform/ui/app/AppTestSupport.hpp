/*
 * Recorders that append what they hear to a journal owned by the test, so one comparison checks
 * both which events came and in what order. The delegate and the controller keep a reference to
 * the journal and the notification handlers capture one, so the journal must be declared before
 * them and outlive them. A delegate entry carries the application's state during the call, as in
 * "didBecomeActive (active)", while a notification entry has only its shortened name after "N:".
 * Answers the application asks for come from public fields that a test sets beforehand.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIApplicationDelegate.hpp"
#include "ui/UIViewController.hpp"

namespace ui::testing {

// One shared journal of what happened, in order: delegate callbacks and notifications.
using Journal = std::vector<std::string>;

// A delegate that writes each callback, with the application's state at that moment.
class RecordingDelegate : public UIApplicationDelegate {
public:
    explicit RecordingDelegate(Journal& journal) : journal_(journal) {}

    // The answer to both launch callbacks, so setting it to false refuses at each of them.
    bool acceptLaunch = true;
    // Shared by open and continueUserActivity. A refused link is still journalled and kept in
    // openedLinks.
    bool acceptLinks = true;
    std::vector<std::string> openedLinks;

    bool willFinishLaunching(UIApplication& app, const UIApplicationLaunchOptions&) override {
        note("willFinishLaunching", app);
        return acceptLaunch;
    }
    bool didFinishLaunching(UIApplication& app, const UIApplicationLaunchOptions&) override {
        note("didFinishLaunching", app);
        return acceptLaunch;
    }
    void didBecomeActive(UIApplication& app) override { note("didBecomeActive", app); }
    void willResignActive(UIApplication& app) override { note("willResignActive", app); }
    void didEnterBackground(UIApplication& app) override { note("didEnterBackground", app); }
    void willEnterForeground(UIApplication& app) override { note("willEnterForeground", app); }
    void willTerminate(UIApplication& app) override { note("willTerminate", app); }
    void didReceiveMemoryWarning(UIApplication& app) override { note("didReceiveMemoryWarning", app); }
    bool open(UIApplication& app, const foundation::URL& url, const UIApplicationOpenURLOptions&) override {
        note("open " + url.absoluteString(), app);
        openedLinks.push_back(url.absoluteString());
        return acceptLinks;
    }
    bool continueUserActivity(UIApplication& app, const foundation::UserActivity& activity) override {
        // Without a web page the link part is empty, which leaves two spaces in the entry:
        // "continue  (active)".
        note("continue " + (activity.webpageURL ? activity.webpageURL->absoluteString() : ""), app);
        return acceptLinks;
    }

private:
    Journal& journal_;

    static const char* stateName(UIApplicationState state) {
        switch (state) {
            case UIApplicationState::active:
                return "active";
            case UIApplicationState::inactive:
                return "inactive";
            case UIApplicationState::background:
                return "background";
        }
        return "?";
    }
    // Reads the state at the moment of the call, so an entry shows whether a callback came before
    // or after the state changed.
    void note(const std::string& what, UIApplication& app) {
        journal_.push_back(what + " (" + stateName(app.applicationState()) + ")");
    }
};

// Writes the application notifications as "N:<name without the prefix>".
class NotificationRecorder {
public:
    explicit NotificationRecorder(Journal& journal) {
        for (const char* name :
             {UIApplication::didFinishLaunchingNotification, UIApplication::didBecomeActiveNotification,
              UIApplication::willResignActiveNotification, UIApplication::didEnterBackgroundNotification,
              UIApplication::willEnterForegroundNotification, UIApplication::willTerminateNotification,
              UIApplication::didReceiveMemoryWarningNotification}) {
            // The default centre is shared by the whole process and no sender is given here, so
            // one recorder hears every application a test makes. The name is captured by value
            // because the loop variable is gone when a handler runs.
            observers_.push_back(foundation::NotificationCenter::defaultCenter()->addObserver(
                name, [&journal, name](const foundation::Notification&) {
                    // Cuts the 13 characters of "UIApplication":
                    // "UIApplicationDidBecomeActiveNotification" becomes
                    // "N:DidBecomeActiveNotification".
                    journal.push_back("N:" + std::string(name).substr(std::string("UIApplication").size()));
                }));
        }
    }

private:
    std::vector<foundation::NotificationObserver> observers_;
};

// A controller that writes its lifecycle callbacks.
class RecordingController : public UIViewController {
public:
    // The name goes before each entry, as in "list.viewDidLoad", so several controllers can share
    // one journal.
    RecordingController(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // None of these overrides calls the UIViewController version; they only write.
    void viewDidLoad() override { note("viewDidLoad"); }
    void viewWillAppear(bool) override { note("viewWillAppear"); }
    void viewDidAppear(bool) override { note("viewDidAppear"); }
    void viewWillDisappear(bool) override { note("viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("viewDidDisappear"); }
    void viewWillLayoutSubviews() override { note("viewWillLayoutSubviews"); }
    void viewDidLayoutSubviews() override { note("viewDidLayoutSubviews"); }
    void traitCollectionDidChange(const UITraitCollection&) override { note("traitCollectionDidChange"); }
    UIStatusBarStyle preferredStatusBarStyle() const override { return statusBarStyle; }
    bool prefersStatusBarHidden() const override { return statusBarHidden; }

    // Changing either status bar field writes nothing and notifies nobody; the new value is simply
    // the answer the next time the controller is asked.
    UIStatusBarStyle statusBarStyle = UIStatusBarStyle::defaultStyle;
    bool statusBarHidden = false;

private:
    Journal& journal_;
    std::string name_;
    void note(const char* what) { journal_.push_back(name_ + "." + what); }
};

}  // namespace ui::testing

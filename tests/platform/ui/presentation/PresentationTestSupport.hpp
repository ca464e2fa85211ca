/*
 * Sets up a running app with one visible window for the presentation tests and logs what its
 * controllers hear. Controllers made by the fixture write into its one journal, so the order of
 * entries is the order of calls across them. A test acts through the root controller or the touch
 * driver, moves the manual clock on, then takes the journal and compares it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindowScene.hpp"

namespace presentationtest {

using namespace ui;
using namespace std::chrono_literals;
using Journal = std::vector<std::string>;

// A controller that writes its appearance callbacks (and its view's loading) as "Name.call".
class Recorder : public UIViewController {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void viewDidLoad() override { note("viewDidLoad"); }
    void viewWillAppear(bool) override { note("viewWillAppear"); }
    void viewDidAppear(bool) override { note("viewDidAppear"); }
    void viewWillDisappear(bool) override { note("viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("viewDidDisappear"); }
    void note(const std::string& what) { journal_.push_back(name_ + "." + what); }

private:
    // Held by reference, so the journal must outlive the controller.
    Journal& journal_;
    std::string name_;
};

// An app with a headless host and one visible window whose root controller is "Root".
struct PresentationFixture {
    // Declaration order matters below: root is built by controller(), which hands out journal, and
    // fingers takes window.
    testsupport::ManualTime time;
    Journal journal;
    std::shared_ptr<UIApplication> app =
        std::make_shared<UIApplication>(UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<HeadlessHost> host = HeadlessHost::make(app);
    std::shared_ptr<UIWindow> window = UIWindow::make(UIScreen::main()->bounds());
    std::shared_ptr<Recorder> root = controller("Root");
    TouchDriver fingers{window};

    PresentationFixture() {
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        // Lets the root's first appearance play out before its entries are dropped, so a test's
        // journal starts empty.
        time.run(100ms);
        journal.clear();
    }
    std::shared_ptr<Recorder> controller(const std::string& name) {
        return std::make_shared<Recorder>(journal, name);
    }
    std::function<void()> noting(const std::string& what) {
        // Captures the fixture itself, so it must not be called once the fixture is gone.
        return [this, what] { journal.push_back(what); };
    }
    Journal take() { return std::exchange(journal, {}); }
};

}  // namespace presentationtest

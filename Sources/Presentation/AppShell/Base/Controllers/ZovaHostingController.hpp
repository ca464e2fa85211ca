#pragma once

#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Navigation/NavigationSetup.hpp"
#include "declarative/UIHostingController.hpp"

namespace zova {

// Writes the hosting controller's release to the debug log.
void logHostingControllerRelease(const void* controller);

// The host of a declarative screen: a clear background, so the hosting screen shows what lies
// behind it, and a debug line when it is released. `RootView` is the root view's type, which
// `rootViewAs` reads back.
template <class RootView>
class ZovaHostingController : public declarative::UIHostingController, public NavigationSetup {
public:
    explicit ZovaHostingController(RootView rootView)
        : declarative::UIHostingController(declarative::View(std::move(rootView))) {}
    ~ZovaHostingController() override { logHostingControllerRelease(this); }
    static std::shared_ptr<ZovaHostingController> make(RootView rootView) {
        return std::make_shared<ZovaHostingController>(std::move(rootView));
    }

    const RootView* typedRootView() const { return rootViewAs<RootView>(); }

    void viewDidLoad() override {
        declarative::UIHostingController::viewDidLoad();
        view()->setBackgroundColor(ui::UIColor::clear());
    }
};

}  // namespace zova

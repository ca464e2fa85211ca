#pragma once

#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Navigation/NavigationSetup.hpp"
#include "declarative/UIHostingController.hpp"

namespace zova {

class IDebugLogsService;

// Writes the hosting controller's release to `logs` (none: nothing is written).
void logHostingControllerRelease(IDebugLogsService* logs, const void* controller);

// The host of a declarative screen: a clear background, so the hosting screen shows what lies
// behind it, and a line in the debug log it was given when it is released. `RootView` is the
// root view's type, which `rootViewAs` reads back.
template <class RootView>
class ZovaHostingController : public declarative::UIHostingController, public NavigationSetup {
public:
    ZovaHostingController(RootView rootView, std::shared_ptr<IDebugLogsService> debugLogs)
        : declarative::UIHostingController(declarative::View(std::move(rootView))),
          debugLogs_(std::move(debugLogs)) {}
    ~ZovaHostingController() override { logHostingControllerRelease(debugLogs_.get(), this); }
    static std::shared_ptr<ZovaHostingController> make(RootView rootView,
                                                       std::shared_ptr<IDebugLogsService> debugLogs) {
        return std::make_shared<ZovaHostingController>(std::move(rootView), std::move(debugLogs));
    }

    const RootView* typedRootView() const { return rootViewAs<RootView>(); }

    void viewDidLoad() override {
        declarative::UIHostingController::viewDidLoad();
        view()->setBackgroundColor(ui::UIColor::clear());
    }

private:
    std::shared_ptr<IDebugLogsService> debugLogs_;
};

}  // namespace zova

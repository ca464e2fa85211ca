#pragma once

#include <memory>

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"

namespace zova {

// The host of one tab page: the app's navy behind it, and the navigation bar transparent
// when the page has a title (a large title over the content) and in its default look when
// not, applied again on every appearance.
template <class RootView>
class PageHostingController : public ZovaHostingController<RootView> {
public:
    using ZovaHostingController<RootView>::ZovaHostingController;
    static std::shared_ptr<PageHostingController> make(RootView rootView,
                                                       std::shared_ptr<IDebugLogsService> debugLogs) {
        return std::make_shared<PageHostingController>(std::move(rootView), std::move(debugLogs));
    }

    void viewDidLoad() override {
        ZovaHostingController<RootView>::viewDidLoad();
        this->view()->setBackgroundColor(Palette::screenBackground());
    }
    void viewWillAppear(bool animated) override {
        ZovaHostingController<RootView>::viewWillAppear(animated);
        applyNavigationBarAppearance();
    }
    void viewDidAppear(bool animated) override {
        ZovaHostingController<RootView>::viewDidAppear(animated);
        applyNavigationBarAppearance();
    }

    void applyNavigationBarAppearance() {
        if (this->title.empty())
            applyDefaultNavigationBarAppearance(*this);
        else
            applyTransparentNavigationBarAppearance(*this);
    }
};

}  // namespace zova

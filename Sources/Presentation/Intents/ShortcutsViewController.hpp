#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/Intents/ShortcutsListView.hpp"

namespace zova {

// The shortcuts screen, reached from the profile's settings: the app's shortcuts as tips and the
// link to their page, on the stack background, under a transparent bar that stays dark. The
// caller pushes it on a navigation stack.
class ShortcutsViewController final : public ZovaViewController {
public:
    explicit ShortcutsViewController(ScreenServices services) : ZovaViewController(std::move(services)) {}
    static std::shared_ptr<ShortcutsViewController> make(ScreenServices services) {
        return std::make_shared<ShortcutsViewController>(std::move(services));
    }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setupForNavigationController() override;

    const std::shared_ptr<ZovaHostingController<ShortcutsListView>>& hostingController() const {
        return host_;
    }

private:
    std::shared_ptr<ZovaHostingController<ShortcutsListView>> host_;

    void applyNavigationBarStyling();
};

}  // namespace zova

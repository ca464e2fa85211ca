#pragma once

namespace zova {

// The hook every screen has to configure its navigation item (title, bar buttons, back button,
// bar appearance). `ZovaViewController` runs it on every appearance, so a screen shown again
// applies its item again. It does nothing by default.
class NavigationSetup {
public:
    virtual ~NavigationSetup() = default;
    virtual void setupForNavigationController() {}
};

}  // namespace zova

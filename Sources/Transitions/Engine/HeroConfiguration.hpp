#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Transitions/Engine/HeroDefaultAnimationType.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"

namespace ui {
class UINavigationController;
class UITabBarController;
class UIView;
class UIViewController;
}  // namespace ui

namespace zova {

// A view controller's own transition settings, made on first use and kept with the controller.
struct HeroViewControllerConfig {
    // For its modal presentation and dismissal.
    HeroDefaultAnimationType modalAnimation = HeroDefaultAnimationType::automatic();
    // For pushes and pops (of a navigation controller).
    HeroDefaultAnimationType navigationAnimation = HeroDefaultAnimationType::automatic();
    // For tab switches (of a tab-bar controller).
    HeroDefaultAnimationType tabBarAnimation = HeroDefaultAnimationType::automatic();
    // The container a finished over-full-screen transition left inside this controller's view.
    std::shared_ptr<ui::UIView> storedSnapshot;
};

// The engine's vocabulary on view controllers.
template <>
class HeroExtension<ui::UIViewController> {
public:
    explicit HeroExtension(ui::UIViewController& base) : base_(base) {}
    ui::UIViewController& base() const { return base_; }

    HeroViewControllerConfig& viewControllerConfig() const;

    // Enabled exactly while the controller's transitioning delegate is a coordinator; enabling
    // installs the shared coordinator, disabling leaves no delegate.
    bool isEnabled() const;
    void setIsEnabled(bool enabled) const;

    HeroDefaultAnimationType modalAnimationType() const { return viewControllerConfig().modalAnimation; }
    void setModalAnimationType(HeroDefaultAnimationType type) const {
        viewControllerConfig().modalAnimation = type;
    }
    // The text forms: reading gives the type's label (".auto"); writing parses the text and keeps
    // its last type, `automatic` when there is none or the text does not parse.
    std::string modalAnimationTypeString() const { return modalAnimationType().label(); }
    void setModalAnimationTypeString(std::optional<std::string_view> text) const;

protected:
    ui::UIViewController& base_;
};

template <>
class HeroExtension<ui::UINavigationController> : public HeroExtension<ui::UIViewController> {
public:
    explicit HeroExtension(ui::UINavigationController& base);
    HeroDefaultAnimationType navigationAnimationType() const {
        return viewControllerConfig().navigationAnimation;
    }
    void setNavigationAnimationType(HeroDefaultAnimationType type) const {
        viewControllerConfig().navigationAnimation = type;
    }
    std::string navigationAnimationTypeString() const { return navigationAnimationType().label(); }
    void setNavigationAnimationTypeString(std::optional<std::string_view> text) const;
};

template <>
class HeroExtension<ui::UITabBarController> : public HeroExtension<ui::UIViewController> {
public:
    explicit HeroExtension(ui::UITabBarController& base);
    HeroDefaultAnimationType tabBarAnimationType() const { return viewControllerConfig().tabBarAnimation; }
    void setTabBarAnimationType(HeroDefaultAnimationType type) const {
        viewControllerConfig().tabBarAnimation = type;
    }
    std::string tabBarAnimationTypeString() const { return tabBarAnimationType().label(); }
    void setTabBarAnimationTypeString(std::optional<std::string_view> text) const;
};

HeroExtension<ui::UIViewController> hero(ui::UIViewController& controller);
HeroExtension<ui::UINavigationController> hero(ui::UINavigationController& controller);
HeroExtension<ui::UITabBarController> hero(ui::UITabBarController& controller);

// The type a text names last; `automatic` for no text, a text that does not parse or one that
// names no type.
HeroDefaultAnimationType animationTypeFromText(std::optional<std::string_view> text);

}  // namespace zova

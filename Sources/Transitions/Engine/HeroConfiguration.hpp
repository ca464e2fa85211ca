#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // Leaving this screen (its code lies with the navigation operations). Each picks the
    // platform's mechanism from where the controller sits, so an enabled engine animates it.
    // Pops a pushed controller (the completion is then not called) or dismisses a presented one.
    void dismissViewController(std::function<void()> completion = {}) const;
    using MatchBlock = std::function<bool(ui::UIViewController&)>;
    // Goes back to the nearest earlier controller that `match` accepts: newest navigation
    // children first, then up the presentations. Nothing happens when none matches.
    void unwindToViewController(const MatchBlock& match) const;
    void unwindToViewController(const std::shared_ptr<ui::UIViewController>& target) const;
    void unwindToRootViewController() const;
    template <class Controller>
    void unwindToViewControllerWithClass() const {
        unwindToViewController(
            [](ui::UIViewController& candidate) { return dynamic_cast<Controller*>(&candidate) != nullptr; });
    }
    // Puts `next` where this controller is: the top of its navigation stack, its presentation,
    // or its window's root. Refused while the engine runs a transition.
    void replaceViewController(const std::shared_ptr<ui::UIViewController>& next,
                               std::function<void()> completion = {}) const;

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

// Sets a navigation stack and runs `completion` when the push or pop it starts has ended, or
// on the next turn of the main queue when none runs.
void setViewControllers(ui::UINavigationController& navigation,
                        std::vector<std::shared_ptr<ui::UIViewController>> controllers, bool animated,
                        std::function<void()> completion);

}  // namespace zova

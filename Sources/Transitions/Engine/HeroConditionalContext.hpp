#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace ui {
class UIView;
class UIViewController;
}  // namespace ui

namespace zova {

class HeroTransition;

// What a conditional modifier's condition may ask about the running transition and its view.
// Conditions run only during a transition; with the coordinator or view gone every query
// answers false or none.
struct HeroConditionalContext {
    std::weak_ptr<HeroTransition> hero;
    std::weak_ptr<ui::UIView> view;
    // True for destination views, false for source views.
    bool isAppearing = false;

    std::shared_ptr<ui::UIViewController> fromViewController() const;
    std::shared_ptr<ui::UIViewController> toViewController() const;
    std::shared_ptr<ui::UIViewController> currentViewController() const;
    std::shared_ptr<ui::UIViewController> otherViewController() const;
    bool isMatched() const;
    bool isPresenting() const;
    bool isInTabbarController() const;
    bool isInNavbarController() const;
    std::shared_ptr<ui::UIView> matchedView() const;
    bool isAncestorViewMatched() const;
    // The nearest ancestor with a partner on the other screen, and that partner.
    std::optional<std::pair<std::shared_ptr<ui::UIView>, std::shared_ptr<ui::UIView>>> matchedAncestorView()
        const;
};

}  // namespace zova

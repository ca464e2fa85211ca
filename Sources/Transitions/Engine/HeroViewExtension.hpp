#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Transitions/Engine/HeroTargetState.hpp"
#include "ui/CGFloat.hpp"

namespace ui {
class UIView;
}

namespace zova {

// The engine's vocabulary on views and view controllers, kept apart from the platform's own
// members: `hero(view).setID("card")`. A wrapper is made on every access and holds no state; all
// state lives with the wrapped object (and goes with it).
template <typename Base>
class HeroExtension;

template <>
class HeroExtension<ui::UIView> {
public:
    explicit HeroExtension(ui::UIView& base) : base_(base) {}

    ui::UIView& base() const { return base_; }

    // Pairs the view with the view of the same id on the other screen.
    std::optional<std::string> id() const;
    void setID(std::optional<std::string> id) const;

    // Whether the view takes part in transitions, asked when a transition collects its views.
    std::function<bool()> isEnabled() const;
    void setIsEnabled(std::function<bool()> test) const;
    void setIsEnabled(bool enabled) const;

    // Whether the view's subviews are collected too (default true).
    bool isEnabledForSubviews() const;
    void setIsEnabledForSubviews(bool enabled) const;

    // How the view moves (none: it follows the screen).
    std::optional<HeroModifiers> modifiers() const;
    void setModifiers(std::optional<HeroModifiers> modifiers) const;
    // Parses the text into modifiers and stores them; none, or a text that does not parse,
    // clears them (unknown names are skipped). Write only.
    void setModifierString(std::optional<std::string_view> text) const;

    // The alpha a view hidden under an over-full-screen transition gets back when the next
    // transition of its screen starts.
    std::optional<ui::CGFloat> storedAlpha() const;
    void setStoredAlpha(std::optional<ui::CGFloat> alpha) const;

private:
    ui::UIView& base_;
};

inline HeroExtension<ui::UIView> hero(ui::UIView& view) { return HeroExtension<ui::UIView>(view); }

}  // namespace zova

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "declarative/View.hpp"

namespace declarative {

// What a button style draws for a button: its label, and whether a finger holds it now.
struct ButtonStyleConfiguration {
    View label;
    bool isPressed = false;
};

// How a button looks, pressed and not. The style's body is rebuilt when the press changes.
class ButtonStyle {
public:
    virtual ~ButtonStyle() = default;
    virtual View makeBody(const ButtonStyleConfiguration& configuration) const = 0;

    // The default: the label in the tint colour, dimmed while pressed.
    static std::shared_ptr<const ButtonStyle> automatic();
    // The label as it is, dimmed while pressed.
    static std::shared_ptr<const ButtonStyle> plain();
    // The label on a rounded tinted backing.
    static std::shared_ptr<const ButtonStyle> bordered();
};

// Runs `action` when a touch lifts inside it; shows `label` through the environment's style.
View Button(std::function<void()> action, View label);
View Button(std::string title, std::function<void()> action);

}  // namespace declarative

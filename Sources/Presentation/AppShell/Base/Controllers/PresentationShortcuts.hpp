#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIModalPresentationStyle.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {

// Shortcuts screens use to show other screens.

struct PresentationStyles {
    std::optional<ui::UIModalPresentationStyle> presentation;
    std::optional<ui::UIModalTransitionStyle> transition;
};

// Sets the styles given on `controller`, then `presenter` presents it; the caller's closure
// runs once it is shown.
void presentController(ui::UIViewController& presenter,
                       const std::shared_ptr<ui::UIViewController>& controller, PresentationStyles styles,
                       bool animated, std::function<void()> completion = {});
// `controller` shown by `presenter`, animated; nothing without a presenter.
void presentFrom(const std::shared_ptr<ui::UIViewController>& controller,
                 const std::shared_ptr<ui::UIViewController>& presenter, PresentationStyles styles,
                 std::function<void()> completion = {});
// Presented, animated, from the last controller presented above the key window's root;
// nothing without a key window or root.
void presentOnTopMost(const std::shared_ptr<ui::UIViewController>& controller, PresentationStyles styles,
                      std::function<void()> completion = {});
// Pushed on `receiver`'s navigation controller, animated; nothing without one.
void push(const ui::UIViewController& receiver, const std::shared_ptr<ui::UIViewController>& controller);
// A dark alert with `message`, a destructive "Да" that runs `onYes`, and "Отменить" that only closes.
void showYesOrCancelAlert(ui::UIViewController& receiver, const std::string& message,
                          std::function<void()> onYes);
// From the key window's root, the last presented controller; a navigation controller there
// gives its top (through nested stacks). None without a key window or root.
std::shared_ptr<ui::UIViewController> topScreen();
// One scene that is active in the foreground; none when no scene is.
std::shared_ptr<ui::UIWindowScene> foregroundActiveScene();

}  // namespace zova

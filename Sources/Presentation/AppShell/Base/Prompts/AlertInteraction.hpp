#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIViewController.hpp"

namespace zova {

// A one-button alert (title, message, OK) and the moment the user dismissed it. It presents from
// the controller given, else from the key window's top-most controller. The alert does not keep
// the interaction alive: once its owner has dropped it, the button only closes the alert.
class AlertInteraction : public std::enable_shared_from_this<AlertInteraction> {
public:
    static std::shared_ptr<AlertInteraction> make() { return std::make_shared<AlertInteraction>(); }

    std::function<void()> onCompletion;
    std::optional<std::string> title;
    std::optional<std::string> message;

    // From `presenter` at once; without one, on the next turn of the main queue from the
    // top-most controller (nothing when there is no key window, root or top).
    void showAlert(const std::shared_ptr<ui::UIViewController>& presenter = nullptr);
};

}  // namespace zova

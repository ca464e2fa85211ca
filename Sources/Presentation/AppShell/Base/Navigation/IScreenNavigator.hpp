#pragma once

#include <functional>
#include <memory>

#include "ui/UINavigationController.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// How a flow opens and closes screens without knowing who shows them.
class IScreenNavigator {
public:
    virtual ~IScreenNavigator() = default;
    virtual void present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                         std::function<void()> completion = {}) = 0;
    virtual void dismiss(bool animated, std::function<void()> completion = {}) = 0;
    virtual std::shared_ptr<ui::UINavigationController> navigationController() const = 0;
};

// Presents modally from a controller held weakly; once that controller is gone, presenting and
// dismissing do nothing (their completions do not run).
class ModalPresentScreenNavigator final : public IScreenNavigator {
public:
    explicit ModalPresentScreenNavigator(std::weak_ptr<ui::UIViewController> presentingViewController)
        : presentingViewController(std::move(presentingViewController)) {}

    std::weak_ptr<ui::UIViewController> presentingViewController;

    void present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                 std::function<void()> completion = {}) override;
    void dismiss(bool animated, std::function<void()> completion = {}) override;
    // The presenting controller when it still exists and is a navigation controller.
    std::shared_ptr<ui::UINavigationController> navigationController() const override;
};

// Hands screens to the owner's closures; completions run at once, after them.
class CustomScreenNavigator final : public IScreenNavigator {
public:
    std::function<void(const std::shared_ptr<ui::UIViewController>&)> toOpen;
    std::function<void()> toClose;

    void present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                 std::function<void()> completion = {}) override;
    void dismiss(bool animated, std::function<void()> completion = {}) override;
    // None: its callers only present and dismiss through it.
    std::shared_ptr<ui::UINavigationController> navigationController() const override { return nullptr; }
};

}  // namespace zova

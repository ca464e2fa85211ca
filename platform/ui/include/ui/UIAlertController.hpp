#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/UIAlertAction.hpp"
#include "ui/UIKey.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

class UIButton;
class UIScrollView;
class UIViewControllerTransitioningDelegate;

// Raw values are the platform's.
enum class UIAlertControllerStyle { actionSheet = 0, alert = 1 };

// An alert (a small blurred panel in the middle of the screen) or an action sheet (blurred
// panels at the bottom, the cancel action apart below the others), over a dimming view.
// Present it like any controller; a tap on an enabled action dismisses the alert and then
// runs the action's handler. Two buttons whose titles do not fit side by side are stacked;
// actions that do not fit on the screen scroll under the header. The title is
// `title` (empty: none). Subclasses may add to `viewDidLoad`; the look is built in `loadView`.
class UIAlertController : public UIViewController {
public:
    // Alert panel.
    static constexpr CGFloat alertWidth = 270;
    static constexpr CGFloat alertCornerRadius = 14;
    static constexpr CGFloat alertButtonHeight = 44;
    // A button's title keeps this far from the button's sides; a longer title shrinks down to
    // `buttonTitleMinimumScale` of its size, then is cut at its end.
    static constexpr CGFloat alertButtonTitleInset = 12;
    static constexpr CGFloat buttonTitleMinimumScale = 0.75;
    // Action sheet panels.
    static constexpr CGFloat sheetMargin = 8;
    static constexpr CGFloat sheetCornerRadius = 13;
    static constexpr CGFloat sheetButtonHeight = 57;
    static constexpr CGFloat dimmingAlpha = 0.2;
    static constexpr double presentDuration = 0.3;
    static constexpr double dismissDuration = 0.25;

    UIAlertController(std::string title, std::string message, UIAlertControllerStyle style);
    ~UIAlertController() override;
    static std::shared_ptr<UIAlertController> make(std::string title, std::string message,
                                                   UIAlertControllerStyle style) {
        return std::make_shared<UIAlertController>(std::move(title), std::move(message), style);
    }

    UIAlertControllerStyle preferredStyle() const { return style_; }
    std::string message;

    // A second cancel action is a programming error.
    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    // Shown in bold; must be one of `actions()` (anything else is ignored).
    std::shared_ptr<UIAlertAction> preferredAction() const { return preferredAction_; }
    void setPreferredAction(const std::shared_ptr<UIAlertAction>& action);

    // The actions in the order they are shown (the cancel action last in a sheet; in a
    // two-button alert, first), and the button showing one (once the view is loaded).
    std::vector<std::shared_ptr<UIAlertAction>> displayedActions() const;
    std::shared_ptr<UIButton> buttonFor(const UIAlertAction& action) const;
    // The panel(s) holding the content, in the view's coordinates.
    std::shared_ptr<UIView> panelView() const { return panel_; }

    // A tap on the action's button (or a test): dismisses, then runs the handler.
    void selectAction(const std::shared_ptr<UIAlertAction>& action);

    void loadView() override;

private:
    friend class AlertRootView;

    UIAlertControllerStyle style_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferredAction_;
    std::shared_ptr<UIViewControllerTransitioningDelegate> transitions_;
    std::shared_ptr<UIView> panel_;
    std::shared_ptr<UIView> cancelPanel_;
    // Holds the buttons (and their separators), scrolling when they do not fit.
    std::shared_ptr<UIScrollView> actionsArea_;
    std::vector<std::pair<std::weak_ptr<UIAlertAction>, std::shared_ptr<UIButton>>> buttons_;
    bool selecting_ = false;

    std::vector<std::shared_ptr<UIView>> separators_;
    std::shared_ptr<UIView> titleLabel_;
    std::shared_ptr<UIView> messageLabel_;

    void buildPanels(UIView& root);
    std::shared_ptr<UIButton> makeButton(const std::shared_ptr<UIAlertAction>& action, CGFloat fontSize);
    std::shared_ptr<UIView> makeSeparator();
    // Lays the panels out in the root view's bounds.
    void layoutPanels(UIView& root);
    void layoutAlert(UIView& root);
    void layoutActionSheet(UIView& root);
    bool stacksButtons() const;
    // Escape: the cancel action; Return: the preferred action (or the only other one).
    bool handleKey(UIKey key);
    // The header's height at `width` (laying the labels out), and the buttons' area placed
    // below it within `maximumHeight` for the whole panel.
    CGFloat layoutHeader(CGFloat width, CGFloat top, CGFloat bottomPadding);
    CGFloat placeActionsArea(CGFloat width, CGFloat headerHeight, CGFloat buttonsHeight,
                             CGFloat maximumHeight);
};

}  // namespace ui

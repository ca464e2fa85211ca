#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIAction.hpp"
#include "ui/UIBarItem.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIMenu.hpp"
#include "ui/UIView.hpp"

namespace ui {

enum class UIBarButtonItemStyle { plain, done };

// The platform's stock buttons: titled ones ("Done", "Cancel" …), icon ones and spaces.
enum class UIBarButtonSystemItem {
    done,
    cancel,
    edit,
    save,
    add,
    flexibleSpace,
    fixedSpace,
    compose,
    reply,
    action,
    organize,
    bookmarks,
    search,
    refresh,
    stop,
    camera,
    trash,
    play,
    pause,
    rewind,
    fastForward,
    undo,
    redo,
    close,
};

// A button on a navigation bar: a title, an image, a stock item or a custom view, with an
// action run when it is tapped (its primary action's handler first, when it has one).
// Always held by `std::shared_ptr`; main thread only.
class UIBarButtonItem : public UIBarItem, public std::enable_shared_from_this<UIBarButtonItem> {
public:
    using Action = std::function<void(UIBarButtonItem&)>;

    UIBarButtonItem() = default;
    static std::shared_ptr<UIBarButtonItem> make() { return std::make_shared<UIBarButtonItem>(); }
    // UIBarButtonItem(title:style:target:action:)
    static std::shared_ptr<UIBarButtonItem> make(std::string title, UIBarButtonItemStyle style,
                                                 Action action);
    // UIBarButtonItem(image:style:target:action:)
    static std::shared_ptr<UIBarButtonItem> make(UIImage image, UIBarButtonItemStyle style, Action action);
    // UIBarButtonItem(barButtonSystemItem:target:action:)
    static std::shared_ptr<UIBarButtonItem> make(UIBarButtonSystemItem systemItem, Action action);
    // UIBarButtonItem(primaryAction:): the action's title and image become the item's.
    static std::shared_ptr<UIBarButtonItem> make(std::shared_ptr<UIAction> primaryAction);
    // UIBarButtonItem(customView:): the view is shown as it is and handles its own touches.
    static std::shared_ptr<UIBarButtonItem> makeCustom(std::shared_ptr<UIView> customView);
    // Target/action with the target held weakly.
    template <typename T>
    static std::shared_ptr<UIBarButtonItem> make(UIImage image, UIBarButtonItemStyle style,
                                                 const std::shared_ptr<T>& target, void (T::*method)()) {
        std::weak_ptr<T> weak = target;
        return make(std::move(image), style, [weak, method](UIBarButtonItem&) {
            if (auto strong = weak.lock()) ((*strong).*method)();
        });
    }

    UIBarButtonItemStyle style = UIBarButtonItemStyle::plain;
    std::optional<UIBarButtonSystemItem> systemItem() const { return systemItem_; }
    Action action;
    const std::shared_ptr<UIAction>& primaryAction() const { return primaryAction_; }
    void setPrimaryAction(std::shared_ptr<UIAction> action);
    // Shown on a tap when there is no primary action.
    std::shared_ptr<UIMenu> menu;
    const std::shared_ptr<UIView>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<UIView> view);
    const std::optional<UIColor>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<UIColor> color);
    // The width of a fixed space (0: the platform's standard spacing).
    CGFloat width = 0;
    // Drawn without the shared glass capsule behind the bar's buttons.
    bool hidesSharedBackground = false;
    // Acts when Escape closes the screen (stock close and cancel items always do).
    bool closesOnEscape = false;

    bool isSpace() const {
        return systemItem_ == UIBarButtonSystemItem::flexibleSpace ||
               systemItem_ == UIBarButtonSystemItem::fixedSpace;
    }
    // What a tap does: the primary action's handler, else the action. Disabled items do nothing.
    void perform();

private:
    std::optional<UIBarButtonSystemItem> systemItem_;
    std::shared_ptr<UIAction> primaryAction_;
    std::shared_ptr<UIView> customView_;
    std::optional<UIColor> tintColor_;
};

}  // namespace ui

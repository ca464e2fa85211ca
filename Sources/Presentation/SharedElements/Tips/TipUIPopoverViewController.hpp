#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/SharedElements/Tips/Tips.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/UIPopoverArrowDirection.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class TipPopoverDelegate;

// Shows a tip in a popover whose arrow points at a view: on the preferred side of the view
// (below unless asked otherwise) when there is room, else on the other, inside the window's
// safe area, and off `keepClear` when the other side has room. It stays a popover in a compact
// width. A tap outside or on the tip, or Escape, closes it; a tap on the view it points at also
// reaches that view once the tip has gone.
class TipUIPopoverViewController : public ui::UIViewController {
public:
    static constexpr ui::CGFloat margin = 16, maximumWidth = 358;
    using ActionHandler = std::function<void(const TipAction&)>;
    enum class Placement { below, above };

    TipUIPopoverViewController(TipConfiguration tip, std::weak_ptr<ui::UIView> sourceItem,
                               ActionHandler handler, Placement placement = Placement::below);
    ~TipUIPopoverViewController() override;
    static std::shared_ptr<TipUIPopoverViewController> make(const PopupTip& tip,
                                                            std::weak_ptr<ui::UIView> sourceItem,
                                                            ActionHandler handler = nullptr);
    static std::shared_ptr<TipUIPopoverViewController> make(const ListPopupTip& tip,
                                                            std::weak_ptr<ui::UIView> sourceItem,
                                                            ActionHandler handler, Placement placement);

    // Told when the user closes the tip (a tap or Escape).
    std::function<void()> onClose;
    // A view the bubble stays off when the other side of the source has room for it.
    std::weak_ptr<ui::UIView> keepClear;

    const TipConfiguration& tip() const { return tip_; }
    // The tip's identifier in the tip store, which hears of each time it is shown; none: not kept.
    std::string tipID;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    static std::shared_ptr<TipUIPopoverViewController> anchored(
        std::shared_ptr<TipUIPopoverViewController> tip);
    void closeByTap();
    ui::UIPopoverArrowDirection preferredSide(const ui::CGRect& source, const ui::CGRect& area) const;

    TipConfiguration tip_;
    std::weak_ptr<ui::UIView> sourceItem_;
    ActionHandler handler_;
    Placement placement_;
    std::shared_ptr<TipPopoverDelegate> popoverDelegate_;
    std::shared_ptr<declarative::UIHostingController> host_;
};

}  // namespace zova

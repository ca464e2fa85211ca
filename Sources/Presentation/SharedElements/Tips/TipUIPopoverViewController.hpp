#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/SharedElements/Tips/Tips.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Shows a tip in a bubble next to a view, over the screen: on the preferred side of the view
// (below unless asked otherwise) when there is room, else on the other, kept inside the
// screen's margins, and off `keepClear` when the other side has room. A tap anywhere closes
// it; a tap on the view it points at also reaches that view. Present it without animation
// over the full screen (`make` sets the style).
class TipUIPopoverViewController : public ui::UIViewController {
public:
    static constexpr ui::CGFloat margin = 16, gap = 8, maximumWidth = 358;
    using ActionHandler = std::function<void(const TipAction&)>;
    enum class Placement { below, above };

    TipUIPopoverViewController(TipConfiguration tip, std::weak_ptr<ui::UIView> sourceItem,
                               ActionHandler handler, Placement placement = Placement::below);
    static std::shared_ptr<TipUIPopoverViewController> make(const PopupTip& tip,
                                                            std::weak_ptr<ui::UIView> sourceItem,
                                                            ActionHandler handler = nullptr);
    static std::shared_ptr<TipUIPopoverViewController> make(const ListPopupTip& tip,
                                                            std::weak_ptr<ui::UIView> sourceItem,
                                                            ActionHandler handler, Placement placement);

    // Told when a tap closes the tip.
    std::function<void()> onClose;
    // A view the bubble stays off when the other side of the source has room for it.
    std::weak_ptr<ui::UIView> keepClear;

    const TipConfiguration& tip() const { return tip_; }
    // The tip's identifier in the tip store, which hears of each time it is shown; none: not kept.
    std::string tipID;
    const std::shared_ptr<ui::UIView>& bubble() const { return bubble_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;

private:
    void closeAfterTap(ui::CGPoint location);
    bool coversKeptClearView(const ui::CGRect& bubble) const;

    TipConfiguration tip_;
    std::weak_ptr<ui::UIView> sourceItem_;
    ActionHandler handler_;
    Placement placement_;
    std::shared_ptr<declarative::UIHostingController> host_;
    std::shared_ptr<ui::UIView> bubble_ = ui::UIView::make();
};

}  // namespace zova

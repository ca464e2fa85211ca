/*
 * Attaches a list-row tip to declarative content by placing an invisible anchor view behind it.
 * Each update hands the tip to the anchor through setTip(), which only records state and schedules
 * refresh() on the main queue. refresh() then compares that state with the window and the
 * presented controllers, and presents or dismisses the popover.
 */
#include "Presentation/SharedElements/Tips/PopoverTip.hpp"

#include <string>

#include "declarative/UIViewRepresentable.hpp"
#include "foundation/DispatchQueue.hpp"
#include "tips/Tips.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {

namespace {

using Placement = TipUIPopoverViewController::Placement;

// A clear view behind the content that presents the content's tip over its window.
class TipAnchorView : public ui::UIView {
public:
    void setTip(std::optional<ListPopupTip> tip, Placement placement,
                TipUIPopoverViewController::ActionHandler handler) {
        // A tip counts as new when it appears, disappears, or differs in text or index. Only then
        // is closed_ cleared; an update repeating the same tip leaves it closed after the user's
        // tap.
        const bool changed = tip.has_value() != tip_.has_value() ||
                             (tip && (tip->messageText != tip_->messageText || tip->index != tip_->index));
        if (changed) closed_ = false;
        tip_ = std::move(tip);
        placement_ = placement;
        handler_ = std::move(handler);
        scheduleRefresh();
    }

    void didMoveToWindow() override {
        ui::UIView::didMoveToWindow();
        scheduleRefresh();
    }

private:
    std::optional<ListPopupTip> tip_;
    Placement placement_ = Placement::above;
    TipUIPopoverViewController::ActionHandler handler_;
    std::shared_ptr<TipUIPopoverViewController> shown_;
    bool closed_ = false;
    bool scheduled_ = false;

    // Presenting waits for the end of the current turn: updates come during layout.
    void scheduleRefresh() {
        // Several updates in one turn share a single refresh, which sees the latest values.
        if (scheduled_) return;
        scheduled_ = true;
        std::weak_ptr<ui::UIView> weak = weak_from_this();
        foundation::DispatchQueue::main()->async([weak] {
            if (auto self = std::static_pointer_cast<TipAnchorView>(weak.lock())) {
                self->scheduled_ = false;
                self->refresh();
            }
        });
    }

    static std::shared_ptr<ui::UIViewController> topController(const ui::UIWindow& window) {
        auto app = ui::UIApplication::shared();
        auto top = app ? app->windowScene()->rootViewController(window) : nullptr;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return top;
    }

    void refresh() {
        // Dropping a controller that is no longer presented lets the checks below treat the tip as
        // not showing.
        if (shown_ && !shown_->presentingViewController()) shown_.reset();  // closed by a tap
        const auto window = this->window();
        if (!tip_ || !window) {
            if (shown_) shown_->dismiss(false);
            shown_.reset();
            return;
        }
        if (shown_ || closed_ || !tips::Tips::shouldDisplay(ListPopupTip::identifier)) return;
        auto top = topController(*window);
        // If another tip is on top, shown_ stays empty, so a later update tries again.
        if (!top || std::dynamic_pointer_cast<TipUIPopoverViewController>(top)) return;
        std::weak_ptr<ui::UIView> source = weak_from_this();
        shown_ = TipUIPopoverViewController::make(*tip_, source, handler_, placement_);
        std::weak_ptr<ui::UIView> weak = weak_from_this();
        // The anchor owns the controller through shown_, so a strong capture here would form a
        // cycle.
        shown_->onClose = [weak] {
            if (auto self = std::static_pointer_cast<TipAnchorView>(weak.lock())) {
                self->closed_ = true;
                self->shown_.reset();
            }
        };
        top->present(shown_, false);
    }
};

struct TipAnchor {
    std::optional<ListPopupTip> tip;
    Placement placement;
    TipUIPopoverViewController::ActionHandler handler;

    std::shared_ptr<TipAnchorView> makeUIView(declarative::RepresentableContext&) const {
        auto view = std::make_shared<TipAnchorView>();
        view->setBackgroundColor(ui::UIColor::clear());
        // The anchor only supplies a position, so it must not take touches meant for the row.
        view->isUserInteractionEnabled = false;
        return view;
    }

    void updateUIView(TipAnchorView& view, declarative::RepresentableContext&) const {
        view.setTip(tip, placement, handler);
    }
};

}  // namespace

declarative::View popoverTip(const declarative::View& content, std::optional<ListPopupTip> tip,
                             TipArrowEdge arrowEdge, TipUIPopoverViewController::ActionHandler handler,
                             std::shared_ptr<IDebugLogsService> debugLogs) {
    if (!handler)
        handler = [debugLogs = std::move(debugLogs)](const TipAction& action) {
            trace(debugLogs, "popoverTip action " + action.label);
        };
    // The edge is that of the bubble, hence the reversal: an arrow on the bottom edge means a
    // bubble above the content.
    const auto placement = arrowEdge == TipArrowEdge::bottom ? Placement::above : Placement::below;
    // As a background the anchor takes the content's size, so the popover points at the content
    // itself.
    return content.background(
        declarative::UIViewRepresentable(TipAnchor{std::move(tip), placement, std::move(handler)}));
}

}  // namespace zova

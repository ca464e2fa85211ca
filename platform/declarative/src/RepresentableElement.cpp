/*
 * Hosts a ui view that is made, updated and dismantled through a set of supplied functions.
 * makeRepresentable wraps these in a description, whose element makes the coordinator and the view
 * on its first update and keeps both for later ones. Measuring then asks that view for its size,
 * so an update must come before any measure.
 */
#include <cmath>

#include "Element.hpp"
#include "Graph.hpp"
#include "declarative/UIViewRepresentable.hpp"

namespace declarative {

namespace detail {
namespace {

class RepresentableElement;

struct RepresentableDescription final : ViewDescription {
    RepresentableFunctions functions;
    // The kind comes from the functions and not from this struct, so different representables
    // count as different kinds of view.
    std::type_index kind() const override { return functions.kind; }
    std::shared_ptr<Element> makeElement() const override;
};

// A ui view made and updated by the representable's functions, sized by its intrinsic size
// where it has one and by the proposal elsewhere.
class RepresentableElement final : public Element {
public:
    explicit RepresentableElement(std::type_index kind) : Element(kind) {}
    ~RepresentableElement() override = default;
    std::shared_ptr<ui::UIView> view() const override { return view_; }
    void unmount(Graph&) override {
        // Runs only once a view exists, and hands over the coordinator made with it.
        if (view_ && functions_.dismantle) functions_.dismantle(*view_, coordinator_);
    }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        functions_ = static_cast<const RepresentableDescription&>(*description).functions;
        RepresentableContext represented{coordinator_, context.environment, context.animation};
        if (!view_) {
            if (functions_.makeCoordinator) coordinator_ = functions_.makeCoordinator();
            // The context was built while the coordinator was still empty, so it is filled in
            // before make and update read it.
            represented.coordinator = coordinator_;
            view_ = functions_.make(represented);
            // A representable that makes nothing shows an empty view rather than failing.
            if (!view_) view_ = ui::UIView::make();
        }
        // Also runs right after make, so make need not apply the current values itself.
        applyAnimated(context.animation, [&] { functions_.update(*view_, represented); });
        // The update may have changed the content, and measure relies on the intrinsic size.
        view_->invalidateIntrinsicContentSize();
    }
    CGSize measure(ProposedViewSize proposal) override {
        const auto intrinsic = view_->intrinsicContentSize();
        auto fitted = proposal.replacingUnspecifiedDimensions();
        if (intrinsic.width != ui::UIView::noIntrinsicMetric) fitted.width = intrinsic.width;
        if (intrinsic.height != ui::UIView::noIntrinsicMetric) fitted.height = intrinsic.height;
        // An infinite proposal on an axis without an intrinsic size cannot be used as a size. For
        // 200 by infinity the view is asked to fit 200 by 0; its height is taken and the width
        // stays 200.
        if (std::isinf(fitted.width) || std::isinf(fitted.height)) {
            const auto fits = view_->sizeThatFits(
                {std::isinf(fitted.width) ? 0 : fitted.width, std::isinf(fitted.height) ? 0 : fitted.height});
            if (std::isinf(fitted.width)) fitted.width = fits.width;
            if (std::isinf(fitted.height)) fitted.height = fits.height;
        }
        return fitted;
    }

private:
    RepresentableFunctions functions_;
    std::shared_ptr<void> coordinator_;
    std::shared_ptr<ui::UIView> view_;
};

std::shared_ptr<Element> RepresentableDescription::makeElement() const {
    return std::make_shared<RepresentableElement>(functions.kind);
}

}  // namespace

View makeRepresentable(RepresentableFunctions functions) {
    auto description = std::make_shared<RepresentableDescription>();
    description->functions = std::move(functions);
    return View(description);
}

}  // namespace detail
}  // namespace declarative

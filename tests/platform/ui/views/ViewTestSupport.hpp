/*
 * Supplies layout tests with a view whose intrinsic size the test chooses and whose layout passes
 * can be counted, and with a shorthand for a plain framed view.
 */
#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace ui::testing {

// A view with a chosen intrinsic size that counts its layout passes.
class SizedView : public UIView {
public:
    explicit SizedView(CGSize intrinsic = {noIntrinsicMetric, noIntrinsicMetric}) : intrinsic_(intrinsic) {
        // Without this the autoresizing mask would add constraints of its own, which could
        // conflict with the test's.
        setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    static std::shared_ptr<SizedView> make(CGSize intrinsic = {noIntrinsicMetric, noIntrinsicMetric}) {
        return std::make_shared<SizedView>(intrinsic);
    }
    CGSize intrinsicContentSize() const override { return intrinsic_; }
    void setIntrinsic(CGSize size) {
        intrinsic_ = size;
        // Storing the size is not enough; layout must be told that the earlier answer is stale.
        invalidateIntrinsicContentSize();
    }
    void layoutSubviews() override {
        ++layouts;
        UIView::layoutSubviews();
    }
    int layouts = 0;

private:
    CGSize intrinsic_;
};

inline std::shared_ptr<UIView> container(CGRect frame) {
    auto view = UIView::make(frame);
    return view;
}

}  // namespace ui::testing

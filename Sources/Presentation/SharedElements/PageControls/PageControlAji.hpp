#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// A page control with a fixed row of dots: a dot that slides along the row.
class PageControlAji : public BasePageControl {
public:
    explicit PageControlAji(const ui::CGRect& frame = {});
    const std::vector<std::shared_ptr<PageControlLayer>>& inactive() const { return inactive_; }
    const std::shared_ptr<PageControlLayer>& active() const { return active_; }

    void rebuildElements(int count) override;
    void applyProgress(double progress) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    void didTouchWithGesture(ui::UITapGestureRecognizer& gesture) override;

private:
    std::vector<std::shared_ptr<PageControlLayer>> inactive_;
    std::shared_ptr<PageControlLayer> active_ = PageControlLayer::make();
};

}  // namespace zova

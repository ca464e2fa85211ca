#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// A page control with a fixed row of dots: a liquid blob that stretches towards the next dot and follows with
// its back.
class PageControlJalapeno : public BasePageControl {
public:
    explicit PageControlJalapeno(const ui::CGRect& frame = {});
    const std::vector<std::shared_ptr<PageControlLayer>>& inactive() const { return inactive_; }
    const std::shared_ptr<PageControlLayer>& active() const { return active_; }
    int lastPage() const { return lastPage_; }

    void rebuildElements(int count) override;
    void applyProgress(double progress) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    void didTouchWithGesture(ui::UITapGestureRecognizer& gesture) override;

private:
    std::vector<std::shared_ptr<PageControlLayer>> inactive_;
    std::shared_ptr<PageControlLayer> active_ = PageControlLayer::make();
    int lastPage_ = 0;
};

}  // namespace zova

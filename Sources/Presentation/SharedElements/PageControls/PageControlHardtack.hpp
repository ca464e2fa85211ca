#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// A page control with a fixed row of dots: the row recolours: the current page's dot at full colour, the
// others faded.
class PageControlHardtack : public BasePageControl {
public:
    explicit PageControlHardtack(const ui::CGRect& frame = {});
    const std::vector<std::shared_ptr<PageControlLayer>>& inactive() const { return inactive_; }

    void rebuildElements(int count) override;
    void applyProgress(double progress) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    void didTouchWithGesture(ui::UITapGestureRecognizer& gesture) override;

private:
    std::vector<std::shared_ptr<PageControlLayer>> inactive_;
};

}  // namespace zova

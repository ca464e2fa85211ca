#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// A page control with a fixed row of dots: rings that fill: the current page a full dot whose hole opens as
// the next ring closes.
class PageControlChimayo : public BasePageControl {
public:
    explicit PageControlChimayo(const ui::CGRect& frame = {});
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

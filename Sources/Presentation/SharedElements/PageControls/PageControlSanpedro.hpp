#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// A page control with a fixed row of dots: a pill over two dots (one more dot than pages) whose ends stretch
// to the next page.
class PageControlSanpedro : public BasePageControl {
public:
    explicit PageControlSanpedro(const ui::CGRect& frame = {});
    const std::vector<std::shared_ptr<PageControlLayer>>& inactive() const { return inactive_; }
    const std::shared_ptr<PageControlLayer>& active() const { return active_; }

    void rebuildElements(int count) override;
    void applyProgress(double progress) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;

private:
    std::vector<std::shared_ptr<PageControlLayer>> inactive_;
    std::shared_ptr<PageControlLayer> active_ = PageControlLayer::make();
};

}  // namespace zova

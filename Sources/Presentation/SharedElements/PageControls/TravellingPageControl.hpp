#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/SharedElements/PageControls/BasePageControl.hpp"

namespace zova {

// What the page controls whose element 0 travels along the row share: one element per page
// (element 0 is the highlighted one), the slot frames captured at the last layout, and taps
// reported as the page whose slot the hit element occupies.
class TravellingPageControl : public BasePageControl {
public:
    using BasePageControl::BasePageControl;
    const std::vector<std::shared_ptr<PageControlLayer>>& elements() const { return elements_; }
    const std::vector<ui::CGRect>& frames() const { return frames_; }

    void rebuildElements(int count) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    void didTouchWithGesture(ui::UITapGestureRecognizer& gesture) override;

protected:
    // Slot i < i₀ takes element i + 1 and slot i > i₀ element i; slot i₀ is the travellers'.
    void reseatOthers(std::size_t i0);
    // The fraction of the way element 0 has come from slot i₀ to slot i₀ + 1, with the
    // passing element's colour blended from its own towards slot i₀'s.
    struct Passing {
        ui::CGFloat fraction;
        ui::CGFloat x;  // where the passing element goes (a + b − v)
        ui::UIColor color;
    };
    std::optional<Passing> passing(std::size_t i0, ui::CGFloat v) const;
    ui::CGFloat travelX(double progress) const;

    std::vector<std::shared_ptr<PageControlLayer>> elements_;
    std::vector<ui::CGRect> frames_;
    std::optional<ui::CGRect> min_;
    std::optional<ui::CGRect> max_;
};

}  // namespace zova

#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"
#include "ui/UIGestureRecognizer.hpp"

namespace ui {

enum class UISwipeGestureRecognizerDirection : std::uint32_t {
    right = 1 << 0,
    left = 1 << 1,
    up = 1 << 2,
    down = 1 << 3
};
template <>
struct IsOptionSet<UISwipeGestureRecognizerDirection> : std::true_type {};

// A quick flick in one of `direction`: recognised once the fingers travel `minimumDistance`
// that way within `maximumDuration` while staying mostly on that axis.
class UISwipeGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr CGFloat minimumDistance = 50;
    static constexpr double maximumDuration = 0.5;
    // How far off the axis the fingers may drift, as a share of the distance along it.
    static constexpr CGFloat maximumDeviation = 0.5;

    using UIGestureRecognizer::UIGestureRecognizer;

    UISwipeGestureRecognizerDirection direction = UISwipeGestureRecognizerDirection::right;
    int numberOfTouchesRequired = 1;

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    CGPoint start_;
    double startTime_ = 0;

    void evaluate(double time, bool lifted);
};

}  // namespace ui

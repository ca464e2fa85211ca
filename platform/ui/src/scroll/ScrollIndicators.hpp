#pragma once

#include <memory>
#include <optional>

#include "ui/CGRect.hpp"
#include "ui/UIEdgeInsets.hpp"

namespace ui {
class CALayer;
}

namespace ui::scroll {

// The two thin bars that show where the viewport lies in the content: layers on the scroll
// view's layer, above its content, shown while it scrolls and faded out after it stops.
class ScrollIndicators {
public:
    struct Geometry {
        CGRect bounds;  // the scroll view's bounds (origin = content offset)
        CGSize contentSize;
        UIEdgeInsets adjustedInset;
        UIEdgeInsets verticalInsets;    // where the vertical bar may run
        UIEdgeInsets horizontalInsets;  // where the horizontal bar may run
        bool showsVertical = true;
        bool showsHorizontal = true;
        bool scrollsVertically = false;
        bool scrollsHorizontally = false;
    };

    explicit ScrollIndicators(CALayer& host);
    ~ScrollIndicators();
    ScrollIndicators(const ScrollIndicators&) = delete;
    ScrollIndicators& operator=(const ScrollIndicators&) = delete;

    // Scrolling is going on: the bars show fully.
    void show(double now);
    // Scrolling stopped at `now`: the bars stay a moment, then fade.
    void release(double now);
    // Whether a fade is still running (frames are still wanted).
    bool isFading(double now) const;
    float opacity(double now) const;

    void update(const Geometry& geometry, double now);
    const std::optional<CGRect>& verticalFrame() const { return vertical_; }
    const std::optional<CGRect>& horizontalFrame() const { return horizontal_; }
    float lastOpacity() const { return lastOpacity_; }

private:
    CALayer& host_;
    std::shared_ptr<CALayer> verticalLayer_;
    std::shared_ptr<CALayer> horizontalLayer_;
    bool active_ = false;
    double releasedAt_ = -1;
    std::optional<CGRect> vertical_;
    std::optional<CGRect> horizontal_;
    float lastOpacity_ = 0;

    void place(CALayer& layer, const std::optional<CGRect>& frame, float opacity);
};

}  // namespace ui::scroll

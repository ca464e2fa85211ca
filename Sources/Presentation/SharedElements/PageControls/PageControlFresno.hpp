#pragma once

#include "Presentation/SharedElements/PageControls/TravellingPageControl.hpp"

namespace zova {

// A page control whose element 0 travels: the current page's dot and the one it passes lift apart on a
// zig-zag.
class PageControlFresno : public TravellingPageControl {
public:
    using TravellingPageControl::TravellingPageControl;
    void applyProgress(double progress) override;
};

}  // namespace zova

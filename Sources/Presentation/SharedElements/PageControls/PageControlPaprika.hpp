#pragma once

#include "Presentation/SharedElements/PageControls/TravellingPageControl.hpp"

namespace zova {

// A page control whose element 0 travels: the current page's dot swaps places with the next along a half
// circle (progress outside the pages is clamped).
class PageControlPaprika : public TravellingPageControl {
public:
    using TravellingPageControl::TravellingPageControl;
    void applyProgress(double progress) override;
};

}  // namespace zova
